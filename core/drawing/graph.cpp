// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float left = -5.0f;
constexpr float right = 5.0f;
constexpr float top = 8.0f;
constexpr float bottom = -8.0f;
// 0.001 rounded to single precision (bits 3A83126F).
constexpr float step = 0x1.0624dep-10f;

// Calls sample(x) for each abscissa a curve is plotted at. The abscissa is accumulated in
// single precision: that is what makes 10,001 samples.
template <typename Sample> void forEachSample(Sample &&sample)
{
    for (float x = left; x <= right; x = x + step)
        sample(x);
}

} // namespace

void SetGridWindow(Canvas &canvas)
{
    canvas.SetScale(left, top, right, bottom);
}

WorldWindow GridWindow()
{
    return {left, top, right, bottom};
}

std::span<const float> SampleAbscissas()
{
    static const std::vector<float> samples = [] {
        std::vector<float> all;
        forEachSample([&all](float x) { all.push_back(x); });
        return all;
    }();
    return samples;
}

void DrawGrid(Canvas &canvas)
{
    SetGridWindow(canvas);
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
    forEachSample([&](float x) {
        const float y = static_cast<float>(f(x));
        if (std::isfinite(y))
            canvas.DrawPoint(x, y, curveColour);
    });
}

void FillBetween(Canvas &canvas, const Curve &upper, const Curve &lower, float from, float to,
                 QRgb tint)
{
    // A figure that reaches beyond the window reaches a sample beyond its edges, so that the
    // edges' own pixels lie inside it.
    const float low = std::max(std::min(from, to), left - step);
    const float high = std::min(std::max(from, to), right + step);
    if (!(low <= high))
        return; // both abscissas beyond the same side of the window
    std::vector<QPointF> outline;
    std::vector<QPointF> lowerEdge;
    // A run of samples at one height, as along the axis, is kept as its first and its last:
    // the samples between lie on the edge that joins those two, and would only cost each
    // canvas work.
    const auto add = [](std::vector<QPointF> &edge, const Curve &f, float x) {
        const float y = static_cast<float>(f(x));
        if (!std::isfinite(y))
            return;
        const std::size_t count = edge.size();
        if (count >= 2 && edge[count - 1].y() == y && edge[count - 2].y() == y)
            edge.back().setX(x);
        else
            edge.emplace_back(x, y);
    };
    add(outline, upper, low);
    add(lowerEdge, lower, low);
    forEachSample([&](float x) {
        if (x > low && x < high) {
            add(outline, upper, x);
            add(lowerEdge, lower, x);
        }
    });
    add(outline, upper, high);
    add(lowerEdge, lower, high);
    // Along the upper curve, then back along the lower one.
    outline.insert(outline.end(), lowerEdge.rbegin(), lowerEdge.rend());
    canvas.FillPolygon(outline, tint);
}

double parabolaAt(float a, float b, float c, float x)
{
    return ((double(a) * x) * x + double(b) * x) + c;
}

double lineAt(float k, float m, float x)
{
    return double(k) * x + m;
}
