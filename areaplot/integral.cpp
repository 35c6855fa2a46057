// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/integral.h"

#include "core/numbers/powers.h"

#include <cmath>

std::optional<float> definiteIntegral(float a, float b, float c, float x0, float xn)
{
    return integralSteps(a, b, c, x0, xn).area;
}

IntegralSteps integralSteps(float a, float b, float c, float x0, float xn)
{
    IntegralSteps steps;
    // For a = 1, b = 0, c = 0 from -1 to 2, p is 4 - 1 = 3 and q is 8 + 1 = 9, so the sum is 9/3 =
    // 3.
    const double p = squared(xn) - squared(x0);
    steps.quadraticTerm = (p * b) / 2.0;
    const double q = cubed(xn) - cubed(x0);
    steps.cubicTerm = (q * a) / 3.0;
    steps.linearTerm = (double(xn) - double(x0)) * c;
    steps.sum = (steps.cubicTerm + steps.quadraticTerm) + steps.linearTerm;
    const float area = static_cast<float>(steps.sum);
    // Neither an infinity nor a NaN passes this test: area then stays nullopt, while sum still
    // holds the double.
    if (std::isfinite(area))
        steps.area = area;
    return steps;
}

double antiderivativeAt(float a, float b, float c, float x)
{
    return ((cubed(x) * a) / 3.0 + (squared(x) * b) / 2.0) + double(x) * c;
}
