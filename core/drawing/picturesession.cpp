// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/picturesession.h"

#include "core/drawing/picture.h"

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

// A world point, in double so that midpoints of far-out ends stay exact enough.
struct WorldPoint {
    double x;
    double y;
};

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
// false when no point of the segment comes that near. Where the ends lie far out, mapping
// them to pixels would round the line's position away, so the segment is first narrowed in
// world coordinates by halving. The distance to the area (the larger of the two axis
// distances, in pixels) is convex along the segment, so the points near the area form one
// stretch of it, and each halving keeps the half that holds it.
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

QRgb rgbOf(std::optional<QRgb> colour)
{
    return colour.value_or(Picture::foreground);
}

} // namespace

PictureSession::PictureSession(Picture &picture) : m_picture(picture), m_image(picture.m_image)
{
    picture.fitImage();
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    m_ratio = m_image.devicePixelRatio();
    m_area = picture.areaSize();
    m_deviceArea = (m_area * m_ratio).boundedTo(m_image.size());
    m_map = picture.worldMap();
}

PictureSession::~PictureSession()
{
    m_painter.reset();
    m_picture.update();
}

void PictureSession::SetScale(float left, float top, float right, float bottom)
{
    const bool usable = std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
                        std::isfinite(bottom) && left != right && top != bottom;
    if (!usable)
        return;
    m_picture.m_window = WorldWindow{left, top, right, bottom};
    m_map = m_picture.worldMap();
}

void PictureSession::DrawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour)
{
    QPointF p = m_map.toPixelF(x1, y1);
    QPointF q = m_map.toPixelF(x2, y2);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(q.x()) ||
        !std::isfinite(q.y()))
        return;
    const double w = m_area.width();
    const double h = m_area.height();
    const QRgb rgb = rgbOf(colour);
    // Lines along an axis are clamped to the area directly, which stays exact however far
    // out their ends lie.
    if (x1 == x2 || y1 == y2) {
        const double left = std::max(std::floor(std::min(p.x(), q.x())), 0.0);
        const double right = std::min(std::floor(std::max(p.x(), q.x())), w - 1);
        const double top = std::max(std::floor(std::min(p.y(), q.y())), 0.0);
        const double bottom = std::min(std::floor(std::max(p.y(), q.y())), h - 1);
        if (left > right || top > bottom)
            return;
        fill(int(left), int(top), int(right - left) + 1, int(bottom - top) + 1, rgb);
        return;
    }
    // Other lines are narrowed to the stretch near the area in world coordinates, then
    // clipped in continuous pixel coordinates.
    WorldPoint a{x1, y1};
    WorldPoint b{x2, y2};
    if (!narrowToArea(a, b, m_map, w, h))
        return;
    p = m_map.toPixelF(a.x, a.y);
    q = m_map.toPixelF(b.x, b.y);
    if (!clipSegment(p, q, w, h))
        return;
    QPainter &painter = this->painter();
    painter.setPen(QPen(QColor(rgb), 1.0));
    painter.drawLine(QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5),
                     QPointF(std::floor(q.x()) + 0.5, std::floor(q.y()) + 0.5));
}

void PictureSession::DrawPoint(float x, float y, std::optional<QRgb> colour)
{
    m_current = m_map.toPixel(x, y);
    if (m_current)
        fill(m_current->x(), m_current->y(), 1, 1, rgbOf(colour));
}

void PictureSession::PrintNumber(int n)
{
    if (!m_current)
        return;
    const QString digits = QString::number(n);
    const QString text = (n < 0 ? digits : QLatin1Char(' ') + digits) + QLatin1Char(' ');
    QPainter &p = painter();
    p.setPen(QColor(Picture::foreground));
    p.setFont(m_picture.font());
    p.drawText(*m_current + QPoint(0, p.fontMetrics().ascent()), text);
}

void PictureSession::fill(int left, int top, int width, int height, QRgb colour)
{
    const int right = std::min(left + width, m_area.width());
    const int bottom = std::min(top + height, m_area.height());
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left >= right || top >= bottom)
        return;
    // Device pixels covered by the logical rectangle; at a ratio of 2 a logical pixel is a
    // crisp 2 × 2 block. The last column and row of the area also take the device pixels
    // that rounding the area's size up added.
    const auto device = [this](int logical) {
        return m_ratio == 1.0 ? logical : floorToInt(logical * m_ratio);
    };
    const int x0 = device(left);
    const int x1 = right == m_area.width() ? m_deviceArea.width() : device(right);
    const int y0 = device(top);
    const int y1 = bottom == m_area.height() ? m_deviceArea.height() : device(bottom);
    for (int row = y0; row < y1; ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_bits + row * m_stride);
        std::fill(line + x0, line + x1, colour);
    }
}

QPainter &PictureSession::painter()
{
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_bits = m_image.bits();
    }
    return *m_painter;
}
