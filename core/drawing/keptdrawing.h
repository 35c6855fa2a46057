// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/figure.h"

#include <memory>

/// One graph as the picture keeps it: the figure it draws, shared with whatever else keeps
/// the graph, and whether the area command has shaded its figure beneath it.
struct KeptDrawing {
    std::shared_ptr<const Figure> figure;
    bool shaded = false;

    /// Draws the shading, if any, and the graph over it into canvas.
    void drawInto(Canvas &canvas) const
    {
        if (shaded)
            figure->shade(canvas);
        figure->draw(canvas);
    }
};
