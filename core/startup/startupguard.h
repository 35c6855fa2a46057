// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/programinfo.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// From its start until end(), Qt's messages are held back, and so is what Qt's platform
/// plugins and their libraries write straight to the standard error (libwayland's complaint
/// about XDG_RUNTIME_DIR); a failure to open any platform (a display that is set but cannot
/// be reached, a platform plugin that is not installed) ends the program with one line and
/// status 1 instead of Qt's abort. end(), or the destructor, passes on what was held.
/// One guard at a time.
class StartUpGuard {
public:
    /// argc and argv are the command line QApplication is given, for the line to name the
    /// -display and -platform that Qt tried.
    explicit StartUpGuard(const ProgramInfo &program, int argc = 0, char **argv = nullptr);
    ~StartUpGuard();
    StartUpGuard(const StartUpGuard &) = delete;
    StartUpGuard &operator=(const StartUpGuard &) = delete;

    /// Call once QApplication exists. Where its platform opened but found no screen (the
    /// framebuffer platform without a framebuffer), prints the one line, drops what was
    /// held and returns false; the program should then end with status 1. Otherwise ends
    /// the guard as end() does and returns true.
    bool screenFound();

    /// The platform opened: Qt's messages pass again, those held first.
    void end();
};

/// The one line, without the command, for Qt's fatal message while the platform opens:
/// a platform plugin that Qt could not find (Qt's list of those installed follows
/// "Available platform plugins are:" in the fatal message), else a graphical session that
/// cannot be reached. held holds the texts of the messages Qt gave before.
QString platformFailure(const QStringList &arguments, const QProcessEnvironment &environment,
                        const QStringList &held, const QString &fatal);
