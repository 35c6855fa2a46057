// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

void installFontSubstitutes()
{
#ifdef Q_OS_WASM
    // A browser has none of the system's fonts: the browser build embeds the ones below.
    const QDir embedded(QStringLiteral(":/browser/fonts"));
    for (const QString &file : embedded.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(embedded.filePath(file));
    // Qt's own texts (warnings, menus) would be in Qt's browser default, Bitstream Vera
    // Sans, which has no Cyrillic: they take DejaVu Sans, which Qt builds in, as on Debian.
    QFont font = QGuiApplication::font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    QGuiApplication::setFont(font);
#endif
    // Qt consults these only when a family is missing. Cambria's usual stand-in on Linux
    // has no Cyrillic, so it goes to a Cyrillic serif instead.
    const struct {
        const char *family;
        QStringList substitutes;
    } table[] = {
        {"Candara", {"Carlito", "DejaVu Sans"}},
        {"Cambria", {"PT Serif", "DejaVu Serif"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    };
    for (const auto &[family, substitutes] : table)
        QFont::insertSubstitutions(QString::fromLatin1(family), substitutes);
#ifdef Q_OS_WIN
    // Windows has the layouts' families on most machines; the stand-ins ship inside the
    // program for those that lack one.
    const QDir shipped(QStringLiteral(":/fonts"));
    for (const QString &file : shipped.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(shipped.filePath(file));
#endif
}

QFont makeFont(const FontSpec &spec)
{
    QFont font(QString::fromLatin1(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}
