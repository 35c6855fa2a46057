// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands on a desktop: the menu as the system opens it, saving through a
// file dialog, and the picture and the solution in every format the clipboard takes.

#include "core/window/canvascommands.h"

#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/export/graphexport.h"
#include "core/text/solution.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/programinfo.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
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

    /// Whether the dialog shown was the system's rather than Qt's own, which is made of
    /// widgets and has a box for the name.
    bool wasTheSystems() const { return findChild<QLineEdit *>() == nullptr; }
};

} // namespace

void CanvasCommands::offerMenu()
{
    m_picture->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CanvasCommands::copyGraph()
{
    // The PNG image, and the SVG drawing made when a program pasting asks for it.
    QGuiApplication::clipboard()->setMimeData(graphexport::clipboardData(page()));
}

QMimeData *CanvasCommands::solutionData(const Solution &solution)
{
    auto *data = new QMimeData;
    data->setText(solution.text());
    data->setHtml(solution.html());
    return data;
}

void CanvasCommands::saveGraph()
{
    using graphexport::Format;
    const QStringList filters = graphexport::saveFilters();
    const Format firstType = graphexport::fileTypes().front().format;
    const QString command = QString::fromLatin1(m_program.command);
    // The dialog opens where the last file went, else in the user's pictures folder.
    QString folder = m_saveFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    SaveDialog dialog(m_window, saveDialogTitle(), folder);
    dialog.setObjectName(QStringLiteral("saveGraphDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(graphexport::suffixOf(firstType));
    dialog.selectFile(graphexport::suggestedName(command, firstType));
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
    const QString returned = dialog.selectedFiles().first();
    const Format chosenType = graphexport::formatOfFilter(dialog.selectedNameFilter());
    // The system's dialog (Windows') adds the chosen type's extension even to a name typed
    // with another type's: the extension typed decides, as in Qt's own dialog.
    const QString typed =
        dialog.wasTheSystems() ? graphexport::withoutAddedSuffix(returned, chosenType) : returned;
    const QString path = graphexport::savedFileName(typed, chosenType);
    m_saveFolder = QFileInfo(path).absolutePath();
    // The dialog asked about replacing the name it returned, not about the name saved.
    if (path != returned && QFileInfo::exists(path) &&
        !askQuestion(m_window, replaceFileTitle(), replaceFileQuestion(path)))
        return;
    saveGraphAs(path);
}

namespace {

// The folder a work dialog opens in: where the last work went or came from, else the
// user's documents folder, else the home folder.
QString workDialogFolder(const QString &last)
{
    QString folder = last;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return folder;
}

} // namespace

void CanvasCommands::saveWork()
{
    const QString suffix = QString::fromLatin1(m_program.command);
    SaveDialog dialog(m_window, QStringLiteral("Сохранить работу"), workDialogFolder(m_workFolder));
    dialog.setObjectName(QStringLiteral("saveWorkDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({workFilter()});
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suffix + QLatin1Char('.') + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString returned = dialog.selectedFiles().first();
    const QString path = savedWorkName(returned);
    m_workFolder = QFileInfo(path).absolutePath();
    // The dialog asked about replacing the name it returned, not about the name saved.
    if (path != returned && QFileInfo::exists(path) &&
        !askQuestion(m_window, replaceFileTitle(),
                     QStringLiteral("Файл «%1» уже есть. Заменить его работой?")
                         .arg(QDir::toNativeSeparators(path))))
        return;
    saveWorkAs(path);
}

void CanvasCommands::openWorkCommand()
{
    QFileDialog dialog(m_window, QStringLiteral("Открыть работу"), workDialogFolder(m_workFolder));
    dialog.setObjectName(QStringLiteral("openWorkDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({workFilter(), QStringLiteral("Все файлы (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openWorkFile(dialog.selectedFiles().first());
}
