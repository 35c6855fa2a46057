// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/worldmap.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QPainter;

/// Draws what the canvas control would show as vector shapes, in the pixel coordinates of a
/// drawing area of the given size, into any painter: an SVG or PDF writer or a printer. Its
/// transform decides where the area lands and how large.
///
/// Every shape covers the pixels the control would set, give or take antialiasing, in whole
/// pixels: the points of one colour drawn one after another become one path through the
/// pixels they set, straightened where it stays within half a pixel of them, and a point
/// with no touching neighbour becomes a square of one pixel; lines along an axis are one
/// pixel wide and span the same pixels; tick labels are text, where any of them lies on the
/// area; a tinted polygon is the polygon, cut to the area, filled with its tint over the
/// background. What is drawn is kept until finish(), which draws each figure once: a figure
/// drawn again later in the same colours covers the same pixels, so only its last time is
/// drawn, as the canvas shows it. As on the canvas, where a tint takes only the pixels that
/// still show the background, the tints lie beneath everything else, and of two that
/// overlap the earlier shows.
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
    void FillPolygon(std::span<const QPointF> points, QRgb tint) override;

    /// Draws every colour as the grey of its lightness, for a page printed in grey.
    void setGrey(bool grey) { m_grey = grey; }

    /// Draws the area's ground and what was kept, each figure once, into the painter; what
    /// is drawn afterwards is not drawn any more. Called at the end.
    void finish();

    /// Forgets what was kept: nothing is drawn at all, not even the area's ground.
    void drop();

    /// One figure as it is kept: the pixels of points drawn one after another in one
    /// colour, a line, a label, or a tinted polygon.
    struct Figure {
        enum Kind { Points, Line, Label, Tint };
        Kind kind = Points;
        QRgb colour = 0;
        /// Points: the chains of touching pixels, each as the pixels where its straightened
        /// path turns, then single pixels each as a chain of one. Line: its first and last
        /// pixel. Label: the point of the text's top-left corner.
        std::vector<std::vector<QPoint>> chains = {};
        QString text = {};
        /// Tint: the polygon in continuous pixel coordinates, cut to near the area.
        std::vector<QPointF> polygon = {};
        bool operator==(const Figure &) const = default;
    };

private:
    bool onArea(QPoint pixel) const { return QRect(QPoint(0, 0), m_area).contains(pixel); }
    void closeChain();
    void closeFigure();
    // The colour a figure's colour is drawn in: itself, or its grey.
    QColor shown(QRgb colour) const
    {
        const int grey = qGray(colour);
        return m_grey ? QColor(grey, grey, grey, qAlpha(colour)) : QColor::fromRgba(colour);
    }

    QPainter &m_painter;
    bool m_grey = false;
    QSize m_area;
    QFont m_font;
    WorldMap m_map;
    std::optional<QPoint> m_current;
    // The figures kept so far, and the points not closed into one yet: the pixels of the
    // chain being drawn.
    std::vector<Figure> m_figures;
    std::optional<Figure> m_points;
    std::vector<QPoint> m_chain;
    bool m_finished = false;
};
