// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crossplot/intersection.h"

#include "core/drawing/worldmap.h"
#include "core/text/solution.h"

#include <QString>

#include <optional>

/// The intersection program's own texts.
namespace crossplot {

/// What a graph shows, for screen readers: the axes, the parabola, the line and where the
/// two meet, each meeting point either marked on the canvas that map maps onto or said to
/// lie beyond it.
QString graphDescription(float a, float b, float c, float k, float m, const Crossing &crossing,
                         const WorldMap &map);

/// The worked solution of the area between the parabola a·x² + b·x + c and the line
/// k·x + m, step by step with the values the graph and area commands compute: the two
/// functions, the equation of their meeting points, its discriminant and roots, then the
/// integral of g(x) − f(x) between them by the three terms of its antiderivative, ending in
/// the number the result box shows. Where the area is refused it ends in the warning's
/// words: no roots (D < 0), a straight parabola (a = 0), a value beyond the single range.
/// crossing is where the curves meet, as findCrossing finds it, and steps the area's steps
/// between the meeting points, as areaSteps takes them, where they meet twice.
Solution areaSolution(float a, float b, float c, float k, float m, const Crossing &crossing,
                      const std::optional<AreaSteps> &steps);

/// Why the area command shows no area when the curves enclose no figure.
QString noFigureText();

/// Why the area command shows no area when the curves meet beyond the single range.
QString meetingBeyondRangeText(const Crossing &crossing);

} // namespace crossplot
