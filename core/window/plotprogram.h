// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/keptdrawing.h"
#include "core/drawing/worldmap.h"
#include "core/text/solution.h"
#include "core/window/controltable.h"
#include "core/window/programinfo.h"

#include <QSize>
#include <QString>

#include <optional>
#include <span>

/// What an area command finds for the graph it computes from: the area, or why it shows
/// none.
struct AreaResult {
    /// The area; nullopt, or not finite, when it is beyond the single range.
    std::optional<float> area = std::nullopt;
    /// Why there is no area, when that is not the single range.
    QString refusal = {};
};

/// Everything that sets one program apart, for the one window class and the one start-up
/// to run it: who it is, its window's layout, and what its graph and area commands do with
/// the singles read from its input boxes. The layout table's roles say which text boxes
/// are the inputs (their order in the table is the order of the singles), which one shows
/// the area, and which buttons give the commands.
struct PlotProgram {
    ProgramInfo info;
    /// The size of the window's client area, and its controls in keyboard focus order.
    QSize clientTwips;
    std::span<const ControlSpec> layout;
    /// Draws one graph from the inputs over what is already drawn; it is kept and drawn
    /// again for saved and printed pictures, so it draws the same figure every time.
    void (*drawGraph)(Canvas &canvas, const GraphInputs &inputs) = nullptr;
    /// What that graph shows, for screen readers, on the canvas that map maps onto.
    QString (*describeGraph)(const GraphInputs &inputs, const WorldMap &map) = nullptr;
    /// The area of the figure that graph encloses, or why there is none.
    AreaResult (*area)(const GraphInputs &inputs) = nullptr;
    /// The worked solution of that area, with the values the area command computes, ending
    /// in the number the result box shows or in the words of the warning that refuses it.
    Solution (*solution)(const GraphInputs &inputs) = nullptr;
    /// Tints that figure in the graph's world window, for drawing beneath the graph: called
    /// only for inputs whose area is shown.
    void (*shadeFigure)(Canvas &canvas, const GraphInputs &inputs) = nullptr;
};
