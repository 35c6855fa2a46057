// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/integral.h"

#include "core/numbers/powers.h"

#include <cmath>

std::optional<float> definiteIntegral(float a, float b, float c, float x0, float xn)
{
    const double p = squared(xn) - squared(x0);
    const double p2 = (p * b) / 2.0;
    const double q = cubed(xn) - cubed(x0);
    const double q3 = (q * a) / 3.0;
    const double s = (q3 + p2) + (double(xn) - double(x0)) * c;
    const float area = static_cast<float>(s);
    if (!std::isfinite(area))
        return std::nullopt;
    return area;
}
