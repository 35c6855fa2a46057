// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include "fonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

// Keeps a drawing in an off-screen image and copies it into a sunken frame on each paint. Resizing
// and painting both go through fitImage, which makes the image cover the drawing area at the
// screen's pixel ratio. worldMap ties world coordinates to that same area.
Picture::Picture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::TabFocus);
    setFont(makeFont({"MS Sans Serif", 8.0}));
}

WorldMap Picture::worldMap() const
{
    // Without a world window, a world point is the centre of the pixel it names.
    const QSize area = areaSize();
    // A 300-pixel width gives the window 0 to 299; the lower bound of 1 keeps its span above zero
    // for an area one pixel wide or empty.
    const WorldWindow pixels{0.0f, 0.0f, float(std::max(area.width() - 1, 1)),
                             float(std::max(area.height() - 1, 1))};
    return WorldMap(m_window.value_or(pixels), area);
}

void Picture::fitImage()
{
    // The image only grows: a drawing area that shrinks and grows again finds its pixels.
    const qreal ratio = devicePixelRatioF();
    const qreal oldRatio = m_image.isNull() ? ratio : m_image.devicePixelRatio();
    // Sizes are compared in logical pixels, so a ratio going from 1 to 2 turns a 300-pixel width
    // into 600 and the old drawing is scaled up to match.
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
    // The pixel ratio can change without a resize, as when the window moves to another screen.
    fitImage();
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The image may be larger than the area after shrinking and would otherwise cover the frame.
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), m_image);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentsRect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
