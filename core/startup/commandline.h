// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/startup/programinfo.h"

#include <QByteArray>
#include <QList>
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

/// The platform that Qt is asked for: the last -platform of the arguments, else
/// QT_QPA_PLATFORM.
QString requestedPlatform(const QStringList &arguments, const QProcessEnvironment &environment);

/// The settings that name the graphical session Qt tries, as one line shows them: those of
/// WAYLAND_DISPLAY, DISPLAY and QT_QPA_PLATFORM that are set, with the command line's
/// -display and -platform in place of the latter two.
QString describeSession(const QStringList &arguments, const QProcessEnvironment &environment);

/// Qt's options that take a value given with "=", as "-platform=offscreen", written as
/// two arguments, the way Qt reads them; all else as it is. Arguments after "--" stay.
QList<QByteArray> splitQtOptions(const QList<QByteArray> &arguments);

/// The arguments after the command, as text: UTF-8 where the locale says so, else one
/// character per byte (see visibleText).
QStringList decodedArguments(int argc, char *argv[], const QProcessEnvironment &environment);

/// Text for the terminal, encoded the way decodedArguments decoded the arguments.
QByteArray encodedText(const QString &text, const QProcessEnvironment &environment);

/// Writes Qt's options given with "=" as two arguments in argc and argv, runs checkStart
/// on the command line and environment and prints its texts; nothing is returned when the
/// window is to open, else the exit status. A help or version that cannot be written is
/// one line on the standard error and status 1.
std::optional<int> handleCommandLine(const ProgramInfo &program, int &argc, char **&argv);
