// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

#include <cstddef>
#include <functional>

class Scene;

namespace graphexport {

/// What a copied, saved or printed picture is made of: the picture, the title a vector
/// drawing carries, what it says of the graph (an SVG's description, a page's caption), and
/// the worked solution a page carries under its caption.
struct Page {
    const Scene &scene;
    QString title;
    QString caption;
    QString solution = {};
};

/// The font of a page's texts, at the given size in points: Liberation Sans, which the
/// programs bring on every platform (Debian's fonts-liberation2 on Linux, built into the
/// program on Windows and in the browser), so that a printed or saved page never depends on
/// the fonts a machine has, and a printer's driver gets a font with TrueType outlines.
inline QFont pageFont(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/// Told, while a vector drawing is made, how many of the picture's graphs are drawn of how
/// many; returns false to stop, and then nothing is made.
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

} // namespace graphexport
