// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/programgraph.h"
#include "core/window/controltable.h"
#include "core/window/programinfo.h"

#include <QSize>

#include <span>

/// Everything that sets one program apart, for the one window class and the one start-up
/// to run it: who it is, its window's layout, and the graph its graph command makes of the
/// singles read from its input boxes. The layout table's roles say which text boxes are the
/// inputs (each names the quantity it holds), which one shows the area, and which buttons
/// give the commands.
struct PlotProgram {
    ProgramInfo info;
    /// The size of the window's client area, and its controls in keyboard focus order.
    QSize clientTwips;
    std::span<const ControlSpec> layout;
    /// Makes the graph of the inputs: what it draws over what is already drawn, the same
    /// figure every time, what it shows, its area and that area's worked solution.
    GraphMaker makeGraph = nullptr;
};
