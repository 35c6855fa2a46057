// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/programinfo.h"

class QApplication;

/// Sets up what every window of the programs relies on: the font substitutes, Qt's own
/// Russian texts (context menus of the text boxes, standard dialogs) where installed, the
/// program's icon, and the id of its menu entry, so that desktops tie the window to it.
/// Call before the window is created.
void prepareApplication(QApplication &app, const ProgramInfo &program);

/// Names the program by its menu entry's name, which screen readers say when the user
/// switches to its window. Call after the window is created: it takes its class from the
/// menu entry's id as it is made.
void nameApplication(const ProgramInfo &program);
