// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/worldmap.h"

#include <functional>
#include <span>

/// A function of the sample abscissa, computed in double precision.
using Curve = std::function<double(float)>;

/// Fixes the world window at x −5 … 5, y 8 … −8, as the grid sets it.
void SetGridWindow(Canvas &canvas);

/// The world window SetGridWindow fixes.
WorldWindow GridWindow();

/// The abscissas TraceCurve plots a curve at, in order: the 10,001 singles from −5 in steps
/// of 0.001 accumulated in single precision.
std::span<const float> SampleAbscissas();

/// Fixes the world window as SetGridWindow does and draws both axes across the window,
/// with the integer ticks labelled, in the foreground colour.
void DrawGrid(Canvas &canvas);

/// Plots f across the window as single red points, the abscissa stepping from −5 by 0.001
/// in single precision: 10,001 samples, the last near 4.99964. Each ordinate is rounded to
/// a single; a sample whose ordinate is beyond the single range lies far outside the window
/// and is skipped.
void TraceCurve(Canvas &canvas, const Curve &f);

/// Tints the figure between the curves upper and lower from x = from to x = to (in either
/// order), cut to the window's abscissas: its edges run through the points TraceCurve would
/// plot of each curve at the samples between the two abscissas, and through each curve's
/// points at those abscissas themselves. Ordinates are rounded to singles, and a point whose
/// ordinate is beyond the single range is left out, as TraceCurve does.
void FillBetween(Canvas &canvas, const Curve &upper, const Curve &lower, float from, float to,
                 QRgb tint);

/// The parabola a·x² + b·x + c, evaluated as ((a·x)·x + b·x) + c in double.
double parabolaAt(float a, float b, float c, float x);

/// The line k·x + m, evaluated in double.
double lineAt(float k, float m, float x);

/// The colour of curves and of the vertical marker lines.
inline constexpr QRgb curveColour = 0xffff0000;

/// The translucent tints of a shaded figure: where it lies above the x axis, or between
/// two curves, and where it lies below the axis.
inline constexpr QRgb figureTint = qRgba(64, 128, 255, 90);
inline constexpr QRgb belowAxisTint = qRgba(255, 140, 0, 90);
