// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/graph.h"
#include "core/numbers/parabolapoints.h"

#include <QString>

#include <vector>

/// What a notable point of a graph is, as the readout names it.
enum class PointKind {
    Root,       ///< «корень»: where the parabola is zero
    Vertex,     ///< «вершина»
    YAxis,      ///< where the curve crosses the y axis
    LowerBound, ///< «x0»: the curve's point at the lower bound
    UpperBound, ///< «xn»: the curve's point at the upper bound
    Meeting,    ///< «точка пересечения»: where the parabola and the line meet
};

/// The name of a kind of point, as the readout writes it.
QString pointKindName(PointKind kind);

/// A point of a graph that the pointer snaps to and the keyboard steps to, with its exact
/// value; one point may be several kinds at once (a double root is the vertex too).
struct NotablePoint {
    CurvePoint at;
    std::vector<PointKind> kinds;
    /// The curves it lies on: bit i for the graph's curve i.
    unsigned curves = 1;
};

/// One curve of a graph as the readout follows it: its name, "f" or "g", and the function
/// the graph draws.
struct TracedCurve {
    QString name;
    Curve function;
};

/// What a graph offers to read off it: its curves and its notable points, worked out once
/// when the graph is kept.
struct GraphReading {
    std::vector<TracedCurve> curves = {};
    /// Every notable point, on the grid or off it, in order of their abscissas.
    std::vector<NotablePoint> points = {};

    /// Adds a point of kind on the curves given, merged with a point already there at the
    /// same coordinates (each kind named once, the first point's coordinates kept), after
    /// the points at the same abscissa; points that are not finite are left out.
    void add(CurvePoint at, PointKind kind, unsigned curves = 1);
};
