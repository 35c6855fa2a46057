// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integral.h"

#include <cmath>

namespace {

// Powers of a single in double. The square of a single is exact in double and its cube is
// rounded once: what a correctly rounded power function gives. The C library's pow is not
// correctly rounded for every cube and differs between the code paths it picks for
// processors with and without fused multiply-add.
double squared(float x)
{
    return double(x) * x;
}

double cubed(float x)
{
    return (double(x) * x) * x;
}

} // namespace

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
