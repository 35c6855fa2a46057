// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands in a browser: the menu opened without a nested loop, saving as a
// download, printing by the browser's own dialog, the picture copied by the page's own
// clipboard, and the solution as plain text.

#include "core/window/canvascommands.h"

#include "core/document/graphdocument.h"
#include "core/document/workfile.h"
#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/export/graphexport.h"
#include "core/text/solution.h"
#include "core/window/browserdialog.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/programinfo.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>
#include <emscripten/bind.h>

// Hands the page's script (web/program.html) a PDF document to print.
// clang-format off
EM_JS(void, calculusplots_print_pdf, (const char *data, int size), {
    printDocument(HEAPU8.slice(data, data + size), "application/pdf");
});

// Puts a PNG image on the page's clipboard as one picture: Chromium's clipboard writes one
// item, of type image/png among images, where the browser's Qt would hand it the PNG and the
// SVG as two and so write neither. The write starts while the key or the menu's command is
// handled, as a browser may ask of a page that writes its clipboard, and ends after the copy
// event of Ctrl+C, which the browser's Qt fills with what Qt's own clipboard holds, so the
// image replaces that. A write the browser refuses, or a page without the clipboard's API,
// is told to the program (graphNotCopied below): whether the browser refused it.
EM_JS(void, calculusplots_copy_png, (const char *data, int size), {
    const bytes = HEAPU8.slice(data, data + size);
    const notCopied = error => Module.calculusplotsGraphNotCopied(
        error instanceof DOMException && error.name === "NotAllowedError");
    try {
        const image = new Blob([bytes], { type: "image/png" });
        navigator.clipboard.write([new ClipboardItem({ "image/png": image })]).catch(notCopied);
    } catch (error) {
        notCopied(error);
    }
});
// clang-format on

namespace {

// The window whose picture was last copied, which tells the user when the browser did not
// take it: a page runs one program's window.
QPointer<QWidget> copyingWindow;

void graphNotCopied(bool refused)
{
    if (copyingWindow)
        showWarning(copyingWindow, copyProblemTitle(), copyProblemText(refused));
}

} // namespace

EMSCRIPTEN_BINDINGS(calculusplots_clipboard)
{
    emscripten::function("calculusplotsGraphNotCopied", &graphNotCopied);
}

void CanvasCommands::offerMenu()
{
    // The menu pops up and its commands answer through their actions: the browser's Qt runs
    // no nested loop, in which a menu's exec() would wait. It opens once the click that asked
    // for it has been handled, as the page raises the window under the mouse only then and
    // would cover a menu opened before.
    m_picture->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_picture, &QWidget::customContextMenuRequested, this, [this](const QPoint &place) {
        const QPoint at = m_picture->mapToGlobal(place);
        QTimer::singleShot(0, m_picture, [this, at] {
            auto *menu = new QMenu(m_picture);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addActions(m_picture->actions());
            menu->popup(at);
        });
    });
}

void CanvasCommands::copyGraph()
{
    // The image the canvas shows, as a paste into a document or a chat takes a picture.
    copyingWindow = m_window;
    const QByteArray image = graphexport::pngData(m_document->scene());
    calculusplots_copy_png(image.constData(), int(image.size()));
}

QMimeData *CanvasCommands::solutionData(const Solution &solution)
{
    // The browser's Qt hands the page's clipboard one format alone, else none at all: the
    // plain text, which pastes everywhere.
    auto *data = new QMimeData;
    data->setText(solution.text());
    return data;
}

void CanvasCommands::saveGraph()
{
    // A browser saves by downloading: the type is chosen here, the place by the browser.
    // The question opens once the canvas's context menu, which may have given the command,
    // has closed, and answers through its signal, as the browser's Qt runs no nested loop.
    QTimer::singleShot(0, this, [this] {
        auto *question = new QInputDialog(m_window);
        question->setWindowTitle(saveDialogTitle());
        question->setLabelText(saveTypeQuestion());
        question->setComboBoxItems(graphexport::saveFilters());
        question->setTextValue(graphexport::saveFilters().value(0));
        question->setComboBoxEditable(false);
        // The file is made once the question has closed and returned: the drawing shows its
        // progress, which handles pending events, and so could delete the question while
        // its own signal still runs.
        connect(question, &QInputDialog::textValueSelected, this, [this](const QString &type) {
            const graphexport::Format format = graphexport::formatOfFilter(type);
            QTimer::singleShot(0, this, [this, format] {
                QFileDialog::saveFileContent(
                    graphData(format),
                    graphexport::suggestedName(QString::fromLatin1(m_program.command), format));
            });
        });
        openInBrowser(question);
    });
}

bool CanvasCommands::printingOffered()
{
    return true;
}

void CanvasCommands::printGraph()
{
    // The page a saved PDF holds, handed to the page's script, which shows it in a frame of
    // its own and asks the browser to print that frame: the browser's print dialog chooses
    // the printer, or a file. It is made once the menu that gave the command has returned:
    // the drawing shows its progress, which handles pending events, and so could delete the
    // menu while its own click still runs.
    QTimer::singleShot(0, this, [this] {
        const QByteArray page = graphData(graphexport::Format::Pdf);
        if (page.isEmpty())
            return; // stopped by the user: nothing to print
        calculusplots_print_pdf(page.constData(), int(page.size()));
    });
}

void CanvasCommands::saveWork()
{
    // A browser saves by downloading, once the menu that gave the command has returned.
    QTimer::singleShot(0, this, [this] {
        const workfile::Writing writing = workData();
        if (!writing.refusal.isEmpty()) {
            showWarning(m_window, QStringLiteral("Работа не сохранена"), writing.refusal);
            return;
        }
        const QString command = QString::fromLatin1(m_program.command);
        QFileDialog::saveFileContent(writing.data, command + QLatin1Char('.') + command);
    });
}

void CanvasCommands::openWorkCommand()
{
    // The browser's own file dialog, which hands over the file's name and bytes.
    QFileDialog::getOpenFileContent(QStringLiteral("*.") + QString::fromLatin1(m_program.command),
                                    [this](const QString &name, const QByteArray &data) {
                                        if (!name.isEmpty())
                                            openWork(data, name);
                                    });
}
