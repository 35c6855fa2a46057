// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows has the layouts' families on most machines; the stand-ins ship inside the program
// for those that lack one.

#include "core/window/platformfonts.h"

#include <QDir>
#include <QFontDatabase>

void addPlatformFonts()
{
    const QDir shipped(QStringLiteral(":/fonts"));
    for (const QString &file : shipped.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(shipped.filePath(file));
}
