// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <optional>

/// What sets one program apart at start-up: its command, the id of its menu entry (also
/// the window's class and its Wayland app id) and the line that --help gives about it.
struct ProgramInfo {
    const char *command;
    const char *desktopId;
    const char *summaryEnglish;
    const char *summaryRussian;
};

/// True when the user's language for messages is Russian: LANGUAGE's first Russian or
/// English entry where the locale is not C, else the first of LC_ALL, LC_MESSAGES and
/// LANG that is set.
bool prefersRussian(const QProcessEnvironment &environment);

/// The program ends before opening any window: what it prints and its exit status.
struct EarlyExit {
    int status = 0;
    QString standardOutput;
    QString standardError;
};

/// Reads the command line (the program's own arguments, without the command itself) and
/// the environment before any window exists. Nothing is returned when the window is to
/// open; otherwise the help, the version, a one-line error about the command line (status
/// 2) or about a missing graphical session (status 1). Qt's own options, such as
/// -platform and -style, are accepted and left to the application object.
std::optional<EarlyExit> checkStart(const ProgramInfo &program, const QStringList &arguments,
                                    const QProcessEnvironment &environment);

/// Sets up what every window of the programs relies on: the font substitutes, Qt's own
/// Russian texts (context menus of the text boxes, standard dialogs) where installed, the
/// program's icon, and the id of its menu entry, so that desktops tie the window to it.
void prepareApplication(QApplication &app, const ProgramInfo &program);

/// Runs checkStart on the process's command line and environment and prints its texts;
/// nothing is returned when the window is to open, else the exit status.
std::optional<int> handleCommandLine(const ProgramInfo &program, int argc, char *argv[]);

/// Runs a program whose whole user interface is one window of type Window.
template <typename Window> int runProgram(int argc, char *argv[], const ProgramInfo &program)
{
    // Decided before QApplication exists: without a display its constructor aborts.
    if (const std::optional<int> status = handleCommandLine(program, argc, argv))
        return *status;
    QApplication app(argc, argv);
    prepareApplication(app, program);
    Window window;
    window.show();
    return app.exec();
}
