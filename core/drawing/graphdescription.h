// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The words the descriptions of the graphs are made of, which the canvas tells screen
// readers and saved and printed pages say under the graph.

/// A number in a description of the graph: as the result box shows it, without the blank
/// before a positive one.
QString describedNumber(float value);

/// What the canvas tells a screen reader before the first graph.
QString emptyGraphDescription();

/// The start of every graph's description: the axes and the parabola with its coefficients.
QString parabolaDescription(float a, float b, float c);

/// Where a graph's description says a mark lies that the canvas cannot show: beyond the
/// x axis, with its range.
QString beyondGraphDescription();
