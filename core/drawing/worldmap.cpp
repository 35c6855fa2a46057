// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/worldmap.h"

#include <algorithm>

namespace {

// From the centre of the first pixel to the centre of the last one; an area of one pixel
// or none takes every point to its first pixel.
double centreSpan(int pixels)
{
    return std::max(pixels - 1, 0);
}

} // namespace

WorldMap::WorldMap(const WorldWindow &window, QSize pixels)
    : m_left(window.left), m_top(window.top),
      m_scaleX(centreSpan(pixels.width()) / (double(window.right) - double(window.left))),
      m_scaleY(centreSpan(pixels.height()) / (double(window.bottom) - double(window.top))),
      m_columns(pixels.width())
{
}
