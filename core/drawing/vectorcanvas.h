// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/worldmap.h"

#include <QFont>
#include <QPainterPath>
#include <QPoint>
#include <QSize>

#include <optional>

class QPainter;

/// Draws what the canvas control would show as vector shapes, in the continuous pixel
/// coordinates of a drawing area of the given size, into any painter: an SVG or PDF
/// writer or a printer. Its transform decides where the area lands and how large.
///
/// Every shape covers the pixels the control would set, give or take antialiasing: points
/// of one colour that fall on touching pixels are joined into one path through their exact
/// positions, and a point with no touching neighbour becomes a dot one pixel wide; lines
/// along an axis are one pixel wide and span the same pixels; tick labels are text.
class VectorCanvas final : public Canvas {
public:
    /// labelFont is the font the labels are drawn in on the screen, at dotsPerInch.
    VectorCanvas(QPainter &painter, QSize area, const QFont &labelFont, int dotsPerInch);
    ~VectorCanvas() override;

    VectorCanvas(const VectorCanvas &) = delete;
    VectorCanvas &operator=(const VectorCanvas &) = delete;

    void SetScale(float left, float top, float right, float bottom) override;
    void DrawLine(float x1, float y1, float x2, float y2,
                  std::optional<QRgb> colour = std::nullopt) override;
    void DrawPoint(float x, float y, std::optional<QRgb> colour = std::nullopt) override;
    void PrintNumber(int n) override;

    /// Draws the points gathered so far. Called by every other operation and at the end.
    void finish();

private:
    bool onArea(QPoint pixel) const;
    void closeLonePoint();

    QPainter &m_painter;
    QSize m_area;
    QFont m_font;
    WorldMap m_map;
    std::optional<QPoint> m_current;
    // The points not drawn yet: one path of one colour, and the last point's pixel and exact
    // position, which is still a lone dot until the next point touches it.
    QPainterPath m_path;
    QRgb m_pathColour = 0;
    std::optional<QPoint> m_lastPixel;
    QPointF m_lastPoint;
    bool m_lastJoined = false;
};
