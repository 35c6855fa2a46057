// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>

/// Whether a pixel is drawn: darker or more coloured than a light grey, so that the faint
/// edges that antialiasing leaves count on neither side.
inline bool isDrawn(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128;
}

/// Whether a pixel holds any ink at all, however faint: what antialiasing leaves of a thin
/// stroke.
inline bool isInked(QRgb pixel)
{
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 224;
}

/// The drawn pixels of `drawn` that have no inked pixel of `other` within reach pixels
/// across and down, as "(x, y)" for the first few and a count of all. Empty when every drawn
/// pixel has one. The two images must be of one size.
inline QString unmatchedPixels(const QImage &drawn, const QImage &other, int reach = 1)
{
    if (drawn.size() != other.size())
        return QStringLiteral("sizes differ: %1 × %2 against %3 × %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(other.width())
            .arg(other.height());
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    QStringList first;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!isDrawn(a.pixel(x, y)))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = b.valid(x + dx, y + dy) && isInked(b.pixel(x + dx, y + dy));
            if (found)
                continue;
            if (++count <= 8)
                first << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 drawn pixels unmatched, first at %2")
        .arg(count)
        .arg(first.join(", "));
}

/// How many pixels of an image are drawn.
inline int drawnPixelCount(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += isDrawn(rgb.pixel(x, y));
    return count;
}
