// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integral.h"

#include <cmath>

std::optional<float> definiteIntegral(float a, float b, float c, float x0, float xn)
{
    const double p = std::pow(double(xn), 2.0) - std::pow(double(x0), 2.0);
    const double p2 = (p * b) / 2.0;
    const double q = std::pow(double(xn), 3.0) - std::pow(double(x0), 3.0);
    const double q3 = (q * a) / 3.0;
    const double s = (q3 + p2) + (double(xn) - double(x0)) * c;
    const float area = static_cast<float>(s);
    if (!std::isfinite(area))
        return std::nullopt;
    return area;
}
