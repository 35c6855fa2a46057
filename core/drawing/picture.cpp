// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/picture.h"

#include "core/drawing/picturesession.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

// Screen readers meet the canvas as a picture, not as a plain frame: it keeps the name,
// the description and the focus state that it has as a widget.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1String("Picture") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // Tab and a click give it the focus, for Ctrl+C and the Menu key.
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessibleAsPicture = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(accessibleAsPicture);
    // The tick labels' font; MS Sans Serif's stand-in where it is missing.
    QFont labels(QStringLiteral("MS Sans Serif"));
    labels.setPointSizeF(8.0);
    labels.setBold(false);
    labels.setItalic(false);
    setFont(labels);
}

WorldMap Picture::worldMap() const
{
    // Without a world window, a world point is the centre of the pixel it names.
    const QSize area = areaSize();
    return WorldMap(m_window.value_or(pixelWindow(area)), area);
}

QImage &Picture::imageForDrawing()
{
    fitImage();
    return m_image;
}

void Picture::draw(const KeptDrawing &drawing)
{
    m_drawings.push_back(drawing);
    PictureSession session(*this);
    drawing.draw(session, drawing.inputs);
}

void Picture::replay(Canvas &canvas) const
{
    for (const KeptDrawing &drawing : m_drawings)
        drawing.draw(canvas, drawing.inputs);
}

QImage Picture::shownImage() const
{
    // The drawing area's logical size at the image's ratio, as a drawing session covers it.
    const qreal ratio = m_image.isNull() ? devicePixelRatioF() : m_image.devicePixelRatio();
    if (m_image.isNull()) {
        QImage empty((areaSize() * ratio).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        empty.setDevicePixelRatio(ratio);
        empty.fill(background);
        return empty;
    }
    return m_image.copy(QRect(QPoint(0, 0), (areaSize() * ratio).boundedTo(m_image.size())));
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    // Shift+F10 opens the context menu as the Menu key does, where the frame's centre is.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        const QPoint centre = rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        QApplication::sendEvent(this, &menu);
        return;
    }
    QFrame::keyPressEvent(event);
}

void Picture::fitImage()
{
    // The image only grows: a drawing area that shrinks and grows again finds its pixels.
    const qreal ratio = devicePixelRatioF();
    const qreal oldRatio = m_image.isNull() ? ratio : m_image.devicePixelRatio();
    const QSize logical = areaSize().expandedTo(m_image.size() / oldRatio);
    const QSize wanted = logical * ratio;
    if (m_image.size() == wanted && oldRatio == ratio)
        return;
    QImage image(wanted.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = image;
}

void Picture::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

void Picture::paintEvent(QPaintEvent *event)
{
    fitImage();
    // The keyboard focus shows as the frame in the highlight colour. The style's own focus
    // indicator would be laid over the drawing area and tint everything drawn. Without the
    // focus, the frame's ground is painted under the style's frame lines, which above a
    // scale factor of 1 cover fewer device pixels than the frame is wide.
    const bool focused = hasFocus();
    {
        QPainter painter(this);
        const QColor ground = palette().color(focused ? QPalette::Highlight : backgroundRole());
        for (const QRect &part : QRegion(rect()).subtracted(contentsRect()))
            painter.fillRect(part, ground);
    }
    if (!focused)
        QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), m_image);
}
