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
    const char *name; ///< the menu entry's Russian name, UTF-8: what screen readers call it
    const char *summaryEnglish;
    const char *summaryRussian;
};

/// True when the user's language for messages is Russian: LANGUAGE's first Russian or
/// English entry where the locale is not C, else the first of LC_ALL, LC_MESSAGES and
/// LANG that is set; and only where that locale's codeset is UTF-8, the texts' own.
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

/// While it lives, Qt's messages are held back, and a failure to open any platform (a
/// display that is set but cannot be reached, or a Wayland session without Qt's Wayland
/// plugin) ends the program with one line and status 1 instead of Qt's abort. When it
/// ends, the held messages are passed on.
class StartUpGuard {
public:
    explicit StartUpGuard(const ProgramInfo &program);
    ~StartUpGuard();
    StartUpGuard(const StartUpGuard &) = delete;
    StartUpGuard &operator=(const StartUpGuard &) = delete;
};

/// Runs a program whose whole user interface is one window of type Window.
template <typename Window> int runProgram(int argc, char *argv[], const ProgramInfo &program)
{
    // Decided before QApplication exists: without a display its constructor aborts.
    if (const std::optional<int> status = handleCommandLine(program, argc, argv))
        return *status;
    std::optional<StartUpGuard> guard(std::in_place, program);
    QApplication app(argc, argv);
    guard.reset();
    prepareApplication(app, program);
    Window window;
    window.show();
    // The window took its class from the desktop id as it was created; from now on the
    // program is known by its name, which screen readers say when the user switches to it.
    QCoreApplication::setApplicationName(QString::fromUtf8(program.name));
    return app.exec();
}
