// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/program.h"

#include "areaplot/integral.h"
#include "areaplot/programidentity.h"
#include "areaplot/texts.h"

#include "core/drawing/graph.h"
#include "core/numbers/parabolapoints.h"
#include "core/text/rangetexts.h"

#include <algorithm>
#include <memory>

/// The integral program: the parabola's coefficients and two bounds, the graph with the
/// bounds marked, and the definite integral between them.
namespace areaplot {

namespace {

constexpr QSize clientTwips{12360, 10305};

// The window's layout, in keyboard focus order.
// clang-format off
constexpr ControlSpec controls[] = {
    {.name = "Label1", .kind = ControlSpec::Label,
     // The formula starts a line of its own, whatever the font's metrics.
     .caption = "График квадратичной функции:\nf(x)=          x^2 +            x +",
     .place = {.left = 3240, .top = 120, .width = 6615, .height = 1095},
     .font = {.family = "Candara", .points = 20.25, .bold = true, .italic = true},
     .alignment = ControlSpec::Centred},
    {.name = "Text1", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "a",
     .place = {.left = 5400, .top = 600, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент a",
     .accessibleDescription = "коэффициент при x в квадрате в f(x) = a·x² + b·x + c"},
    {.name = "Text2", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "b",
     .place = {.left = 7200, .top = 600, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент b",
     .accessibleDescription = "коэффициент при x в f(x) = a·x² + b·x + c"},
    {.name = "Text3", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "c",
     .place = {.left = 8760, .top = 600, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент c",
     .accessibleDescription = "свободный член в f(x) = a·x² + b·x + c"},
    {.name = "Command1", .kind = ControlSpec::Button, .role = ControlSpec::GraphCommand, .caption = "Построить график",
     .place = {.left = 2040, .top = 8760, .width = 2055, .height = 975},
     .font = {.family = "Candara", .points = 14.25, .bold = true}},
    {.name = "Picture1", .kind = ControlSpec::Canvas,
     .place = {.left = 3240, .top = 1560, .width = 6615, .height = 6735}},
    {.name = "Command3", .kind = ControlSpec::Button, .role = ControlSpec::ExitCommand, .caption = "ВЫХОД",
     .place = {.left = 9360, .top = 8760, .width = 2055, .height = 975},
     .font = {.family = "Candara", .points = 14.25, .bold = true}},
    {.name = "Label5", .kind = ControlSpec::Label, .caption = "Х0", // Cyrillic Ha, then zero
     .place = {.left = 360, .top = 5160, .width = 615, .height = 375},
     .font = {.family = "Cambria", .points = 15.75, .bold = true},
     .alignment = ControlSpec::Centred},
    {.name = "Label6", .kind = ControlSpec::Label, .caption = "xn",
     .place = {.left = 360, .top = 5880, .width = 615, .height = 495},
     .font = {.family = "Cambria", .points = 18, .bold = true},
     .alignment = ControlSpec::Centred},
    {.name = "Text4", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "x0",
     .place = {.left = 1320, .top = 5160, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "нижняя граница x0",
     .accessibleDescription = "нижняя граница интегрирования"},
    {.name = "Text5", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "xn",
     .place = {.left = 1320, .top = 5880, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "верхняя граница xn",
     .accessibleDescription = "верхняя граница интегрирования"},
    {.name = "Command4", .kind = ControlSpec::Button, .role = ControlSpec::AreaCommand, .caption = "Вычислить площадь",
     .place = {.left = 5520, .top = 8760, .width = 2535, .height = 975},
     .font = {.family = "Candara", .points = 15.75, .bold = true}},
    {.name = "Label7", .kind = ControlSpec::Label, .caption = "Границы интегрирования",
     .place = {.left = 0, .top = 4320, .width = 3135, .height = 375},
     .font = {.family = "MS Sans Serif", .points = 12, .italic = true},
     .alignment = ControlSpec::Centred},
    {.name = "Text6", .kind = ControlSpec::TextBox, .role = ControlSpec::Result, .quantity = "S",
     .place = {.left = 10080, .top = 5640, .width = 2175, .height = 855},
     .font = {.family = "MS Sans Serif", .points = 12, .bold = true},
     .alignment = ControlSpec::Centred,
     .accessibleName = "площадь фигуры",
     .accessibleDescription = "определённый интеграл f(x) от x0 до xn"},
    {.name = "Label2", .kind = ControlSpec::Label, .caption = "Площадь фигуры",
     .place = {.left = 10080, .top = 4320, .width = 1935, .height = 855},
     .font = {.family = "Cambria", .points = 12, .bold = true, .italic = true},
     .alignment = ControlSpec::Centred},
};
// clang-format on

// The singles a graph command reads, by the quantities of their boxes.
struct Inputs {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float x0 = 0.0f;
    float xn = 0.0f;
};

Inputs unpack(const GraphInputs &inputs)
{
    return {.a = inputs.value(u"a"),
            .b = inputs.value(u"b"),
            .c = inputs.value(u"c"),
            .x0 = inputs.value(u"x0"),
            .xn = inputs.value(u"xn")};
}

// The graph of the parabola a·x² + b·x + c with the bounds x0 and xn.
class Graph final : public ProgramGraph {
public:
    explicit Graph(const Inputs &inputs) : m_in(inputs) {}

    // The parabola and red vertical lines at both bounds, over what is already drawn.
    void draw(Canvas &canvas) const override
    {
        const Inputs in = m_in;
        DrawGrid(canvas);
        TraceCurve(canvas, [&](float x) { return parabolaAt(in.a, in.b, in.c, x); });
        canvas.DrawLine(in.x0, -8.0f, in.x0, 8.0f, curveColour);
        canvas.DrawLine(in.xn, -8.0f, in.xn, 8.0f, curveColour);
    }

    // The figure between the parabola and the x axis from x0 to xn, tinted where the
    // parabola lies above the axis and, in another tint, where it lies below: the integral
    // counts the two with opposite signs.
    void shade(Canvas &canvas) const override
    {
        const Inputs in = m_in;
        const auto f = [=](float x) { return parabolaAt(in.a, in.b, in.c, x); };
        const Curve axis = [](float) { return 0.0; };
        SetGridWindow(canvas);
        FillBetween(
            canvas, [&](float x) { return std::max(f(x), 0.0); }, axis, in.x0, in.xn, figureTint);
        FillBetween(
            canvas, axis, [&](float x) { return std::min(f(x), 0.0); }, in.x0, in.xn,
            belowAxisTint);
    }

    QString description(const WorldMap &map) const override
    {
        return graphDescription(m_in.a, m_in.b, m_in.c, m_in.x0, m_in.xn, map);
    }

    // The definite integral of the parabola between the bounds.
    AreaResult area() const override
    {
        const std::optional<float> area = m_steps.area;
        return area ? AreaResult{.area = area} : AreaResult{.refusal = areaOverflowText()};
    }

    Solution solution() const override
    {
        return integralSolution(m_in.a, m_in.b, m_in.c, m_in.x0, m_in.xn, m_steps);
    }

    // The parabola, with its roots, its vertex, where it crosses the y axis and its points
    // at the bounds.
    GraphReading reading() const override
    {
        const Inputs in = m_in;
        const auto f = [in](float x) { return parabolaAt(in.a, in.b, in.c, x); };
        GraphReading reading{.curves = {{QStringLiteral("f"), f}}};
        for (const CurvePoint &root : parabolaRoots(in.a, in.b, in.c))
            reading.add(root, PointKind::Root);
        if (const std::optional<CurvePoint> vertex = parabolaVertex(in.a, in.b, in.c))
            reading.add(*vertex, PointKind::Vertex);
        reading.add({0.0f, in.c}, PointKind::YAxis);
        reading.add({in.x0, static_cast<float>(f(in.x0))}, PointKind::LowerBound);
        reading.add({in.xn, static_cast<float>(f(in.xn))}, PointKind::UpperBound);
        return reading;
    }

private:
    Inputs m_in;
    IntegralSteps m_steps = integralSteps(m_in.a, m_in.b, m_in.c, m_in.x0, m_in.xn);
};

std::shared_ptr<const ProgramGraph> makeGraph(const GraphInputs &inputs)
{
    return std::make_shared<const Graph>(unpack(inputs));
}

} // namespace

const PlotProgram &description()
{
    static const PlotProgram program{
        .info = identity,
        .clientTwips = clientTwips,
        .layout = controls,
        .makeGraph = makeGraph,
    };
    return program;
}

} // namespace areaplot
