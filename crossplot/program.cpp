// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/program.h"

#include "crossplot/intersection.h"
#include "crossplot/programidentity.h"
#include "crossplot/texts.h"

#include "core/drawing/graph.h"

/// The intersection program: a parabola and a line, the graph with their meeting abscissas
/// marked, and the area enclosed between them.
namespace crossplot {

namespace {

constexpr QSize clientTwips{12360, 10305};

// The window's layout, in keyboard focus order.
// clang-format off
constexpr ControlSpec controls[] = {
    {.name = "Label1", .kind = ControlSpec::Label,
     .caption = "График квадратичной функции: f(x)=          x^2 +            x +",
     .place = {.left = 0, .top = 240, .width = 12135, .height = 615},
     .font = {.family = "Candara", .points = 20.25, .bold = true, .italic = true},
     .alignment = ControlSpec::Centred},
    {.name = "Text1", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "a",
     .place = {.left = 7800, .top = 240, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент a",
     .accessibleDescription = "коэффициент при x в квадрате в f(x) = a·x² + b·x + c"},
    {.name = "Text2", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "b",
     .place = {.left = 9480, .top = 240, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент b",
     .accessibleDescription = "коэффициент при x в f(x) = a·x² + b·x + c"},
    {.name = "Text3", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "c",
     .place = {.left = 11160, .top = 240, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент c",
     .accessibleDescription = "свободный член в f(x) = a·x² + b·x + c"},
    {.name = "Command1", .kind = ControlSpec::Button, .role = ControlSpec::GraphCommand, .caption = "Построить график",
     .place = {.left = 2040, .top = 8760, .width = 2055, .height = 975},
     .font = {.family = "Candara", .points = 14.25, .bold = true}},
    {.name = "Picture1", .kind = ControlSpec::Canvas,
     .place = {.left = 3240, .top = 1800, .width = 6615, .height = 6735}},
    {.name = "Command3", .kind = ControlSpec::Button, .role = ControlSpec::ExitCommand, .caption = "ВЫХОД",
     .place = {.left = 9360, .top = 8760, .width = 2055, .height = 975},
     .font = {.family = "Candara", .points = 14.25, .bold = true}},
    {.name = "Text4", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "k",
     .place = {.left = 8400, .top = 1080, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент k",
     .accessibleDescription = "угловой коэффициент в g(x) = k·x + m"},
    {.name = "Text5", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .caption = "m",
     .place = {.left = 9960, .top = 1080, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент m",
     .accessibleDescription = "свободный член в g(x) = k·x + m"},
    {.name = "Command4", .kind = ControlSpec::Button, .role = ControlSpec::AreaCommand, .caption = "Вычислить площадь",
     .place = {.left = 5520, .top = 8760, .width = 2535, .height = 975},
     .font = {.family = "Candara", .points = 15.75, .bold = true}},
    {.name = "Text6", .kind = ControlSpec::TextBox, .role = ControlSpec::Result, .caption = "S",
     .place = {.left = 10080, .top = 5640, .width = 2175, .height = 855},
     .font = {.family = "MS Sans Serif", .points = 12, .bold = true},
     .alignment = ControlSpec::Centred,
     .accessibleName = "площадь фигуры",
     .accessibleDescription = "площадь фигуры между параболой f(x) и прямой g(x)"},
    {.name = "Label2", .kind = ControlSpec::Label, .caption = "Площадь фигуры",
     .place = {.left = 10080, .top = 4320, .width = 1935, .height = 855},
     .font = {.family = "Cambria", .points = 12, .bold = true, .italic = true},
     .alignment = ControlSpec::Centred},
    {.name = "Label3", .kind = ControlSpec::Label,
     .caption = "График линейной функции: g(x) =          x + ",
     .place = {.left = 0, .top = 1080, .width = 12375, .height = 735},
     .font = {.family = "Candara", .points = 20.25, .bold = true, .italic = true},
     .alignment = ControlSpec::Centred},
};
// clang-format on

// The graph as the graph command draws it from the stored singles a, b, c, k and m: the
// parabola, red vertical lines where the line meets it, and the line, over what is already
// drawn.
void drawGraph(Canvas &canvas, const GraphInputs &inputs)
{
    // Named copies rather than structured bindings, which the browser build's compiler does
    // not let a lambda capture.
    const float a = inputs[0], b = inputs[1], c = inputs[2], k = inputs[3], m = inputs[4];
    DrawGrid(canvas);
    TraceCurve(canvas, [&](float x) { return parabolaAt(a, b, c, x); });
    const Crossing crossing = findCrossing(a, b, c, k, m);
    if (crossing.meeting.kind == Meeting::Found) {
        canvas.DrawLine(crossing.meeting.x1, -8.0f, crossing.meeting.x1, 8.0f, curveColour);
        canvas.DrawLine(crossing.meeting.x2, -8.0f, crossing.meeting.x2, 8.0f, curveColour);
    }
    // With a = 0 the parabola is a straight line, which meets the other once unless the
    // two are parallel, and encloses no figure with it.
    if (crossing.linesMeetAt)
        canvas.DrawLine(*crossing.linesMeetAt, -8.0f, *crossing.linesMeetAt, 8.0f, curveColour);
    TraceCurve(canvas, [&](float x) { return lineAt(k, m, x); });
}

// The figure between the parabola and the line from one meeting abscissa to the other;
// nothing where they do not meet twice.
void shadeFigure(Canvas &canvas, const GraphInputs &inputs)
{
    const float a = inputs[0], b = inputs[1], c = inputs[2], k = inputs[3], m = inputs[4];
    const Crossing crossing = findCrossing(a, b, c, k, m);
    if (crossing.meeting.kind != Meeting::Found)
        return;
    SetGridWindow(canvas);
    FillBetween(
        canvas, [&](float x) { return parabolaAt(a, b, c, x); },
        [&](float x) { return lineAt(k, m, x); }, crossing.meeting.x1, crossing.meeting.x2,
        figureTint);
}

// What a graph of the singles a, b, c, k and m shows, for screen readers.
QString describeGraph(const GraphInputs &inputs, const WorldMap &map)
{
    const float a = inputs[0], b = inputs[1], c = inputs[2], k = inputs[3], m = inputs[4];
    return graphDescription(a, b, c, k, m, findCrossing(a, b, c, k, m), map);
}

// The area enclosed between the graph's parabola and line, or why there is none.
AreaResult area(const GraphInputs &inputs)
{
    const float a = inputs[0], b = inputs[1], c = inputs[2], k = inputs[3], m = inputs[4];
    const Crossing crossing = findCrossing(a, b, c, k, m);
    switch (crossing.meeting.kind) {
    case Meeting::Found:
        return {.area = areaBetween(a, b, c, k, m, crossing.meeting.x1, crossing.meeting.x2)};
    case Meeting::None:
        return {.refusal = noFigureText()};
    case Meeting::OutOfRange:
        return {.refusal = meetingBeyondRangeText(crossing)};
    }
    return {};
}

// The worked solution of that area.
Solution solution(const GraphInputs &inputs)
{
    return areaSolution(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]);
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

} // namespace crossplot
