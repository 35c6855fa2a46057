// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/vectorcanvas.h"

#include "core/drawing/clipping.h"
#include "core/drawing/picture.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace {

QRgb rgbOf(std::optional<QRgb> colour)
{
    return colour.value_or(Picture::foreground);
}

} // namespace

VectorCanvas::VectorCanvas(QPainter &painter, QSize area, const QFont &labelFont,
                           int dotsPerInch)
    : m_painter(painter), m_area(area), m_font(labelFont)
{
    // Without a world window a world point is the centre of the pixel it names, as on the
    // canvas control.
    m_map = WorldMap(pixelWindow(area), area);
    // The labels keep their size on the screen in pixels whatever the device's resolution:
    // the painter's transform alone scales them.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : dotsPerInch;
    if (m_font.pointSizeF() > 0 && deviceDpi > 0)
        m_font.setPointSizeF(m_font.pointSizeF() * dotsPerInch / deviceDpi);
    m_painter.save();
    m_painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(area)), Qt::IntersectClip);
    m_painter.fillRect(QRectF(QPointF(0, 0), QSizeF(area)), QColor(Picture::background));
}

VectorCanvas::~VectorCanvas()
{
    finish();
    m_painter.restore();
}

void VectorCanvas::SetScale(float left, float top, float right, float bottom)
{
    finish();
    const WorldWindow window{left, top, right, bottom};
    if (isUsable(window))
        m_map = WorldMap(window, m_area);
}

void VectorCanvas::DrawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour)
{
    finish();
    QPen pen(QColor(rgbOf(colour)), 1.0);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    if (x1 == x2 || y1 == y2) {
        const std::optional<QRect> pixels =
            axisLinePixels(m_map.toPixelF(x1, y1), m_map.toPixelF(x2, y2), m_area);
        if (!pixels)
            return;
        // A one-pixel line through the middle of the pixels' row or column, end to end.
        if (pixels->height() == 1) {
            const double y = pixels->top() + 0.5;
            m_painter.drawLine(QPointF(pixels->left(), y), QPointF(pixels->right() + 1, y));
        } else {
            const double x = pixels->left() + 0.5;
            m_painter.drawLine(QPointF(x, pixels->top()), QPointF(x, pixels->bottom() + 1));
        }
        return;
    }
    const std::optional<PixelSegment> visible = visibleSegment({x1, y1}, {x2, y2}, m_map, m_area);
    if (!visible)
        return;
    m_painter.drawLine(pixelCentre(visible->from), pixelCentre(visible->to));
}

void VectorCanvas::DrawPoint(float x, float y, std::optional<QRgb> colour)
{
    m_current = m_map.toPixel(x, y);
    if (!m_current || !onArea(*m_current)) {
        // A point off the area breaks the path: the points on either side do not touch.
        closeLonePoint();
        return;
    }
    const QRgb rgb = rgbOf(colour);
    if (!m_path.isEmpty() && rgb != m_pathColour)
        finish();
    m_pathColour = rgb;
    const QPointF point = m_map.toPixelF(x, y);
    const bool touches = m_lastPixel && std::abs(m_lastPixel->x() - m_current->x()) <= 1 &&
                         std::abs(m_lastPixel->y() - m_current->y()) <= 1;
    if (touches) {
        if (!m_lastJoined)
            m_path.moveTo(m_lastPoint);
        m_path.lineTo(point);
        m_lastJoined = true;
    } else {
        closeLonePoint();
    }
    m_lastPixel = m_current;
    m_lastPoint = point;
}

void VectorCanvas::PrintNumber(int n)
{
    finish();
    if (!m_current)
        return;
    const QString text = numberLabel(n);
    m_painter.setPen(QColor(Picture::foreground));
    m_painter.setFont(m_font);
    const QFontMetrics metrics(m_font, m_painter.device());
    m_painter.drawText(QPointF(*m_current) + QPointF(0, metrics.ascent()), text);
}

void VectorCanvas::closeLonePoint()
{
    // A point that touched neither the point before nor the one after is a dot across the
    // pixel that holds it.
    if (m_lastPixel && !m_lastJoined) {
        const double y = m_lastPixel->y() + 0.5;
        m_path.moveTo(m_lastPixel->x(), y);
        m_path.lineTo(m_lastPixel->x() + 1.0, y);
    }
    m_lastPixel.reset();
    m_lastJoined = false;
}

void VectorCanvas::finish()
{
    closeLonePoint();
    if (m_path.isEmpty())
        return;
    QPen pen(QColor(m_pathColour), 1.0);
    // Flat ends: a dot covers its pixel and no more.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(m_path);
    m_path = QPainterPath();
}

bool VectorCanvas::onArea(QPoint pixel) const
{
    return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < m_area.width() &&
           pixel.y() < m_area.height();
}
