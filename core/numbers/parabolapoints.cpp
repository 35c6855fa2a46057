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
    const double s = std::sqrt(d);
    const double twiceA = double(a) + double(a);
    add((-double(b) - s) / twiceA);
    if (d > 0.0)
        add((-double(b) + s) / twiceA);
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
    const float y = static_cast<float>(double(c) - squared(double(b)) / (double(a) * 4));
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return CurvePoint{x, y};
}
