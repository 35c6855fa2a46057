// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a browser: the page is the window, and saving is a download.

#include "core/window/formulawindow.h"

#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"

#include <QFileDialog>
#include <QInputDialog>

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
