#pragma once

#include "intersection.h"

#include "core/formulawindow.h"

namespace crossplot {

/// The intersection window: a parabola and a line, the graph with their meeting abscissas
/// marked, and the area enclosed between them.
class Form1 : public FormulaWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void graphCommand() override;
    void areaCommand() override;

    // The values of the last graph command; the area is computed from these alone. The
    // meeting abscissas change only when a graph command finds them.
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    float m_k = 0.0f;
    float m_m = 0.0f;
    Meeting m_meeting;
};

} // namespace crossplot
