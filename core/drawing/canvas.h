// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRgb>
#include <QString>

#include <optional>
#include <span>

/// The drawing operations the grid and curve routines use, in world coordinates.
/// Nothing here clears anything: each call paints over what is already drawn, and what
/// falls outside the drawing area is clipped. Colours are opaque RGB values, but for the
/// tint of a fill, whose alpha says how strongly it covers what lies beneath; a missing
/// colour means the foreground colour.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Maps world x = left and x = right onto the left and right edges of the drawing
    /// area, y = top and y = bottom onto its top and bottom edges.
    virtual void SetScale(float left, float top, float right, float bottom) = 0;

    /// A one-pixel straight line between two world points. The programs draw only lines
    /// along the axes: the two axes across the world window, and the red vertical lines from
    /// y = −8 to 8 at the bounds or the meeting abscissas, which may lie anywhere in the single
    /// range. Any other line is drawn too, cut to what the drawing area shows, however far
    /// out its ends lie.
    virtual void DrawLine(float x1, float y1, float x2, float y2,
                          std::optional<QRgb> colour = std::nullopt) = 0;

    /// Sets the one pixel at a world point and makes that point the current point.
    virtual void DrawPoint(float x, float y, std::optional<QRgb> colour = std::nullopt) = 0;

    /// Writes n as " n " (or "-n " when negative) with the text's top-left corner at the
    /// current point, in the foreground colour, leaving the pixels between glyphs untouched.
    virtual void PrintNumber(int n) = 0;

    /// Lays a translucent tint over the inside of the polygon through the world points, closed
    /// from the last back to the first, by the even-odd rule: a pixel whose centre lies
    /// inside and that still shows the background takes tintedBackground(tint); whatever is
    /// drawn there already (a curve, an axis, another tint) stays as it is, on top. So the
    /// same tint laid again changes nothing. Points may lie however far outside the drawing
    /// area; points that are not finite are left out.
    virtual void FillPolygon(std::span<const QPointF> points, QRgb tint) = 0;

    /// The colours of a drawing area that nothing is drawn on, and of what is drawn without
    /// a colour of its own.
    static constexpr QRgb background = 0xffffffff;
    static constexpr QRgb foreground = 0xff000000;

    /// A translucent tint blended over the background: each channel
    /// (tint · α + background · (255 − α)) / 255, rounded, the same bits on every platform.
    static constexpr QRgb tintedBackground(QRgb tint)
    {
        const int alpha = qAlpha(tint);
        const auto blend = [alpha](int over, int under) {
            return (over * alpha + under * (255 - alpha) + 127) / 255;
        };
        return qRgb(blend(qRed(tint), qRed(background)), blend(qGreen(tint), qGreen(background)),
                    blend(qBlue(tint), qBlue(background)));
    }

    /// The text PrintNumber writes for n.
    static QString numberLabel(int n)
    {
        const QString digits = QString::number(n);
        return (n < 0 ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
    }

protected:
    Canvas() = default;
    Canvas(const Canvas &) = default;
    Canvas &operator=(const Canvas &) = default;
};
