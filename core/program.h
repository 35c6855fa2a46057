// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

/// Sets up what every window of the programs relies on: the font substitutes, Qt's own
/// Russian texts (context menus of the text boxes, standard dialogs) where installed, and
/// the id of the program's menu entry, so that desktops show its name and icon.
void prepareApplication(QApplication &app, const char *desktopId);

/// Runs a program whose whole user interface is one window of type Window.
template <typename Window> int runProgram(int argc, char *argv[], const char *desktopId)
{
    QApplication app(argc, argv);
    prepareApplication(app, desktopId);
    Window window;
    window.show();
    return app.exec();
}
