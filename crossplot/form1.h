// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "intersection.h"

#include "core/window/formulawindow.h"

namespace crossplot {

/// The intersection window: a parabola and a line, the graph with their meeting abscissas
/// marked, and the area enclosed between them.
class Form1 : public FormulaWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void storeValues(float k, float m) override;
    QString completeGraph(Canvas &canvas) override;
    void areaCommand() override;

    // The line of the last graph command, and where it met the parabola: the meeting
    // abscissas change only when a graph command finds them.
    float m_k = 0.0f;
    float m_m = 0.0f;
    float m_discriminant = 0.0f;
    Meeting m_meeting;
};

} // namespace crossplot
