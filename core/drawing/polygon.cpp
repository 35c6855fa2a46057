// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/polygon.h"

#include <algorithm>
#include <cmath>

namespace {

// The part of a closed polygon on the inner side of one straight edge of a rectangle
// (Sutherland–Hodgman); inside(p) tells the side, cut(p, q) where p–q crosses the edge.
template <typename Inside, typename Cut>
std::vector<QPointF> clipPolygon(const std::vector<QPointF> &polygon, Inside inside, Cut cut)
{
    std::vector<QPointF> kept;
    kept.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QPointF &p = polygon[i];
        const QPointF &q = polygon[(i + 1) % polygon.size()];
        const bool pIn = inside(p);
        const bool qIn = inside(q);
        if (pIn)
            kept.push_back(p);
        if (pIn != qIn)
            kept.push_back(cut(p, q));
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
        points, [&](QPointF p) { return p.y() >= top; }, atY(top));
    points = clipPolygon(
        points, [&](QPointF p) { return p.y() <= bottom; }, atY(bottom));
    points = clipPolygon(
        points, [&](QPointF p) { return p.x() >= left; }, atX(left));
    points = clipPolygon(
        points, [&](QPointF p) { return p.x() <= right; }, atX(right));
    if (points.size() < 3)
        points.clear();
    return points;
}

std::vector<QPointF> straightenedPolygon(const std::vector<QPointF> &polygon, double tolerance)
{
    // How far p lies from the line through a and b, or from a where they coincide.
    const auto distance = [](QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        const QPointF e = p - a;
        return length == 0.0 ? std::hypot(e.x(), e.y())
                             : std::abs(d.x() * e.y() - d.y() * e.x()) / length;
    };
    // A stretch is straightened over at most this many points, which bounds the work.
    constexpr std::size_t longest = 512;
    std::vector<QPointF> kept;
    std::size_t anchor = 0;
    while (anchor < polygon.size()) {
        kept.push_back(polygon[anchor]);
        std::size_t end = anchor + 1;
        while (end + 1 < polygon.size() && end + 1 - anchor <= longest) {
            bool straight = true;
            for (std::size_t i = anchor + 1; i <= end && straight; ++i)
                straight = distance(polygon[i], polygon[anchor], polygon[end + 1]) <= tolerance;
            if (!straight)
                break;
            ++end;
        }
        anchor = end;
    }
    return kept;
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
