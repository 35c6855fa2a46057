// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worldmap.h"

// Keeps the window's left and top as origin and the pixels per world unit, negative where top
// exceeds bottom.
WorldMap::WorldMap(const WorldWindow &window, QSize pixels)
    : m_left(window.left), m_top(window.top),
      m_scaleX(pixels.width() / (double(window.right) - double(window.left))),
      m_scaleY(pixels.height() / (double(window.bottom) - double(window.top)))
{
}
