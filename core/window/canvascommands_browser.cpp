// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands in a browser: the menu opened without a nested loop, saving as a
// download, printing by the browser's own dialog, and the solution as plain text.

#include "core/window/canvascommands.h"

#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/text/solution.h"
#include "core/window/browserdialog.h"
#include "core/window/picture.h"
#include "core/window/programinfo.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <emscripten.h>

// Hands the page's script (web/program.html) a PDF document to print.
// clang-format off
EM_JS(void, calculusplots_print_pdf, (const char *data, int size), {
    printDocument(HEAPU8.slice(data, data + size), "application/pdf");
});
// clang-format on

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
        connect(question, &QInputDialog::textValueSelected, this, [this](const QString &type) {
            const graphexport::Format format = graphexport::formatOfFilter(type);
            QFileDialog::saveFileContent(
                graphData(format),
                graphexport::suggestedName(QString::fromLatin1(m_program.command), format));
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
    // the printer, or a file.
    const QByteArray page = graphData(graphexport::Format::Pdf);
    if (page.isEmpty())
        return; // stopped by the user: nothing to print
    calculusplots_print_pdf(page.constData(), int(page.size()));
}
