// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"
#include "core/startup/programinfo.h"

#include <QString>

/// The integral program's own texts.
namespace areaplot {

inline constexpr ProgramInfo program{
    .command = "areaplot",
    .desktopId = "org.calculusplots.areaplot",
    .name = "Площадь под параболой",
    .summaryEnglish = "Plot a parabola and compute its definite integral between two bounds.",
    .summaryRussian = "Построить параболу и вычислить определённый интеграл между двумя "
                      "границами.",
};

/// What a graph shows, for screen readers: the axes, the parabola and its two bounds, each
/// either marked on the canvas that map maps onto or said to lie beyond it.
QString graphDescription(float a, float b, float c, float x0, float xn, const WorldMap &map);

} // namespace areaplot
