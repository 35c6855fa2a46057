// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop: a window of the system's, and saving through a file dialog.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/window/messagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The save dialog. Qt's own ignores «Сохранить» without a word for a name longer than a
// folder can hold; this one closes, and the save says why the name cannot be used.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // The longest name, in UTF-16 code units, that Qt's dialog takes (NAME_MAX on Linux).
        constexpr qsizetype longestName = 255;
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !QFileInfo::exists(files.first()) &&
            QFileInfo(files.first()).fileName().size() > longestName) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

void FormulaWindow::frameWindow() {}

void FormulaWindow::offerGraphMenu()
{
    m_picture->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void FormulaWindow::saveGraph()
{
    using graphexport::Format;
    const QStringList filters = graphexport::saveFilters();
    const Format firstType = graphexport::fileTypes().front().format;
    // The dialog opens where the last file went, else in the user's pictures folder.
    QString folder = m_saveFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    SaveDialog dialog(this, saveDialogTitle(), folder);
    dialog.setObjectName(QStringLiteral("saveGraphDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(graphexport::suffixOf(firstType));
    dialog.selectFile(graphexport::suggestedName(firstType));
    // A name typed without an extension takes the chosen type's; the suggested name follows
    // the chosen type.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const qsizetype i = filters.indexOf(filter);
        if (i < 0)
            return;
        const QString suffix = graphexport::suffixOf(graphexport::fileTypes()[i].format);
        dialog.setDefaultSuffix(suffix);
        const QStringList chosen = dialog.selectedFiles();
        const QFileInfo typed(chosen.isEmpty() ? QString() : chosen.first());
        if (graphexport::formatOf(typed.fileName()))
            dialog.selectFile(typed.completeBaseName() + QLatin1Char('.') + suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString typed = dialog.selectedFiles().first();
    const Format chosenType = graphexport::formatOfFilter(dialog.selectedNameFilter());
    const QString path = graphexport::savedFileName(typed, chosenType);
    m_saveFolder = QFileInfo(path).absolutePath();
    // The dialog asked about replacing the name typed, not about the name with the type's
    // extension added.
    if (path != typed && QFileInfo::exists(path) &&
        !askQuestion(this, replaceFileTitle(), replaceFileQuestion(path)))
        return;
    saveGraphAs(path);
}
