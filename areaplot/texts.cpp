// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/texts.h"

#include "core/drawing/graphdescription.h"
#include "core/text/rangetexts.h"

namespace areaplot {

// Builds the two Russian texts for one graph: the description of the picture and the worked
// solution of the integral. Both work from the plain coefficients and bounds and keep no state
// between calls; number formats and the parabola's own sentence come from shared helpers. The area
// is not computed here: it arrives in steps, and only F at the two bounds is worked out on the
// spot.
QString graphDescription(float a, float b, float c, float x0, float xn, const WorldMap &map)
{
    const QString lower = QStringLiteral("x0 = %1").arg(describedNumber(x0));
    const QString upper = QStringLiteral("xn = %1").arg(describedNumber(xn));
    const bool lowerShown = map.showsAbscissa(x0);
    const bool upperShown = map.showsAbscissa(xn);
    QString bounds;
    // Each bound is tested on its own, since either can be off the canvas. With a map showing −5
    // to 5, x0 = −1 and xn = 7 take the middle branch: %1 becomes the visible x0, %2 the hidden
    // xn.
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

Solution integralSolution(float a, float b, float c, float x0, float xn, const IntegralSteps &steps)
{
    Solution solution;
    solution.addLine(QStringLiteral("f(x) = a·x² + b·x + c = ") +
                     signedSum({{a, QStringLiteral("·x²")}, {b, QStringLiteral("·x")}, {c, {}}}));
    // The bounds stay in the order given, even when x0 is greater than xn, because the signed area
    // depends on it.
    solution.addIntegralLine(QStringLiteral("S = "), solutionNumber(x0), solutionNumber(xn),
                             QStringLiteral("f(x) dx"));
    solution.addLine(QStringLiteral("F(x) = a·x³/3 + b·x²/2 + c·x = ") +
                     signedSum({{a, QStringLiteral("·x³/3")},
                                {b, QStringLiteral("·x²/2")},
                                {c, QStringLiteral("·x")}}));
    solution.addLine(QStringLiteral("F(xn) = F(%1) = %2")
                         .arg(solutionNumber(xn), solutionNumber(antiderivativeAt(a, b, c, xn))));
    solution.addLine(QStringLiteral("F(x0) = F(%1) = %2")
                         .arg(solutionNumber(x0), solutionNumber(antiderivativeAt(a, b, c, x0))));
    solution.addLine(QStringLiteral("S = F(xn) − F(x0) = a·(xn³ − x0³)/3 + b·(xn² − x0²)/2 + "
                                    "c·(xn − x0)"));
    // The sum uses the terms in steps, not the difference of the two F values above, so it agrees
    // with the result box to the last digit of rounding. For x² from −1 to 2, F gives 8/3 and
    // −1/3, and the cubic term is (8 + 1)/3 = 3.
    solution.addLine(
        areaSumLine(steps.cubicTerm, steps.quadraticTerm, steps.linearTerm, steps.area, steps.sum));
    // Graph::area() refuses with this same text, so the solution and the warning agree.
    if (!steps.area)
        solution.addLine(areaOverflowText());
    return solution;
}

} // namespace areaplot
