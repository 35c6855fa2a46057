// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/vectorcanvas.h"

#include "core/drawing/clipping.h"
#include "core/drawing/pixelchain.h"
#include "core/drawing/polygon.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

std::size_t hashOf(const VectorCanvas::Figure &figure)
{
    std::size_t seed = qHashMulti(0, int(figure.kind), figure.colour, figure.text);
    for (const std::vector<QPoint> &chain : figure.chains)
        for (const QPoint &point : chain)
            seed = qHashMulti(seed, point.x(), point.y());
    for (const QPointF &point : figure.polygon)
        seed = qHashMulti(seed, point.x(), point.y());
    return seed;
}

} // namespace

VectorCanvas::VectorCanvas(QPainter &painter, QSize area, const QFont &labelFont, int dotsPerInch)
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
}

VectorCanvas::~VectorCanvas()
{
    finish();
}

void VectorCanvas::SetScale(float left, float top, float right, float bottom)
{
    closeFigure();
    const WorldWindow window{left, top, right, bottom};
    if (isUsable(window))
        m_map = WorldMap(window, m_area);
}

void VectorCanvas::DrawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour)
{
    closeFigure();
    Figure line{.kind = Figure::Line, .colour = colour.value_or(Canvas::foreground)};
    if (x1 == x2 || y1 == y2) {
        const std::optional<QRect> pixels =
            axisLinePixels(m_map.toPixelF(x1, y1), m_map.toPixelF(x2, y2), m_area);
        if (!pixels)
            return;
        line.chains = {{pixels->topLeft(), pixels->bottomRight()}};
    } else {
        const std::optional<PixelSegment> visible =
            visibleSegment({x1, y1}, {x2, y2}, m_map, m_area);
        if (!visible)
            return;
        const auto pixel = [](QPointF p) {
            return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
        };
        line.chains = {{pixel(pixelCentre(visible->from)), pixel(pixelCentre(visible->to))}};
    }
    m_figures.push_back(std::move(line));
}

void VectorCanvas::DrawPoint(float x, float y, std::optional<QRgb> colour)
{
    m_current = m_map.toPixel(x, y);
    if (!m_current || !onArea(*m_current)) {
        // A point off the area breaks the chain: the points on either side do not touch.
        closeChain();
        return;
    }
    const QRgb rgb = colour.value_or(Canvas::foreground);
    if (m_points && m_points->colour != rgb)
        closeFigure();
    if (!m_points)
        m_points = Figure{.kind = Figure::Points, .colour = rgb};
    if (!m_chain.empty()) {
        const QPoint last = m_chain.back();
        if (last == *m_current)
            return;
        if (std::abs(last.x() - m_current->x()) > 1 || std::abs(last.y() - m_current->y()) > 1)
            closeChain();
    }
    m_chain.push_back(*m_current);
}

void VectorCanvas::PrintNumber(int n)
{
    closeFigure();
    if (!m_current)
        return;
    const QString text = numberLabel(n);
    // A label the area cuts off entirely is not drawn, so it is not in the file either: the
    // ink of its digits, after the blank before them, lies off the area.
    const QFontMetricsF metrics(m_font, m_painter.device());
    const QString digits = text.trimmed();
    const double blank = metrics.horizontalAdvance(text.left(text.indexOf(digits)));
    const QRectF ink = metrics.tightBoundingRect(digits).translated(
        QPointF(*m_current) + QPointF(blank, metrics.ascent()));
    if (!ink.intersects(QRectF(QPointF(0, 0), QSizeF(m_area))))
        return;
    m_figures.push_back({.kind = Figure::Label,
                         .colour = Canvas::foreground,
                         .chains = {{*m_current}},
                         .text = text});
}

void VectorCanvas::FillPolygon(std::span<const QPointF> points, QRgb tint)
{
    closeFigure();
    std::vector<QPointF> polygon =
        straightenedPolygon(polygonNearArea(pixelPoints(points, m_map), m_area), 0.05);
    // A figure with no inside (below the axis, of a parabola that stays above it) tints nothing.
    if (polygon.size() < 3)
        return;
    m_figures.push_back(
        {.kind = Figure::Tint, .colour = tintedBackground(tint), .polygon = std::move(polygon)});
}

