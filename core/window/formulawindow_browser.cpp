// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a browser: the page is the window, saving is a download, and printing is
// the browser's own.

#include "core/window/formulawindow.h"

#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QTimer>

#include <emscripten.h>

// Hands the page's script (web/program.html) a PDF document to print.
// clang-format off
EM_JS(void, calculusplots_print_pdf, (const char *data, int size), {
    printDocument(HEAPU8.slice(data, data + size), "application/pdf");
});
// clang-format on

void FormulaWindow::frameWindow()
{
    // The window stands at the page's top left corner, without a frame of Qt's own, and the
    // page's title names it.
    setWindowFlag(Qt::FramelessWindowHint);
    move(0, 0);
}

void FormulaWindow::saveGraph()
{
    // A browser saves by downloading: the type is chosen here, the place by the browser.
    // The question waits until the canvas's context menu, which may have given the command,
    // has closed: a dialog opened from within the menu's own loop would never answer, as the
    // browser's Qt runs one such loop at a time.
    QTimer::singleShot(0, this, [this] {
        bool chosen = false;
        const QString type = QInputDialog::getItem(this, saveDialogTitle(), saveTypeQuestion(),
                                                   graphexport::saveFilters(), 0, false, &chosen);
        if (!chosen)
            return;
        const graphexport::Format format = graphexport::formatOfFilter(type);
        QFileDialog::saveFileContent(graphData(format), graphexport::suggestedName(format));
    });
}

void FormulaWindow::printGraph()
{
    // The page a saved PDF holds, handed to the page's script, which shows it in a frame of
    // its own and asks the browser to print that frame: the browser's print dialog chooses
    // the printer, or a file.
    const QByteArray page = graphData(graphexport::Format::Pdf);
    if (page.isEmpty())
        return; // stopped by the user: nothing to print
    calculusplots_print_pdf(page.constData(), int(page.size()));
}
