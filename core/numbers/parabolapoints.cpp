// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbers/parabolapoints.h"

#include "core/numbers/powers.h"

#include <cmath>

std::vector<CurvePoint> parabolaRoots(float a, float b, float c)
{
    std::vector<CurvePoint> roots;
    const auto add = [&roots](double x) {
        const float root = static_cast<float>(x);
        if (std::isfinite(root))
            roots.push_back({root, 0.0f});
    };
    if (a == 0.0f) {
        if (b != 0.0f)
            add(-double(c) / double(b));
        return roots;
    }
    const double d = squared(double(b)) - (double(a) * 4) * double(c);
    if (!(d >= 0.0) || !std::isfinite(d))
        return roots;
    // The root further from zero comes from -b and the square root of the same sign, which
    // add without cancelling; the other from the product of the roots, c/a, so that a small
    // root beside a large one keeps its digits (x² + 10000x + 0.01: -1e-06, not -9.999994e-07).
    const double s = std::sqrt(d);
    const double q = -(double(b) + (b < 0.0f ? -s : s)) / 2;
    if (q == 0.0) {
        add(0.0); // b = 0 and c = 0: the double root 0
        return roots;
    }
    add(q / double(a));
    if (d > 0.0)
        add(double(c) / q);
    if (roots.size() == 2 && roots[1].x < roots[0].x)
        std::swap(roots[0], roots[1]);
    if (roots.size() == 2 && roots[1].x == roots[0].x)
        roots.pop_back();
    return roots;
}

std::optional<CurvePoint> parabolaVertex(float a, float b, float c)
{
    if (a == 0.0f)
        return std::nullopt;
    const float x = static_cast<float>(-double(b) / (double(a) + double(a)));
    // -D/(4a), D = b² - 4ac: b² and 4ac are exact in double, so only their difference and
    // the quotient round, where c - b²/(4a) would cancel near a vertex on the axis.
    const double d = squared(double(b)) - (double(a) * 4) * double(c);
    const float y = static_cast<float>(-d / (double(a) * 4));
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return CurvePoint{x, y};
}
