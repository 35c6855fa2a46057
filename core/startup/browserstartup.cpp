// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up of the browser build, in place of commandline.cpp and startupguard.cpp: a
// page has no command line to read and no display server that could be missing, and the
// browser's console is where Qt's messages belong. Nothing is checked before the window
// opens.

#include "core/startup/commandline.h"
#include "core/startup/startupguard.h"

StartStatus handleCommandLine(const ProgramInfo &, int &, char **&)
{
    return {.status = std::nullopt, .workFile = {}};
}

StartUpGuard::StartUpGuard(const ProgramInfo &, int, char **) {}

StartUpGuard::~StartUpGuard() = default;

bool StartUpGuard::screenFound()
{
    return true;
}

void StartUpGuard::end() {}
