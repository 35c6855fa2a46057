// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A browser has none of the system's fonts: the browser build embeds the substitutes.

#include "core/window/platformfonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

void addPlatformFonts()
{
    const QDir embedded(QStringLiteral(":/fonts"));
    for (const QString &file : embedded.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(embedded.filePath(file));
    // Qt's own texts (warnings, menus) would be in Qt's browser default, Bitstream Vera
    // Sans, which has no Cyrillic: they take DejaVu Sans, which Qt builds in, as on Debian.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    QGuiApplication::setFont(font);
}
