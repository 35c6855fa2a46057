// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <cmath>
#include <optional>

/// A point in world coordinates, in double so that midpoints of far-out ends stay exact
/// enough.
struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

/// A straight stretch between two points in continuous pixel coordinates.
struct PixelSegment {
    QPointF from;
    QPointF to;
};

/// The part of the world segment from a to b that lies on a drawing area of the given size,
/// in the continuous pixel coordinates of map: the rectangle [0, width] × [0, height], the
/// segment's direction kept. nullopt when none of it does, or an end is not finite.
///
/// Ends of any size are taken: where they lie far out, mapping them to pixels first would
/// round the line's position away, so the segment is narrowed in world coordinates to the
/// stretch near the area before it is mapped and clipped.
std::optional<PixelSegment> visibleSegment(WorldPoint a, WorldPoint b, const WorldMap &map,
                                           QSize area);

/// The centre of the pixel that holds a point in continuous pixel coordinates: where lines
/// that are not along an axis start and end.
inline QPointF pixelCentre(QPointF point)
{
    return {std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5};
}

/// The pixels a line along an axis between the continuous pixel positions p and q covers on
/// a drawing area of the given size: from the pixel holding one end to the pixel holding the
/// other, cut to the area. nullopt when none of them lies on it, or an end is not finite.
std::optional<QRect> axisLinePixels(QPointF p, QPointF q, QSize area);
