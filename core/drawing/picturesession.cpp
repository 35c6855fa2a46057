// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/picturesession.h"

#include "core/drawing/clipping.h"
#include "core/drawing/labelglyphs.h"
#include "core/drawing/polygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QRgb rgbOf(std::optional<QRgb> colour)
{
    return colour.value_or(Canvas::foreground);
}

} // namespace

PictureSession::PictureSession(QImage &image, QSize area, const QFont &labelFont,
                               std::optional<WorldWindow> &window, std::vector<Change> *changes)
    : m_image(image), m_labelFont(labelFont), m_window(window), m_changes(changes)
{
    m_bits = m_image.bits();
    m_stride = m_image.bytesPerLine();
    m_ratio = m_image.devicePixelRatio();
    m_area = area;
    m_pixels = DevicePixels(m_area, m_image.size(), m_ratio);
    m_map = WorldMap(m_window.value_or(pixelWindow(m_area)), m_area);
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
    const QPointF from = pixelCentre(visible->from);
    const QPointF to = pixelCentre(visible->to);
    paintKept(QRectF(from, to).normalized(), [&](QPainter &painter) {
        painter.setPen(QPen(QColor(rgb), 1.0));
        painter.drawLine(from, to);
    });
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
    const QFontMetrics metrics(m_labelFont, &m_image);
    const QPoint baseline = *m_current + QPoint(0, metrics.ascent());
    // Room for the label's glyphs without laying the text out: as many of its widest
    // character as it has characters, and two pixels more all round for the glyphs' edges.
    const int widest = std::max({metrics.horizontalAdvance(QLatin1Char('0')),
                                 metrics.horizontalAdvance(QLatin1Char('8')),
                                 metrics.horizontalAdvance(QLatin1Char('-'))});
    const QRectF bounds(*m_current - QPoint(2, 2),
                        QSize(int(text.size()) * widest + 4, metrics.height() + 4));
    const QRect whole = QRectF(bounds.topLeft() * m_ratio, bounds.size() * m_ratio).toAlignedRect();
    const QRect device = whole & m_image.rect();
    if (device.isEmpty())
        return;
    // The glyphs are drawn apart on the background, and each pixel takes the darker of what
    // it shows and of them, channel by channel: over the background that is the text as a
    // painter draws it, and a label drawn again over itself or a tint changes nothing.
    const QImage &glyphs =
        labelGlyphs(text, m_labelFont, m_ratio,
                    QPointF(baseline) * m_ratio - QPointF(whole.topLeft()), whole.size());
    const QPoint inside = device.topLeft() - whole.topLeft();
    for (int y = 0; y < device.height(); ++y) {
        const auto *ink =
            reinterpret_cast<const QRgb *>(glyphs.constScanLine(inside.y() + y)) + inside.x();
        auto *line = reinterpret_cast<QRgb *>(m_bits + (device.top() + y) * m_stride);
        for (int x = 0; x < device.width(); ++x) {
            QRgb &pixel = line[device.left() + x];
            const QRgb darker =
                qRgb(std::min(qRed(pixel), qRed(ink[x])), std::min(qGreen(pixel), qGreen(ink[x])),
                     std::min(qBlue(pixel), qBlue(ink[x])));
            if (darker == pixel)
                continue;
            if (m_changes)
                m_changes->push_back({device.top() + y, device.left() + x, pixel});
            pixel = darker;
        }
    }
}

void PictureSession::FillPolygon(std::span<const QPointF> points, QRgb tint)
{
    for (const PixelRun &run : polygonPixels(pixelPoints(points, m_map), m_area))
        this->tint(run.first, run.row, run.end - run.first, 1, tint);
}

template <typename Paint>
void PictureSession::paintRect(int left, int top, int width, int height, Paint paint)
{
    const int right = std::min(left + width, m_area.width());
    const int bottom = std::min(top + height, m_area.height());
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left >= right || top >= bottom)
        return;
    const auto [x0, x1] = m_pixels.columns(left, right);
    const auto [y0, y1] = m_pixels.rows(top, bottom);
    for (int row = y0; row < y1; ++row)
        paint(reinterpret_cast<QRgb *>(m_bits + row * m_stride), row, x0, x1);
}

template <typename Paint> void PictureSession::paintKept(const QRectF &bounds, Paint paint)
{
    QPainter &painter = this->painter();
    if (!m_changes) {
        paint(painter);
        return;
    }
    // The device pixels within bounds, and two more all round for antialiasing.
    const QRect device = QRectF(bounds.topLeft() * m_ratio, bounds.size() * m_ratio)
                             .toAlignedRect()
                             .adjusted(-2, -2, 2, 2) &
                         m_image.rect();
    const QImage before = m_image.copy(device);
    paint(painter);
    for (int y = 0; y < device.height(); ++y) {
        const auto *old = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *now = reinterpret_cast<const QRgb *>(m_bits + (device.top() + y) * m_stride);
        for (int x = 0; x < device.width(); ++x)
            if (old[x] != now[device.left() + x])
                m_changes->push_back({device.top() + y, device.left() + x, old[x]});
    }
}

void PictureSession::fill(int left, int top, int width, int height, QRgb colour)
{
    if (!m_changes) {
        paintRect(left, top, width, height, [colour](QRgb *line, int, int x0, int x1) {
            std::fill(line + x0, line + x1, colour);
        });
        return;
    }
    paintRect(left, top, width, height, [this, colour](QRgb *line, int row, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (line[x] != colour) {
                m_changes->push_back({row, x, line[x]});
                line[x] = colour;
            }
    });
}

void PictureSession::tint(int left, int top, int width, int height, QRgb tint)
{
    // Only the background takes the tint, and always the same colour: a tint laid again, or
    // over another figure's, changes nothing, and what is drawn stays on top of it.
    const QRgb tinted = Canvas::tintedBackground(tint);
    paintRect(left, top, width, height, [=, this](QRgb *line, int row, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            if (line[x] != Canvas::background)
                continue;
            if (m_changes)
                m_changes->push_back({row, x, line[x]});
            line[x] = tinted;
        }
    });
}

QPainter &PictureSession::painter()
{
    if (!m_painter) {
        m_painter.emplace(&m_image);
        m_bits = m_image.bits();
    }
    return *m_painter;
}
