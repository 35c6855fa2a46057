// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/graph.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr float left = -5.0f;
constexpr float right = 5.0f;
constexpr float top = 8.0f;
constexpr float bottom = -8.0f;
// 0.001 rounded to single precision (bits 3A83126F).
constexpr float step = 0x1.0624dep-10f;

} // namespace

void DrawGrid(Canvas &canvas)
{
    canvas.SetScale(left, top, right, bottom);
    canvas.DrawLine(left, 0.0f, right, 0.0f);
    for (std::int16_t i = -5; i <= 5; ++i) {
        canvas.DrawPoint(i, 0.0f);
        canvas.PrintNumber(i);
    }
    canvas.DrawLine(0.0f, bottom, 0.0f, top);
    for (std::int16_t i = -8; i <= 8; ++i) {
        canvas.DrawPoint(0.0f, i);
        canvas.PrintNumber(i);
    }
}

void TraceCurve(Canvas &canvas, const Curve &f)
{
    // The abscissa is accumulated in single precision: that is what makes 10,001 samples.
    for (float x = left; x <= right; x = x + step) {
        const float y = static_cast<float>(f(x));
        if (std::isfinite(y))
            canvas.DrawPoint(x, y, curveColour);
    }
}

double parabolaAt(float a, float b, float c, float x)
{
    return ((double(a) * x) * x + double(b) * x) + c;
}

double lineAt(float k, float m, float x)
{
    return double(k) * x + m;
}
