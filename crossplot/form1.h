// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "crossplot/intersection.h"

#include "core/window/formulawindow.h"

namespace crossplot {

/// The intersection window: a parabola and a line, the graph with their meeting abscissas
/// marked, and the area enclosed between them.
class Form1 : public FormulaWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void graphCommand();
    void areaCommand();
    // The area enclosed between the last graph's parabola and line, or why there is none.
    AreaResult area() const;

    // What the last graph command read and found; the area command computes from these
    // alone.
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    float m_k = 0.0f;
    float m_m = 0.0f;
    Crossing m_crossing;
};

} // namespace crossplot
