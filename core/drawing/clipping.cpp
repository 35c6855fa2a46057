// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/clipping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Clips the segment p–q to the rectangle [0, w] × [0, h] (Liang–Barsky); false when
// nothing of it lies inside.
bool clipSegment(QPointF &p, QPointF &q, double w, double h)
{
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const std::pair<double, double> edges[] = {
        {-dx, p.x()}, {dx, w - p.x()}, {-dy, p.y()}, {dy, h - p.y()}};
    for (const auto &[step, room] : edges) {
        if (step == 0.0) {
            if (room < 0.0)
                return false;
            continue;
        }
        const double t = room / step;
        if (step < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = p;
    p = start + QPointF(dx, dy) * t0;
    q = start + QPointF(dx, dy) * t1;
    return true;
}

WorldPoint midpoint(WorldPoint a, WorldPoint b)
{
    // Each coordinate is rounded once, to the midpoint's own magnitude: however far out the
    // ends lie, a midpoint near the area keeps its place.
    return {a.x / 2 + b.x / 2, a.y / 2 + b.y / 2};
}

// Ends nearer to the area than this, in pixels, map to pixel coordinates that lose nothing
// a line of the area could show.
constexpr double nearArea = WorldMap::reach / 4;

// More halvings than any two finite doubles can be apart.
constexpr int maxHalvings = 2200;

// The part of a segment that can reach the area, with both ends within nearArea of it;
// false when no point of the segment comes that near. The distance to the area (the larger
// of the two axis distances, in pixels) is convex along the segment, so the points near the
// area form one stretch of it, and each halving keeps the half that holds it.
bool narrowToArea(WorldPoint &a, WorldPoint &b, const WorldMap &map, double w, double h)
{
    const auto distance = [&](WorldPoint r) {
        const QPointF p = map.toPixelF(r.x, r.y);
        const double dx = std::max({-p.x(), p.x() - w, 0.0});
        const double dy = std::max({-p.y(), p.y() - h, 0.0});
        return std::max(dx, dy);
    };
    const auto length = [&](WorldPoint r, WorldPoint s) {
        const QPointF d = map.toPixelF(r.x, r.y) - map.toPixelF(s.x, s.y);
        return std::max(std::abs(d.x()), std::abs(d.y()));
    };
    // Both ends far: find a point of the near stretch by following the distance downhill.
    // No point of the segment is nearer to the area than an end's distance less the
    // segment's length; beyond that the search stops, also where rounding leaves no
    // midpoint between two far ends. Each step halves the segment, so a double's range
    // bounds the number of steps.
    for (int steps = 0; distance(a) > nearArea && distance(b) > nearArea; ++steps) {
        const double ends = std::max(distance(a), distance(b));
        const double span = length(a, b);
        if (ends - span > nearArea + 1e-9 * (ends + span) || steps > maxHalvings)
            return false;
        const WorldPoint m = midpoint(a, b);
        if (distance(m) <= nearArea) {
            WorldPoint m2 = m;
            return narrowToArea(a, m2, map, w, h) && narrowToArea(b, m2, map, w, h);
        }
        const WorldPoint q1 = midpoint(a, m);
        const WorldPoint q3 = midpoint(m, b);
        if (distance(q1) < distance(m))
            b = m;
        else if (distance(q3) < distance(m))
            a = m;
        else
            a = q1, b = q3;
    }
    // One end near: move the far one in until it is near too, keeping the near stretch.
    WorldPoint &far = distance(a) > nearArea ? a : b;
    WorldPoint near = distance(a) > nearArea ? b : a;
    if (distance(far) <= nearArea)
        return true;
    for (int steps = 0; length(far, near) > nearArea / 2 && steps <= maxHalvings; ++steps) {
        const WorldPoint m = midpoint(far, near);
        if (distance(m) > nearArea)
            far = m;
        else
            near = m;
    }
    far = near;
    return true;
}

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

std::optional<PixelSegment> visibleSegment(WorldPoint a, WorldPoint b, const WorldMap &map,
                                           QSize area)
{
    if (!isFinite(map.toPixelF(a.x, a.y)) || !isFinite(map.toPixelF(b.x, b.y)))
        return std::nullopt;
    const double w = area.width();
    const double h = area.height();
    if (!narrowToArea(a, b, map, w, h))
        return std::nullopt;
    QPointF p = map.toPixelF(a.x, a.y);
    QPointF q = map.toPixelF(b.x, b.y);
    if (!clipSegment(p, q, w, h))
        return std::nullopt;
    return PixelSegment{p, q};
}

std::optional<QRect> axisLinePixels(QPointF p, QPointF q, QSize area)
{
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x()) ||
        !std::isfinite(q.y()))
        return std::nullopt;
    // Clamped in double, which stays exact however far out the ends lie.
    const double left = std::max(std::floor(std::min(p.x(), q.x())), 0.0);
    const double right = std::min(std::floor(std::max(p.x(), q.x())), area.width() - 1.0);
    const double top = std::max(std::floor(std::min(p.y(), q.y())), 0.0);
    const double bottom = std::min(std::floor(std::max(p.y(), q.y())), area.height() - 1.0);
    if (left > right || top > bottom)
        return std::nullopt;
    return QRect(int(left), int(top), int(right - left) + 1, int(bottom - top) + 1);
}
