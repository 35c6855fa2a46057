// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting on Linux: under X11 or Wayland, from a terminal that is already there.

#include "core/startup/platform.h"

#include "core/startup/qtoptions.h"

#include <QStringList>

#include <algorithm>

bool hasGraphicalSession(const QString &platforms, const QString &display,
                         const QString &waylandDisplay)
{
    if (!display.isEmpty() || !waylandDisplay.isEmpty())
        return true;
    // Qt tries the platforms of a list like "wayland;offscreen" in turn. A platform that
    // needs no display server is left to Qt, which says itself when it has no such plugin.
    const QStringList names = platforms.split(u';', Qt::SkipEmptyParts);
    return !names.isEmpty() && !std::all_of(names.begin(), names.end(), needsDisplayServer);
}

void attachParentConsole() {}

void endWhenQuitting(QApplication &) {}

QString workFileArgument(const QString &commandLineName)
{
    return commandLineName;
}
