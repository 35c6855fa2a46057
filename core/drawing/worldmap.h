// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <optional>

/// The largest integer not above v, for |v| well within the int range; cheaper than
/// std::floor where that is a library call.
inline int floorToInt(double v)
{
    const int i = int(v);
    return i - (v < i);
}

/// The world window of a canvas: the world coordinates of its four edges.
struct WorldWindow {
    float left = 0.0f;
    float top = 0.0f;
    float right = 1.0f;
    float bottom = 1.0f;
};

/// Whether a world window can be mapped: finite edges, and a width and a height.
inline bool isUsable(const WorldWindow &window)
{
    return std::isfinite(window.left) && std::isfinite(window.top) && std::isfinite(window.right) &&
           std::isfinite(window.bottom) && window.left != window.right &&
           window.top != window.bottom;
}

/// The world window of a drawing area before any is set: a world point is the centre of the
/// pixel it names.
inline WorldWindow pixelWindow(QSize area)
{
    return {0.0f, 0.0f, float(std::max(area.width() - 1, 1)),
            float(std::max(area.height() - 1, 1))};
}

/// Maps the closed world window onto the pixels of a drawing area: its left and right edges
/// fall on the first and last pixel columns, its top and bottom edges on the first and last
/// rows, and each world point goes to the pixel whose centre is nearest. In continuous pixel
/// coordinates pixel (i, j) covers [i, i + 1) × [j, j + 1) and the window's edges lie on the
/// centres of the outer pixels.
class WorldMap {
public:
    WorldMap() = default;
    WorldMap(const WorldWindow &window, QSize pixels);

    /// Continuous pixel coordinates of a world point, computed in double.
    QPointF toPixelF(double x, double y) const
    {
        return {(x - m_left) * m_scaleX + 0.5, (y - m_top) * m_scaleY + 0.5};
    }

    /// The world point at continuous pixel coordinates: toPixelF's inverse.
    QPointF toWorld(QPointF pixel) const
    {
        return {(pixel.x() - 0.5) / m_scaleX + m_left, (pixel.y() - 0.5) / m_scaleY + m_top};
    }

    /// How many pixels one world unit spans across and down, unsigned.
    double pixelsPerUnitX() const { return std::abs(m_scaleX); }
    double pixelsPerUnitY() const { return std::abs(m_scaleY); }

    /// The pixel that holds a world point; nullopt for a non-finite point or one so far
    /// outside the area that nothing drawn from it could be seen.
    std::optional<QPoint> toPixel(double x, double y) const
    {
        const QPointF p = toPixelF(x, y);
        if (!(std::abs(p.x()) < reach && std::abs(p.y()) < reach))
            return std::nullopt; // also catches NaN
        return QPoint(floorToInt(p.x()), floorToInt(p.y()));
    }

    /// Whether a vertical line at world abscissa x falls on one of the area's columns, as a
    /// line drawn there shows: within the window's left and right edges, or less than half a
    /// pixel beyond them. False for a non-finite abscissa.
    bool showsAbscissa(double x) const
    {
        const double column = toPixelF(x, m_top).x();
        return column >= 0.0 && column < m_columns;
    }

    /// The continuous coordinates within which a pixel position is still safe to draw from.
    static constexpr double reach = 1 << 20;

private:
    double m_left = 0.0;
    double m_top = 0.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    int m_columns = 0;
};
