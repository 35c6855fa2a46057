#include "worldmap.h"

#include <cmath>

WorldMap::WorldMap(const WorldWindow &window, QSize pixels)
    : m_left(window.left), m_top(window.top),
      m_scaleX(pixels.width() / (double(window.right) - double(window.left))),
      m_scaleY(pixels.height() / (double(window.bottom) - double(window.top))), m_pixels(pixels)
{
}

QPointF WorldMap::toPixelF(double x, double y) const
{
    return {(x - m_left) * m_scaleX, (y - m_top) * m_scaleY};
}

std::optional<QPoint> WorldMap::toPixel(double x, double y) const
{
    const QPointF p = toPixelF(x, y);
    if (!(std::abs(p.x()) < reach && std::abs(p.y()) < reach))
        return std::nullopt; // also catches NaN
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}
