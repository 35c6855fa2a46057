// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/programinfo.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

/// The program ends before opening any window: what it prints and its exit status.
struct EarlyExit {
    int status = 0;
    QString standardOutput;
    QString standardError;
};

/// What the command line asks of the program: to end before any window opens, with what it
/// prints, or to open its window, with the work file it names, if any.
struct StartRequest {
    /// The exit before any window; nullopt when the window is to open.
    std::optional<EarlyExit> early;
    /// The work file to open in the window, as given; empty for none.
    QString workFile;
};

/// Reads the command line (the program's own arguments, without the command itself) and
/// the environment before any window exists: the window is to open, with the one argument
/// that is not an option as the work file to open in it; or the program ends with the help,
/// the version, a one-line error about the command line (status 2) or about a missing
/// graphical session (status 1). Qt's own options, such as -platform and -style, are
/// accepted and left to the application object.
StartRequest checkStart(const ProgramInfo &program, const QStringList &arguments,
                        const QProcessEnvironment &environment);

/// What handleCommandLine() leaves the start to do: end with a status, or open the window
/// with the work file named, if any.
struct StartStatus {
    std::optional<int> status;
    QString workFile;
};

/// Writes Qt's options given with "=" as two arguments in argc and argv, runs checkStart
/// on the command line and environment and prints its texts; the status is given when the
/// program ends here. A help or version that cannot be written is one line on the standard
/// error and status 1.
StartStatus handleCommandLine(const ProgramInfo &program, int &argc, char **&argv);
