// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/fonts.h"

#include "core/window/platformfonts.h"

#include <QStringList>

void installFontSubstitutes()
{
    addPlatformFonts();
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
}

QFont makeFont(const FontSpec &spec)
{
    QFont font(QString::fromLatin1(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}
