// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting on Windows: no display server, and no console of the program's own.

#include "core/startup/platform.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include <windows.h>

bool hasGraphicalSession(const QString &, const QString &, const QString &)
{
    return true;
}

void attachParentConsole()
{
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool output = unset(STD_OUTPUT_HANDLE);
    const bool error = unset(STD_ERROR_HANDLE);
    if ((!output && !error) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    SetConsoleOutputCP(CP_UTF8);
    if (output)
        std::freopen("CONOUT$", "w", stdout);
    if (error)
        std::freopen("CONOUT$", "w", stderr);
}

void endWhenQuitting(QApplication &) {}

QString workFileArgument(const QString &commandLineName)
{
    // Qt takes its own options out of the Unicode arguments as out of the program's: the
    // file is the last one left, after a "--" if there is one.
    const QStringList arguments = QCoreApplication::arguments();
    if (commandLineName.isEmpty() || arguments.size() < 2)
        return commandLineName;
    return arguments.last();
}
