// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/intersection.h"

#include "core/numbers/powers.h"

#include <cmath>

// Solves a·x² + (b − k)·x + (c − m) = 0 in double and rounds the discriminant and abscissas to
// singles, where an infinity marks a value out of range. findCrossing feeds the discriminant to
// meetingPoints and turns to linesMeetAt when a is 0. The abscissas of a Found meeting are then
// the bounds for areaBetween and areaSteps.
double linearCoefficient(float b, float k)
{
    return double(b) - double(k);
}

double freeCoefficient(float c, float m)
{
    return double(c) - double(m);
}

float discriminant(float a, float b, float c, float k, float m)
{
    const double d = squared(linearCoefficient(b, k)) - freeCoefficient(c, m) * (double(a) * 4);
    return static_cast<float>(d);
}

Meeting meetingPoints(float a, float b, float k, float d)
{
    // The negated comparison sends a NaN discriminant to None too.
    if (a == 0.0f || !(d >= 0.0f))
        return {Meeting::None};
    // Taken from the rounded d, so d = 0 gives two equal abscissas.
    const double s = std::sqrt(double(d));
    const double twiceA = double(a) + double(a);
    const float x1 = static_cast<float>((-linearCoefficient(b, k) - s) / twiceA);
    const float x2 = static_cast<float>((-linearCoefficient(b, k) + s) / twiceA);
    // An infinite d makes both abscissas infinite and ends here.
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return {Meeting::OutOfRange, x1, x2, s};
    return {Meeting::Found, x1, x2, s};
}

std::optional<float> linesMeetAt(float b, float c, float k, float m)
{
    if (b == k)
        return std::nullopt;
    const float x = static_cast<float>((double(m) - double(c)) / (double(b) - double(k)));
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

Crossing findCrossing(float a, float b, float c, float k, float m)
{
    Crossing crossing;
    crossing.d = discriminant(a, b, c, k, m);
    crossing.meeting = meetingPoints(a, b, k, crossing.d);
    if (a == 0.0f)
        crossing.linesMeetAt = linesMeetAt(b, c, k, m);
    return crossing;
}

std::optional<float> areaBetween(float a, float b, float c, float k, float m, float x1, float x2)
{
    return areaSteps(a, b, c, k, m, x1, x2).area;
}

AreaSteps areaSteps(float a, float b, float c, float k, float m, float x1, float x2)
{
    AreaSteps steps;
    // For x² and x + 2 from −1 to 2, the terms are −3, 1.5 and 6, the sum 4.5.
    const double p = squared(x2) - squared(x1);
    steps.quadraticTerm = (p * (double(k) - double(b))) / 2.0;
    const double q = cubed(x2) - cubed(x1);
    steps.cubicTerm = (q * -double(a)) / 3.0;
    steps.linearTerm = (double(m) - double(c)) * (double(x2) - double(x1));
    steps.sum = (steps.cubicTerm + steps.quadraticTerm) + steps.linearTerm;
    const float area = static_cast<float>(steps.sum);
    if (std::isfinite(area))
        steps.area = area;
    return steps;
}