void VectorCanvas::closeChain()
{
    if (m_chain.empty())
        return;
    m_points->chains.push_back(straightenedChain(m_chain));
    m_chain.clear();
}

void VectorCanvas::closeFigure()
{
    closeChain();
    if (m_points && !m_points->chains.empty())
        m_figures.push_back(std::move(*m_points));
    m_points.reset();
}

void VectorCanvas::finish()
{
    closeFigure();
    if (m_finished)
        return;
    m_finished = true;
    // Each figure only the last time it is drawn: the same pixels in the same colour drawn
    // again cover whatever was drawn over them in between (a tint, beneath all, any time).
    std::vector<bool> drawn(m_figures.size(), true);
    std::unordered_multimap<std::size_t, std::size_t> later;
    for (std::size_t i = m_figures.size(); i-- > 0;) {
        const std::size_t hash = hashOf(m_figures[i]);
        const auto [from, to] = later.equal_range(hash);
        for (auto it = from; it != to; ++it)
            if (m_figures[it->second] == m_figures[i]) {
                drawn[i] = false;
                break;
            }
        if (drawn[i])
            later.emplace(hash, i);
    }

    m_painter.save();
    m_painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(m_area)), Qt::IntersectClip);
    m_painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_area)), QColor(Canvas::background));
    m_painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, m_painter.device());
    // Figures of one colour that follow each other are one path: lines and chains stroked
    // through the pixels' centres, lone pixels filled. The strokes' state is set, not saved
    // and restored: an SVG file would keep what a restore leaves as a group with nothing in it.
    QPainterPath strokes;
    QPainterPath squares;
    QRgb colour = 0;
    const auto drawPaths = [&] {
        if (!strokes.isEmpty()) {
            // Square ends: a line covers its first and last pixel whole.
            m_painter.setPen(QPen(shown(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
            const QTransform transform = m_painter.transform();
            m_painter.translate(0.5, 0.5);
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawPath(strokes);
            m_painter.setTransform(transform);
        }
        if (!squares.isEmpty())
            m_painter.fillPath(squares, shown(colour));
        strokes = QPainterPath();
        squares = QPainterPath();
    };
    // The tints first, the earliest last: on the canvas a tint takes only the background.
    for (std::size_t i = m_figures.size(); i-- > 0;) {
        const Figure &figure = m_figures[i];
        if (!drawn[i] || figure.kind != Figure::Tint)
            continue;
        QPainterPath tinted; // filled by the even-odd rule, as on the canvas
        tinted.addPolygon(QPolygonF(figure.polygon.begin(), figure.polygon.end()));
        m_painter.fillPath(tinted, shown(figure.colour));
    }
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        const Figure &figure = m_figures[i];
        if (!drawn[i] || figure.kind == Figure::Tint)
            continue;
        if (figure.kind == Figure::Label) {
            drawPaths();
            m_painter.setPen(shown(figure.colour));
            m_painter.drawText(
                QPointF(figure.chains.front().front()) + QPointF(0, metrics.ascent()), figure.text);
            continue;
        }
        if (figure.colour != colour)
            drawPaths();
        colour = figure.colour;
        for (const std::vector<QPoint> &chain : figure.chains) {
            if (chain.size() == 1 || (chain.size() == 2 && chain[0] == chain[1])) {
                squares.addRect(QRectF(chain.front(), QSizeF(1, 1)));
                continue;
            }
            strokes.moveTo(chain.front());
            for (std::size_t j = 1; j < chain.size(); ++j)
                strokes.lineTo(chain[j]);
        }
    }
    drawPaths();
    m_painter.restore();
    m_figures.clear();
}

void VectorCanvas::drop()
{
    m_figures.clear();
    m_points.reset();
    m_chain.clear();
    m_finished = true;
}
