// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"

#include <vector>

/// The singles a graph command read from a window's input boxes, in the order of its
/// layout table.
using GraphInputs = std::vector<float>;

/// One graph command's drawing, kept as what it was drawn from: the routine and the singles
/// it read, and the routine that shades its figure beneath it, once the area command has
/// shaded it. The routines draw the same figure into any canvas, every time.
struct KeptDrawing {
    void (*draw)(Canvas &canvas, const GraphInputs &inputs) = nullptr;
    GraphInputs inputs;
    /// Tints the figure whose area the graph's area command computes; nullptr while the
    /// graph is not shaded.
    void (*shade)(Canvas &canvas, const GraphInputs &inputs) = nullptr;

    /// Draws the shading, if any, and the graph over it into canvas.
    void drawInto(Canvas &canvas) const
    {
        if (shade)
            shade(canvas, inputs);
        draw(canvas, inputs);
    }
};
