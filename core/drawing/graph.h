// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"

#include <functional>

/// A function of the sample abscissa, computed in double precision.
using Curve = std::function<double(float)>;

/// Fixes the world window at x −5 … 5, y 8 … −8 and draws both axes across the window,
/// with the integer ticks labelled, in the foreground colour.
void DrawGrid(Canvas &canvas);

/// Plots f across the window as single red points, the abscissa stepping from −5 by 0.001
/// in single precision: 10,001 samples, the last near 4.99964. Each ordinate is rounded to
/// a single; a sample whose ordinate is beyond the single range lies far outside the window
/// and is skipped.
void TraceCurve(Canvas &canvas, const Curve &f);

/// The parabola a·x² + b·x + c, evaluated as ((a·x)·x + b·x) + c in double.
double parabolaAt(float a, float b, float c, float x);

/// The line k·x + m, evaluated in double.
double lineAt(float k, float m, float x);

/// The colour of curves and of the vertical marker lines.
inline constexpr QRgb curveColour = 0xffff0000;
