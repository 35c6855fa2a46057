// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QApplication;

// What starting differs in on each platform. Each has its own file, which core/CMakeLists.txt
// chooses: platform_linux.cpp, platform_windows.cpp and platform_browser.cpp.

/// Whether a window can open: a display server for the platforms of the list that need one
/// (as QT_QPA_PLATFORM or -platform give it, empty for Qt's choice), from the X display or
/// the Wayland display named. Windows and a browser page have no display server to miss.
bool hasGraphicalSession(const QString &platforms, const QString &display,
                         const QString &waylandDisplay);

/// Sends what the program prints before its window opens to the console of the command
/// prompt that started it, in UTF-8, unless it already goes somewhere (a pipe or a file):
/// a program of the Windows desktop starts without a console. Elsewhere nothing.
void attachParentConsole();

/// Makes the program end when the application quits. In a browser QApplication::exec()
/// hands control back to the page and never returns, so quitting would leave a window that
/// no longer answers; elsewhere exec() returns and this does nothing.
void endWhenQuitting(QApplication &app);

/// The work file the command line names, once the application exists, from its name as the
/// command line was read before (commandLineName): on Windows the name again as the system
/// gives the command line in Unicode, since the program's arguments are in the ANSI code
/// page, which may lack the name's letters; elsewhere the name as it was read.
QString workFileArgument(const QString &commandLineName);
