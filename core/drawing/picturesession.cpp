// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/picturesession.h"

#include "core/drawing/clipping.h"
#include "core/drawing/polygon.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

QRgb rgbOf(std::optional<QRgb> colour)
{
    return colour.value_or(Canvas::foreground);
}

} // namespace

PictureSession::PictureSession(QImage &image, QSize area, const QFont &labelFont,
                               std::optional<WorldWindow> &window)
    : m_image(image), m_labelFont(labelFont), m_window(window)
{
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    m_ratio = m_image.devicePixelRatio();
    m_area = area;
    m_deviceArea = (m_area * m_ratio).boundedTo(m_image.size());
    m_map = WorldMap(m_window.value_or(pixelWindow(m_area)), m_area);
    // How many device pixels the lines along the edges take, the wider of the first and
    // the last logical pixel: the same for every point of the session.
    const auto edge = [this](int logical, int device) {
        return std::max(deviceStart(1), device - deviceStart(logical - 1));
    };
    m_edge = QSize(edge(m_area.width(), m_deviceArea.width()),
                   edge(m_area.height(), m_deviceArea.height()));
}

PictureSession::~PictureSession() = default;

void PictureSession::SetScale(float left, float top, float right, float bottom)
{
    const WorldWindow window{left, top, right, bottom};
    if (!isUsable(window))
        return;
    m_window = window;
    m_map = WorldMap(window, m_area);
}

void PictureSession::DrawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour)
{
    const QRgb rgb = rgbOf(colour);
    // Lines along an axis are clamped to the area directly, which stays exact however far
    // out their ends lie.
    if (x1 == x2 || y1 == y2) {
        const std::optional<QRect> pixels =
            axisLinePixels(m_map.toPixelF(x1, y1), m_map.toPixelF(x2, y2), m_area);
        if (pixels)
            fill(pixels->left(), pixels->top(), pixels->width(), pixels->height(), rgb);
        return;
    }
    // Other lines are cut to what the area shows, and drawn between the centres of the
    // pixels that hold their ends.
    const std::optional<PixelSegment> visible = visibleSegment({x1, y1}, {x2, y2}, m_map, m_area);
    if (!visible)
        return;
    QPainter &painter = this->painter();
    painter.setPen(QPen(QColor(rgb), 1.0));
    painter.drawLine(pixelCentre(visible->from), pixelCentre(visible->to));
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
    const QString text = numberLabel(n);
    QPainter &p = painter();
    p.setPen(QColor(Canvas::foreground));
    p.setFont(m_labelFont);
    p.drawText(*m_current + QPoint(0, p.fontMetrics().ascent()), text);
}

void PictureSession::FillPolygon(std::span<const QPointF> points, QRgb tint)
{
    for (const PixelRun &run : polygonPixels(pixelPoints(points, m_map), m_area))
        this->tint(run.first, run.row, run.end - run.first, 1, tint);
}

bool PictureSession::deviceRect(int left, int top, int width, int height, int &x0, int &x1, int &y0,
                                int &y1) const
{
    const int right = std::min(left + width, m_area.width());
    const int bottom = std::min(top + height, m_area.height());
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left >= right || top >= bottom)
        return false;
    std::tie(x0, x1) =
        deviceSpan(left, right, m_area.width(), m_deviceArea.width(), m_edge.width());
    std::tie(y0, y1) =
        deviceSpan(top, bottom, m_area.height(), m_deviceArea.height(), m_edge.height());
    return true;
}

void PictureSession::fill(int left, int top, int width, int height, QRgb colour)
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!deviceRect(left, top, width, height, x0, x1, y0, y1))
        return;
    for (int row = y0; row < y1; ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_bits + row * m_stride);
        std::fill(line + x0, line + x1, colour);
    }
}

void PictureSession::tint(int left, int top, int width, int height, QRgb tint)
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!deviceRect(left, top, width, height, x0, x1, y0, y1))
        return;
    // Each channel becomes (tint · α + pixel · (255 − α)) / 255, rounded: the same bits on
    // every platform.
    const unsigned alpha = qAlpha(tint);
    const unsigned rest = 255 - alpha;
    const unsigned red = qRed(tint) * alpha + 127;
    const unsigned green = qGreen(tint) * alpha + 127;
    const unsigned blue = qBlue(tint) * alpha + 127;
    for (int row = y0; row < y1; ++row) {
        auto *line = reinterpret_cast<QRgb *>(m_bits + row * m_stride);
        for (int x = x0; x < x1; ++x) {
            const QRgb under = line[x];
            line[x] = qRgb(int((red + qRed(under) * rest) / 255),
                           int((green + qGreen(under) * rest) / 255),
                           int((blue + qBlue(under) * rest) / 255));
        }
    }
}

int PictureSession::deviceStart(int logical) const
{
    return m_ratio == 1.0 ? logical : floorToInt(logical * m_ratio);
}

std::pair<int, int> PictureSession::deviceSpan(int from, int to, int logical, int device,
                                               int edge) const
{
    // Logical pixel i covers the device pixels [⌊i·r⌋, ⌊(i + 1)·r⌋): at a ratio of 2 a
    // crisp 2 × 2 block. Rounding the area's size up to whole device pixels may leave more
    // device pixels after the last logical one; the last column and row take them, so that
    // lines along the edges reach the border, and the first column and row are widened to
    // the same width, so that the lines along opposite edges are equally wide.
    int first = deviceStart(from);
    int end = deviceStart(to);
    if (from == 0)
        end = std::max(end, std::min(edge, device));
    if (to == logical) {
        first = std::min(first, std::max(device - edge, 0));
        end = device;
    }
    return {first, end};
}

QPainter &PictureSession::painter()
{
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_bits = m_image.bits();
    }
    return *m_painter;
}
