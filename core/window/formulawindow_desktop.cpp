// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a desktop: a window of the system's, framed as the system frames it.

#include "core/window/formulawindow.h"

void FormulaWindow::frameWindow() {}
