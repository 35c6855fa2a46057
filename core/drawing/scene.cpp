// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/scene.h"

#include "core/drawing/picturesession.h"

#include <QPainter>

Scene::Scene()
{
    // The tick labels' font; MS Sans Serif's stand-in where it is missing.
    m_labelFont = QFont(QStringLiteral("MS Sans Serif"));
    m_labelFont.setPointSizeF(8.0);
    m_labelFont.setBold(false);
    m_labelFont.setItalic(false);
}

void Scene::setArea(QSize area, qreal devicePixelRatio)
{
    m_area = area;
    m_ratio = devicePixelRatio;
    fitImage();
}

int Scene::labelDotsPerInch() const
{
    return m_image.isNull() ? QImage(1, 1, QImage::Format_RGB32).logicalDpiY()
                            : m_image.logicalDpiY();
}

WorldMap Scene::worldMap() const
{
    // Without a world window, a world point is the centre of the pixel it names.
    return WorldMap(m_window.value_or(pixelWindow(m_area)), m_area);
}

void Scene::draw(const KeptDrawing &drawing)
{
    m_drawings.push_back(drawing);
    PictureSession session = this->session();
    drawing.draw(session, drawing.inputs);
}

void Scene::replay(Canvas &canvas) const
{
    for (const KeptDrawing &drawing : m_drawings)
        drawing.draw(canvas, drawing.inputs);
}

QImage Scene::shownImage() const
{
    // The drawing area's logical size at the image's ratio, as a drawing session covers it.
    const qreal ratio = m_image.isNull() ? m_ratio : m_image.devicePixelRatio();
    if (m_image.isNull()) {
        QImage empty((m_area * ratio).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        empty.setDevicePixelRatio(ratio);
        empty.fill(Canvas::background);
        return empty;
    }
    return m_image.copy(QRect(QPoint(0, 0), (m_area * ratio).boundedTo(m_image.size())));
}

PictureSession Scene::session()
{
    fitImage();
    return PictureSession(m_image, m_area, m_labelFont, m_window);
}

void Scene::fitImage()
{
    const qreal oldRatio = m_image.isNull() ? m_ratio : m_image.devicePixelRatio();
    const QSize logical = m_area.expandedTo(m_image.size() / oldRatio);
    const QSize wanted = logical * m_ratio;
    if (m_image.size() == wanted && oldRatio == m_ratio)
        return;
    QImage image(wanted.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Canvas::background);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = image;
}
