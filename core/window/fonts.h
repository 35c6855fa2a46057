// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

/// A font as the window layouts name it: family, size in points, weight and slant.
struct FontSpec {
    const char *family = "MS Sans Serif";
    qreal points = 8.0;
    bool bold = false;
    bool italic = false;
};

/// Tells Qt which installed families with Cyrillic glyphs stand in for the layouts'
/// families when those are missing. On Windows and in the browser, where no package brings
/// them, the stand-ins are built into the program and added to its fonts here. Call once
/// after the application object exists.
void installFontSubstitutes();

/// The font for a layout's FontSpec.
QFont makeFont(const FontSpec &spec);
