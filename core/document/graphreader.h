// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphreading.h"
#include "core/drawing/worldmap.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

/// What the readout says and where the marker sits.
struct ReadoutPlace {
    /// The readout's text, as screen readers hear it too.
    QString text;
    /// The logical pixel the marker sits on; nullopt without a marker, or where the point
    /// lies outside the drawing area.
    std::optional<QPoint> marker = std::nullopt;
    /// The curve the marker is on; nullopt when it is on none.
    std::optional<int> curve = std::nullopt;
    /// The pixel column of the abscissa read.
    int column = 0;
};

/// Reads a graph's values off the drawing area: the coordinates under the pointer, a curve's
/// value near it, the notable points it snaps to, and a trace along a curve column by
/// column. Values are shown as the result box shows them, with seven significant digits, at
/// the roundest abscissa the pixel holds; coordinates off the curves with as many decimals as
/// a pixel tells apart at the map's scale.
class GraphReader {
public:
    /// How near the pointer, in logical pixels, a curve's pixel must be for the readout to
    /// follow the curve, and a notable point for the pointer to snap to it.
    static constexpr int curveReach = 5;
    static constexpr int pointReach = 7;

    /// Reads reading, which may be null when no graph is kept, on a drawing area of area
    /// logical pixels onto which map maps the world window window.
    GraphReader(const GraphReading *reading, const WorldWindow &window, QSize area);

    /// What the readout says for the pointer at logical pixel: a notable point within
    /// pointReach, else a curve within curveReach, else the coordinates.
    ReadoutPlace atPointer(QPoint pixel) const;

    /// The trace on curve at a pixel column: the curve's value there, or a notable point of
    /// the curve in that column.
    ReadoutPlace atColumn(int curve, int column) const;

    /// The trace on curve at the notable point of that curve before or after column, on the
    /// grid; nullopt when there is none that way.
    std::optional<ReadoutPlace> nextPoint(int curve, int column, bool forward) const;

    /// The notable points on the grid, in order of their abscissas: what is offered.
    std::vector<NotablePoint> offeredPoints() const;

    /// The number of curves to trace; 0 without a graph.
    int curveCount() const { return m_reading ? int(m_reading->curves.size()) : 0; }

    /// The number of pixel columns.
    int columns() const { return m_area.width(); }

    /// The readout at a notable point, which lies on curve.
    ReadoutPlace atPoint(const NotablePoint &point, int curve) const;

    /// The text for a world point off the curves: «x = 1.25; y = -3.50».
    QString coordinatesText(QPointF world) const;

    /// The words screen readers hear where there is no graph to trace.
    static QString nothingToTrace();

private:
    bool onGrid(CurvePoint point) const;
    bool onCurve(const NotablePoint &point, int curve) const;
    int columnOf(double x) const;
    // The readout for curve at the roundest abscissa in [from, to).
    ReadoutPlace curveAt(int curve, double from, double to) const;
    // The logical pixel of the drawn sample of curve nearest x, when it lies in the area.
    std::optional<QPoint> samplePixel(int curve, float x) const;
    std::optional<QPoint> inArea(std::optional<QPoint> pixel) const;

    const GraphReading *m_reading = nullptr;
    WorldWindow m_window;
    QSize m_area;
    WorldMap m_map;
};
