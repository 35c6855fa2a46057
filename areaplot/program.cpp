// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/program.h"

#include "areaplot/integral.h"
#include "areaplot/programidentity.h"
#include "areaplot/texts.h"

#include "core/drawing/graph.h"

#include <algorithm>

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
    {.name = "Text1", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "a",
     .place = {.left = 5400, .top = 600, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент a",
     .accessibleDescription = "коэффициент при x в квадрате в f(x) = a·x² + b·x + c"},
    {.name = "Text2", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "b",
     .place = {.left = 7200, .top = 600, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент b",
     .accessibleDescription = "коэффициент при x в f(x) = a·x² + b·x + c"},
    {.name = "Text3", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "c",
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
    {.name = "Text4", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "x0",
     .place = {.left = 1320, .top = 5160, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "нижняя граница x0",
     .accessibleDescription = "нижняя граница интегрирования"},
    {.name = "Text5", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "xn",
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
    {.name = "Text6", .kind = ControlSpec::TextBox, .role = ControlSpec::Result, .caption = "S",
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

// The graph as the graph command draws it from the stored singles a, b, c, x0 and xn: the
// parabola and red vertical lines at both bounds, over what is already drawn.
void drawGraph(Canvas &canvas, const GraphInputs &inputs)
{
    // Named copies rather than structured bindings, which the browser build's compiler does
    // not let a lambda capture.
    const float a = inputs[0], b = inputs[1], c = inputs[2], x0 = inputs[3], xn = inputs[4];
    DrawGrid(canvas);
    TraceCurve(canvas, [&](float x) { return parabolaAt(a, b, c, x); });
    canvas.DrawLine(x0, -8.0f, x0, 8.0f, curveColour);
    canvas.DrawLine(xn, -8.0f, xn, 8.0f, curveColour);
}

// The figure between the parabola and the x axis from x0 to xn, tinted where the parabola
// lies above the axis and, in another tint, where it lies below: the integral counts the
// two with opposite signs.
void shadeFigure(Canvas &canvas, const GraphInputs &inputs)
{
    const float a = inputs[0], b = inputs[1], c = inputs[2], x0 = inputs[3], xn = inputs[4];
    const auto f = [=](float x) { return parabolaAt(a, b, c, x); };
    const Curve axis = [](float) { return 0.0; };
    SetGridWindow(canvas);
    FillBetween(
        canvas, [&](float x) { return std::max(f(x), 0.0); }, axis, x0, xn, figureTint);
    FillBetween(
        canvas, axis, [&](float x) { return std::min(f(x), 0.0); }, x0, xn, belowAxisTint);
}

// What a graph of the singles a, b, c, x0 and xn shows, for screen readers.
QString describeGraph(const GraphInputs &inputs, const WorldMap &map)
{
    return graphDescription(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], map);
}

// The definite integral of the graph's parabola between its bounds.
AreaResult area(const GraphInputs &inputs)
{
    return {.area = definiteIntegral(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4])};
}

// The worked solution of that area.
Solution solution(const GraphInputs &inputs)
{
    return integralSolution(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]);
}

} // namespace

const PlotProgram &description()
{
    static const PlotProgram program{
        .info = identity,
        .clientTwips = clientTwips,
        .layout = controls,
        .drawGraph = drawGraph,
        .describeGraph = describeGraph,
        .area = area,
        .solution = solution,
        .shadeFigure = shadeFigure,
    };
    return program;
}

} // namespace areaplot
