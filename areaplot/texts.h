// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"

#include <QString>

/// The integral program's own texts.
namespace areaplot {

/// What a graph shows, for screen readers: the axes, the parabola and its two bounds, each
/// either marked on the canvas that map maps onto or said to lie beyond it.
QString graphDescription(float a, float b, float c, float x0, float xn, const WorldMap &map);

} // namespace areaplot
