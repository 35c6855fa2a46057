// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's readout and marker: what the pointer and the keyboard's trace read off the
// last graph, painted over the picture and told to screen readers.

#include "core/window/picture.h"

#include "core/drawing/graph.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The marker's colour: a blue that stands apart from the red curves and the black axes.
constexpr QRgb markerColour = 0xff0050c8;
// The marker's ring, in logical pixels: its radius, and the reach of what it paints.
constexpr double markerRadius = 5.0;
constexpr int markerReach = 8;
// How far from the pointer or the marker the readout stands, across and down.
constexpr QPoint readoutOffset(14, 18);

} // namespace

QString Picture::readoutText() const
{
    return m_place ? m_place->text : QString();
}

GraphReader Picture::reader() const
{
    const GraphRecord *last = m_document ? m_document->lastRecord() : nullptr;
    return GraphReader(last ? &last->reading : nullptr, GridWindow(), areaSize());
}

QRect Picture::markerRect(QPoint pixel) const
{
    const QPoint centre = contentsRect().topLeft() + pixel;
    return QRect(centre - QPoint(markerReach, markerReach),
                 QSize(2 * markerReach + 1, 2 * markerReach + 1));
}

void Picture::showReadout(const ReadoutPlace &place, QPoint anchor)
{
    if (m_place && m_place->marker)
        update(markerRect(*m_place->marker));
    m_place = place;
    if (place.marker)
        update(markerRect(*place.marker));
    m_readout->setText(place.text);
    m_readout->adjustSize();
    // Beside the anchor, below and to the right, or on the other side where the drawing
    // area ends.
    const QRect area = contentsRect();
    QPoint at = anchor + readoutOffset;
    if (at.x() + m_readout->width() > area.right())
        at.setX(anchor.x() - readoutOffset.x() - m_readout->width());
    if (at.y() + m_readout->height() > area.bottom())
        at.setY(anchor.y() - readoutOffset.y() - m_readout->height());
    at.setX(
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_readout->width())));
    at.setY(
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - m_readout->height())));
    m_readout->move(at);
    m_readout->show();
}

void Picture::hideReadout()
{
    if (m_place && m_place->marker)
        update(markerRect(*m_place->marker));
    m_place.reset();
    m_readout->hide();
}

void Picture::announce()
{
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit announced(m_tracing ? readoutText() : accessibleDescription());
}

void Picture::readAgain()
{
    const GraphReader reader = this->reader();
    if (m_tracing && reader.curveCount() == 0) {
        m_tracing = false;
        hideReadout();
        announce();
    }
    if (m_pointer) {
        showReadout(reader.atPointer(*m_pointer), contentsRect().topLeft() + *m_pointer);
        return;
    }
    if (m_tracing) {
        const ReadoutPlace place = reader.atColumn(m_traceCurve, m_traceColumn);
        const QPoint pixel = place.marker.value_or(QPoint(place.column, areaSize().height() / 2));
        showReadout(place, contentsRect().topLeft() + pixel);
        announce();
        return;
    }
    hideReadout();
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    if (m_putAwayAt == event->position().toPoint())
        return;
    m_putAwayAt.reset();
    const QPoint pixel = event->position().toPoint() - contentsRect().topLeft();
    if (!QRect(QPoint(0, 0), areaSize()).contains(pixel)) {
        leaveEvent(event);
        return;
    }
    m_pointer = pixel;
    showReadout(reader().atPointer(pixel), event->position().toPoint());
}

void Picture::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    if (!m_pointer)
        return;
    m_pointer.reset();
    // The keyboard's trace shows again where it was.
    readAgain();
}

void Picture::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    if (!m_tracing)
        return;
    m_tracing = false;
    if (!m_pointer)
        hideReadout();
}

bool Picture::traceKey(int key, bool shifted)
{
    const GraphReader reader = this->reader();
    const int columns = reader.columns();
    if (key == Qt::Key_Escape) {
        if (!m_tracing && !m_place)
            return false;
        const bool announced = m_tracing;
        m_tracing = false;
        hideReadout();
        if (announced)
            announce();
        return true;
    }
    const bool switching = key == Qt::Key_Up || key == Qt::Key_Down;
    if (switching && reader.curveCount() < 2)
        return false;
    if (reader.curveCount() == 0) {
        m_tracing = true;
        showReadout({.text = GraphReader::nothingToTrace()}, contentsRect().center());
        announce();
        return true;
    }
    if (!m_tracing) {
        // The trace starts where the pointer's marker is, else in the middle of the grid.
        if (m_place && m_place->curve) {
            m_traceCurve = *m_place->curve;
            m_traceColumn = m_place->column;
        } else {
            m_traceCurve = 0;
            m_traceColumn = (columns - 1) / 2;
        }
    }
    const bool starting = !m_tracing;
    m_tracing = true;
    m_traceCurve = std::clamp(m_traceCurve, 0, reader.curveCount() - 1);
    const int step = shifted ? 10 : 1;
    std::optional<ReadoutPlace> place;
    switch (key) {
    case Qt::Key_Left:
        if (!starting)
            m_traceColumn -= step;
        break;
    case Qt::Key_Right:
        if (!starting)
            m_traceColumn += step;
        break;
    case Qt::Key_Home:
        m_traceColumn = 0;
        break;
    case Qt::Key_End:
        m_traceColumn = columns - 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool forward = key == Qt::Key_PageDown;
        const int from = starting ? (forward ? -1 : columns) : m_traceColumn;
        place = reader.nextPoint(m_traceCurve, from, forward);
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_traceCurve = (m_traceCurve + 1) % reader.curveCount();
        break;
    }
    m_traceColumn = std::clamp(m_traceColumn, 0, std::max(columns - 1, 0));
    if (!place)
        place = reader.atColumn(m_traceCurve, m_traceColumn);
    m_traceColumn = place->column;
    // The trace's readout stands beside its marker, or at its column where the curve runs
    // beyond the drawing area; the pointer's readout gives way to it.
    m_pointer.reset();
    const QPoint pixel = place->marker.value_or(QPoint(place->column, areaSize().height() / 2));
    showReadout(*place, contentsRect().topLeft() + pixel);
    announce();
    return true;
}

void Picture::paintMarker(QPainter &painter, QPoint pixel) const
{
    // The marker covers the device pixels the curve's pixel covers, as the drawing session
    // painted them, with a ring around it.
    const qreal ratio = devicePixelRatioF();
    QRect device;
    if (m_document && !m_document->scene().image().isNull())
        device = m_document->scene().devicePixels().of(pixel);
    else
        device = DevicePixels(areaSize(), areaSize() * ratio, ratio).of(pixel);
    if (device.isEmpty())
        return;
    painter.save();
    painter.translate(contentsRect().topLeft());
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.fillRect(device, QColor::fromRgb(markerColour));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(markerColour), 1.5 * ratio));
    painter.setBrush(Qt::NoBrush);
    const QRectF centre(device);
    painter.drawEllipse(centre.center(), markerRadius * ratio, markerRadius * ratio);
    painter.restore();
}
