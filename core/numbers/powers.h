// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfloat>

// Every double operation is rounded to double as it is written, never kept wider.
static_assert(FLT_EVAL_METHOD == 0,
              "floating-point expressions must be evaluated in their own type");

// Powers taken in double, each rounded once: what a correctly rounded power function gives.
// The C library's pow is not correctly rounded for every cube, and it takes other code paths
// on processors with and without fused multiply-add, so it is not used.

/// The square of a double, rounded once; exact for a single.
inline double squared(double x)
{
    return x * x;
}

/// The cube of a single, rounded once: its square is exact in double.
inline double cubed(float x)
{
    return (double(x) * x) * x;
}
