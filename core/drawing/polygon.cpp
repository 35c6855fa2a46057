// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The part of a closed polygon on the inner side of one straight edge of a rectangle
// (Sutherland–Hodgman); inside(p) tells the side, cut(p, q) where p–q crosses the edge. A
// polygon wholly inside comes back as it is.
template <typename Inside, typename Cut>
std::vector<QPointF> clipPolygon(std::vector<QPointF> polygon, Inside inside, Cut cut)
{
    if (std::all_of(polygon.begin(), polygon.end(), inside))
        return polygon;
    std::vector<QPointF> kept;
    kept.reserve(polygon.size() + 2);
    const std::size_t count = polygon.size();
    bool pIn = inside(polygon.front());
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF &p = polygon[i];
        const QPointF &q = polygon[i + 1 < count ? i + 1 : 0];
        const bool qIn = inside(q);
        if (pIn)
            kept.push_back(p);
        if (pIn != qIn)
            kept.push_back(cut(p, q));
        pIn = qIn;
    }
    return kept;
}

} // namespace

std::vector<QPointF> pixelPoints(std::span<const QPointF> world, const WorldMap &map)
{
    std::vector<QPointF> pixels;
    pixels.reserve(world.size());
    for (const QPointF &p : world)
        pixels.push_back(map.toPixelF(p.x(), p.y()));
    return pixels;
}

std::vector<QPointF> polygonNearArea(std::span<const QPointF> polygon, QSize area)
{
    std::vector<QPointF> points;
    points.reserve(polygon.size());
    for (const QPointF &p : polygon)
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            points.push_back(p);
    const double left = -1.0;
    const double top = -1.0;
    const double right = area.width() + 1.0;
    const double bottom = area.height() + 1.0;
    // Where p–q crosses the vertical line at x, or the horizontal line at y.
    const auto atX = [](double x) {
        return [x](QPointF p, QPointF q) {
            return QPointF(x, p.y() + (x - p.x()) * (q.y() - p.y()) / (q.x() - p.x()));
        };
    };
    const auto atY = [](double y) {
        return [y](QPointF p, QPointF q) {
            return QPointF(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()), y);
        };
    };
    // Top and bottom first: only ordinates lie far out.
    points = clipPolygon(
        std::move(points), [&](QPointF p) { return p.y() >= top; }, atY(top));
    points = clipPolygon(
        std::move(points), [&](QPointF p) { return p.y() <= bottom; }, atY(bottom));
    points = clipPolygon(
        std::move(points), [&](QPointF p) { return p.x() >= left; }, atX(left));
    points = clipPolygon(
        std::move(points), [&](QPointF p) { return p.x() <= right; }, atX(right));
    if (points.size() < 3)
        points.clear();
    return points;
}

std::vector<QPointF> straightenedPolygon(const std::vector<QPointF> &polygon, double tolerance)
{
    const std::size_t count = polygon.size();
    if (count < 3)
        return polygon;
    // The point at index count is the first again: the outline is closed.
    const auto at = [&](std::size_t i) { return polygon[i < count ? i : 0]; };
    const auto squared = [](QPointF d) { return d.x() * d.x() + d.y() * d.y(); };
    // Douglas–Peucker, with a stack of the stretches still to look at: a stretch whose
    // points all lie within tolerance of the segment between its ends becomes that segment;
    // otherwise its farthest point is kept and both halves are looked at in turn. Each look
    // reads the stretch once, so a smooth outline costs about n log n. The outline is first
    // cut at its first point and the point farthest from it, so that a figure with no inside
    // comes down to those two. Distances are compared squared and multiplied by the square of
    // the segment's length, in sums and products alone, so that every platform keeps the
    // same points.
    const double limit = tolerance * tolerance;
    std::size_t opposite = 0;
    double farthest = 0.0;
    for (std::size_t i = 1; i < count; ++i)
        if (const double d = squared(polygon[i] - polygon[0]); d > farthest) {
            farthest = d;
            opposite = i;
        }
    std::vector<bool> kept(count, false);
    kept[0] = true;
    kept[opposite] = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{opposite, count}, {0, opposite}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        const QPointF a = at(first);
        const QPointF b = at(last);
        const QPointF ab = b - a;
        const double length = squared(ab);
        const double scale = length > 0.0 ? length : 1.0;
        double most = limit * scale;
        std::size_t split = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const QPointF ap = polygon[i] - a;
            const double along = ab.x() * ap.x() + ab.y() * ap.y();
            double d = 0.0;
            if (along <= 0.0) {
                d = squared(ap) * scale;
            } else if (along >= length) {
                d = squared(polygon[i] - b) * scale;
            } else {
                const double across = ab.x() * ap.y() - ab.y() * ap.x();
                d = across * across;
            }
            if (d > most) {
                most = d;
                split = i;
            }
        }
        if (split == first)
            continue;
        kept[split] = true;
        stretches.push_back({split, last});
        stretches.push_back({first, split});
    }
    std::vector<QPointF> straightened;
    for (std::size_t i = 0; i < count; ++i)
        if (kept[i])
            straightened.push_back(polygon[i]);
    return straightened;
}

std::vector<PixelRun> polygonPixels(std::span<const QPointF> polygon, QSize area)
{
    const std::vector<QPointF> points = polygonNearArea(polygon, area);
    const int rows = area.height();
    const int columns = area.width();
    // Where each edge crosses the centre line of each row it spans.
    std::vector<std::vector<double>> crossings(std::max(rows, 0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF &p = points[i];
        const QPointF &q = points[(i + 1) % points.size()];
        if (p.y() == q.y())
            continue;
        const double low = std::min(p.y(), q.y());
        const double high = std::max(p.y(), q.y());
        // The rows whose centres j + 0.5 lie in [low, high).
        const int first = std::max(int(std::ceil(low - 0.5)), 0);
        const int end = std::min(int(std::ceil(high - 0.5)), rows);
        for (int row = first; row < end; ++row) {
            const double y = row + 0.5;
            crossings[row].push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
        }
    }
    std::vector<PixelRun> runs;
    for (int row = 0; row < rows; ++row) {
        std::vector<double> &xs = crossings[row];
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // The columns whose centres i + 0.5 lie in [xs[i], xs[i + 1]).
            const int first = std::max(int(std::ceil(xs[i] - 0.5)), 0);
            const int end = std::min(int(std::ceil(xs[i + 1] - 0.5)), columns);
            if (first >= end)
                continue;
            if (!runs.empty() && runs.back().row == row && runs.back().end == first)
                runs.back().end = end;
            else
                runs.push_back({row, first, end});
        }
    }
    return runs;
}
