// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a browser: the page is the window, saving is a download, and printing is
// the browser's own.

#include "core/window/formulawindow.h"

#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"

#include <QFileDialog>
#include <QInputDialog>

#include <emscripten.h>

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
    bool chosen = false;
    const QString type = QInputDialog::getItem(this, saveDialogTitle(), saveTypeQuestion(),
                                               graphexport::saveFilters(), 0, false, &chosen);
    if (!chosen)
        return;
    const graphexport::Format format = graphexport::formatOfFilter(type);
    QFileDialog::saveFileContent(graphData(format), graphexport::suggestedName(format));
}

void FormulaWindow::printGraph()
{
    // The page a saved PDF holds, handed to the page's script, which shows it in a frame of
    // its own and asks the browser to print that frame: the browser's print dialog chooses
    // the printer, or a file.
    const QByteArray page = graphData(graphexport::Format::Pdf);
    if (page.isEmpty())
        return; // stopped by the user: nothing to print
    // clang-format off
    EM_ASM({ printDocument(HEAPU8.slice($0, $0 + $1), "application/pdf"); },
           page.constData(), page.size());
    // clang-format on
}
