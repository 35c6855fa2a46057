// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"

/// What one graph command drew, as it can draw it again into any canvas: the graph itself,
/// and the tint of the figure whose area its area command computes. Both draw the same
/// picture every time, so that the screen, a saved drawing and a printed page agree.
class Figure {
public:
    virtual ~Figure() = default;

    /// Draws the graph over what canvas already holds.
    virtual void draw(Canvas &canvas) const = 0;

    /// Tints the figure in the graph's world window, for drawing beneath the graph.
    virtual void shade(Canvas &canvas) const = 0;
};
