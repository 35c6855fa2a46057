// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

/// The definite integral of a·x² + b·x + c from x0 to xn, in closed form:
/// ((xn³ − x0³)·a)/3 + ((xn² − x0²)·b)/2 + (xn − x0)·c, in double from the singles.
/// It is signed: swapping the bounds negates it. nullopt when the result is beyond the
/// single range.
std::optional<float> definiteIntegral(float a, float b, float c, float x0, float xn);
