// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphinputs.h"
#include "core/document/graphreading.h"
#include "core/drawing/figure.h"
#include "core/drawing/worldmap.h"
#include "core/text/solution.h"

#include <QString>

#include <cmath>
#include <memory>
#include <optional>

/// What an area command finds for the graph it computes from: the area, or why it shows
/// none.
struct AreaResult {
    /// The area; nullopt when there is none to show.
    std::optional<float> area = std::nullopt;
    /// Why there is no area, in the words of the warning that says so.
    QString refusal = {};

    /// The area as the result box shows it: only when it is a finite single.
    std::optional<float> shown() const
    {
        return area && std::isfinite(*area) ? area : std::nullopt;
    }
};

/// One program's graph of one set of inputs, worked out when the graph command reads them:
/// what it draws, what it shows, its area and the solution of that area. A program computes
/// what its routines share (where the curves meet, say) once, when the graph is made.
class ProgramGraph : public Figure {
public:
    /// What the graph shows, for screen readers, on the canvas that map maps onto.
    virtual QString description(const WorldMap &map) const = 0;

    /// The area of the figure the graph encloses, or why there is none.
    virtual AreaResult area() const = 0;

    /// The worked solution of that area, with the values the area command computes, ending
    /// in the number the result box shows or in the words of the warning that refuses it.
    virtual Solution solution() const = 0;

    /// Its curves and notable points, for reading values off the graph; a graph that offers
    /// none is only shown.
    virtual GraphReading reading() const { return {}; }
};

/// Makes a program's graph of the inputs read from its boxes.
using GraphMaker = std::shared_ptr<const ProgramGraph> (*)(const GraphInputs &inputs);
