// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in a browser: the page is the window.

#include "core/window/formulawindow.h"

#include "core/window/accessiblepage_browser.h"

void FormulaWindow::frameWindow()
{
    // The window stands at the page's top left corner, without a frame of Qt's own, and the
    // page's title names it.
    setWindowFlag(Qt::FramelessWindowHint);
    move(0, 0);
    // Qt's browser platform shows the window to screen readers as one canvas: the page's own
    // elements stand for its controls.
    new AccessiblePage(this, m_program, m_document);
}
