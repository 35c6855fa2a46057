// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/startup/programinfo.h"

/// From its start until end(), Qt's messages are held back, and a failure to open any
/// platform (a display that is set but cannot be reached, or a Wayland session without
/// Qt's Wayland plugin) ends the program with one line and status 1 instead of Qt's abort.
/// end(), or the destructor, passes the held messages on. One guard at a time.
class StartUpGuard {
public:
    explicit StartUpGuard(const ProgramInfo &program);
    ~StartUpGuard();
    StartUpGuard(const StartUpGuard &) = delete;
    StartUpGuard &operator=(const StartUpGuard &) = delete;

    /// The platform opened: Qt's messages pass again, those held first.
    void end();
};
