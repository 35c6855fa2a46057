// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"

#include <QPointF>
#include <QSize>

#include <span>
#include <vector>

/// The pixels [first, end) of one row of a drawing area.
struct PixelRun {
    int row = 0;
    int first = 0;
    int end = 0;
    bool operator==(const PixelRun &) const = default;
};

/// The world points in the continuous pixel coordinates of map.
std::vector<QPointF> pixelPoints(std::span<const QPointF> world, const WorldMap &map);

/// The polygon through the points in continuous pixel coordinates, closed from the last to
/// the first, cut to the area with a margin of a pixel all round, so that what lies on the
/// area keeps its edges and no coordinate is far out. Empty when fewer than three points
/// remain.
std::vector<QPointF> polygonNearArea(std::span<const QPointF> polygon, QSize area);

/// The polygon with the points left out that lie within tolerance of the segment between
/// the points kept before and after them, so that every point lies within tolerance of the
/// outline: the same outline in far fewer points, where the samples of a curve lie close
/// together. The first and the last point are kept; the work grows about as n log n for a
/// smooth outline of n points.
std::vector<QPointF> straightenedPolygon(const std::vector<QPointF> &polygon, double tolerance);

/// The pixels of a drawing area whose centres lie inside the polygon through the points in
/// continuous pixel coordinates, by the even-odd rule: row by row from the top, each row
/// left to right. A centre that lies exactly on an edge counts as inside on the polygon's top
/// and left edges and outside on its bottom and right edges, so that two polygons that share
/// an edge share none of its pixels.
std::vector<PixelRun> polygonPixels(std::span<const QPointF> polygon, QSize area);
