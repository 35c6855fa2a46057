#pragma once

#include "core/formulawindow.h"

namespace areaplot {

/// The integral window: the parabola's coefficients and two bounds, the graph with the
/// bounds marked, and the definite integral between them.
class Form1 : public FormulaWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void graphCommand() override;
    void areaCommand() override;

    // The values of the last graph command; the area is computed from these alone.
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    float m_x0 = 0.0f;
    float m_xn = 0.0f;
};

} // namespace areaplot
