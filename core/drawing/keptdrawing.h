// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"

#include <vector>

/// The singles a graph command read from a window's input boxes, in the order of its
/// layout table.
using GraphInputs = std::vector<float>;

/// One graph command's drawing, kept as what it was drawn from: the routine and the singles
/// it read. The routine draws the same figure into any canvas, every time.
struct KeptDrawing {
    void (*draw)(Canvas &canvas, const GraphInputs &inputs) = nullptr;
    GraphInputs inputs;
};
