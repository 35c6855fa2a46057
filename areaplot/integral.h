// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

/// The definite integral of a·x² + b·x + c from x0 to xn, in closed form:
/// ((xn³ − x0³)·a)/3 + ((xn² − x0²)·b)/2 + (xn − x0)·c, in double from the singles.
/// It is signed: swapping the bounds negates it. nullopt when the result is beyond the
/// single range.
std::optional<float> definiteIntegral(float a, float b, float c, float x0, float xn);

/// The steps of that integral as definiteIntegral takes them, for the worked solution:
/// its three terms in double, their sum, and the sum rounded to a single.
struct IntegralSteps {
    double cubicTerm = 0.0;     ///< ((xn³ − x0³)·a)/3
    double quadraticTerm = 0.0; ///< ((xn² − x0²)·b)/2
    double linearTerm = 0.0;    ///< (xn − x0)·c
    double sum = 0.0;           ///< (cubicTerm + quadraticTerm) + linearTerm
    /// The sum as a single; nullopt when it is beyond the single range.
    std::optional<float> area;
};
IntegralSteps integralSteps(float a, float b, float c, float x0, float xn);

/// The antiderivative F(x) = a·x³/3 + b·x²/2 + c·x at x, in double from the singles, its
/// terms taken as the integral's are: ((x³·a)/3 + (x²·b)/2) + x·c.
double antiderivativeAt(float a, float b, float c, float x);
