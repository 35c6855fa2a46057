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

/// Reads the command line (the program's own arguments, without the command itself) and
/// the environment before any window exists. Nothing is returned when the window is to
/// open; otherwise the help, the version, a one-line error about the command line (status
/// 2) or about a missing graphical session (status 1). Qt's own options, such as
/// -platform and -style, are accepted and left to the application object.
std::optional<EarlyExit> checkStart(const ProgramInfo &program, const QStringList &arguments,
                                    const QProcessEnvironment &environment);

/// Writes Qt's options given with "=" as two arguments in argc and argv, runs checkStart
/// on the command line and environment and prints its texts; nothing is returned when the
/// window is to open, else the exit status. A help or version that cannot be written is
/// one line on the standard error and status 1.
std::optional<int> handleCommandLine(const ProgramInfo &program, int &argc, char **&argv);
