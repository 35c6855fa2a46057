// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "areaplot/integral.h"

#include "core/drawing/worldmap.h"
#include "core/text/solution.h"

#include <QString>

/// The integral program's own texts.
namespace areaplot {

/// What a graph shows, for screen readers: the axes, the parabola and its two bounds, each
/// either marked on the canvas that map maps onto or said to lie beyond it.
QString graphDescription(float a, float b, float c, float x0, float xn, const WorldMap &map);

/// The worked solution of the integral of a·x² + b·x + c from x0 to xn, step by step with
/// the values the area command computes: the function, the integral, the antiderivative F
/// and its values at the bounds, then S = F(xn) − F(x0) by its three terms, ending in the
/// number the result box shows, or in the warning's words where the area is beyond the
/// single range. steps are the integral's, as integralSteps takes them.
Solution integralSolution(float a, float b, float c, float x0, float xn,
                          const IntegralSteps &steps);

} // namespace areaplot
