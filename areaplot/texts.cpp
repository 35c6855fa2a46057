// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/texts.h"

#include "core/drawing/graphdescription.h"

namespace areaplot {

QString graphDescription(float a, float b, float c, float x0, float xn, const WorldMap &map)
{
    const QString lower = QStringLiteral("x0 = %1").arg(describedNumber(x0));
    const QString upper = QStringLiteral("xn = %1").arg(describedNumber(xn));
    const bool lowerShown = map.showsAbscissa(x0);
    const bool upperShown = map.showsAbscissa(xn);
    QString bounds;
    if (lowerShown && upperShown)
        bounds = QStringLiteral("Красные вертикальные линии отмечают границы интегрирования "
                                "%1 и %2.")
                     .arg(lower, upper);
    else if (lowerShown || upperShown)
        bounds = QStringLiteral("Красная вертикальная линия отмечает границу интегрирования "
                                "%1, а граница %2 лежит %3.")
                     .arg(lowerShown ? lower : upper, lowerShown ? upper : lower,
                          beyondGraphDescription());
    else
        bounds = QStringLiteral("Границы интегрирования %1 и %2 лежат %3.")
                     .arg(lower, upper, beyondGraphDescription());
    return parabolaDescription(a, b, c) + QLatin1Char(' ') + bounds;
}

} // namespace areaplot
