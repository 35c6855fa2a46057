// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/window/formulawindow.h"

namespace areaplot {

/// The integral window: the parabola's coefficients and two bounds, the graph with the
/// bounds marked, and the definite integral between them.
class Form1 : public FormulaWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void graphCommand();
    void areaCommand();
    // The definite integral of the last graph's parabola between its bounds.
    AreaResult area() const;

    // What the last graph command read; the area command computes from these alone.
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    float m_x0 = 0.0f;
    float m_xn = 0.0f;
};

} // namespace areaplot
