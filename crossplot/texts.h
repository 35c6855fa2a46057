// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crossplot/intersection.h"

#include "core/drawing/worldmap.h"

#include <QString>

/// The intersection program's own texts.
namespace crossplot {

/// What a graph shows, for screen readers: the axes, the parabola, the line and where the
/// two meet, each meeting point either marked on the canvas that map maps onto or said to
/// lie beyond it.
QString graphDescription(float a, float b, float c, float k, float m, const Crossing &crossing,
                         const WorldMap &map);

/// Why the area command shows no area when the curves enclose no figure.
QString noFigureText();

/// Why the area command shows no area when the curves meet beyond the single range.
QString meetingBeyondRangeText(const Crossing &crossing);

} // namespace crossplot
