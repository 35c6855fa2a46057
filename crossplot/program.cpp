// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/program.h"

#include "crossplot/intersection.h"
#include "crossplot/programidentity.h"
#include "crossplot/texts.h"

#include "core/drawing/graph.h"
#include "core/numbers/parabolapoints.h"
#include "core/text/rangetexts.h"

#include <memory>
#include <optional>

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
    {.name = "Text1", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "a",
     .place = {.left = 7800, .top = 240, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент a",
     .accessibleDescription = "коэффициент при x в квадрате в f(x) = a·x² + b·x + c"},
    {.name = "Text2", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "b",
     .place = {.left = 9480, .top = 240, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент b",
     .accessibleDescription = "коэффициент при x в f(x) = a·x² + b·x + c"},
    {.name = "Text3", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "c",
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
    {.name = "Text4", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "k",
     .place = {.left = 8400, .top = 1080, .width = 735, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент k",
     .accessibleDescription = "угловой коэффициент в g(x) = k·x + m"},
    {.name = "Text5", .kind = ControlSpec::TextBox, .role = ControlSpec::Input, .quantity = "m",
     .place = {.left = 9960, .top = 1080, .width = 855, .height = 495},
     .font = {.family = "Arial", .points = 14.25},
     .accessibleName = "коэффициент m",
     .accessibleDescription = "свободный член в g(x) = k·x + m"},
    {.name = "Command4", .kind = ControlSpec::Button, .role = ControlSpec::AreaCommand, .caption = "Вычислить площадь",
     .place = {.left = 5520, .top = 8760, .width = 2535, .height = 975},
     .font = {.family = "Candara", .points = 15.75, .bold = true}},
    {.name = "Text6", .kind = ControlSpec::TextBox, .role = ControlSpec::Result, .quantity = "S",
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

// The singles a graph command reads, by the quantities of their boxes.
struct Inputs {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float k = 0.0f;
    float m = 0.0f;
};

Inputs unpack(const GraphInputs &inputs)
{
    return {.a = inputs.value(u"a"),
            .b = inputs.value(u"b"),
            .c = inputs.value(u"c"),
            .k = inputs.value(u"k"),
            .m = inputs.value(u"m")};
}

// The graph of the parabola a·x² + b·x + c and the line k·x + m. Where they meet, and the
// steps of the area between the meeting points, are worked out once, when it is made.
class Graph final : public ProgramGraph {
public:
    explicit Graph(const Inputs &inputs)
        : m_in(inputs), m_crossing(findCrossing(m_in.a, m_in.b, m_in.c, m_in.k, m_in.m))
    {
        const Meeting &meeting = m_crossing.meeting;
        if (meeting.kind == Meeting::Found)
            m_steps = areaSteps(m_in.a, m_in.b, m_in.c, m_in.k, m_in.m, meeting.x1, meeting.x2);
    }

    // The parabola, red vertical lines where the line meets it, and the line, over what is
    // already drawn.
    void draw(Canvas &canvas) const override
    {
        const Inputs in = m_in;
        const Crossing &crossing = m_crossing;
        DrawGrid(canvas);
        TraceCurve(canvas, [&](float x) { return parabolaAt(in.a, in.b, in.c, x); });
        if (crossing.meeting.kind == Meeting::Found) {
            canvas.DrawLine(crossing.meeting.x1, -8.0f, crossing.meeting.x1, 8.0f, curveColour);
            canvas.DrawLine(crossing.meeting.x2, -8.0f, crossing.meeting.x2, 8.0f, curveColour);
        }
        // With a = 0 the parabola is a straight line, which meets the other once unless
        // the two are parallel, and encloses no figure with it.
        if (crossing.linesMeetAt)
            canvas.DrawLine(*crossing.linesMeetAt, -8.0f, *crossing.linesMeetAt, 8.0f, curveColour);
        TraceCurve(canvas, [&](float x) { return lineAt(in.k, in.m, x); });
    }

    // The figure between the parabola and the line from one meeting abscissa to the other;
    // nothing where they do not meet twice.
    void shade(Canvas &canvas) const override
    {
        const Inputs in = m_in;
        const Meeting &meeting = m_crossing.meeting;
        if (meeting.kind != Meeting::Found)
            return;
        SetGridWindow(canvas);
        FillBetween(
            canvas, [&](float x) { return parabolaAt(in.a, in.b, in.c, x); },
            [&](float x) { return lineAt(in.k, in.m, x); }, meeting.x1, meeting.x2, figureTint);
    }

    QString description(const WorldMap &map) const override
    {
        return graphDescription(m_in.a, m_in.b, m_in.c, m_in.k, m_in.m, m_crossing, map);
    }

    // The area enclosed between the parabola and the line, or why there is none.
    AreaResult area() const override
    {
        switch (m_crossing.meeting.kind) {
        case Meeting::Found:
            if (m_steps->area)
                return {.area = m_steps->area};
            return {.refusal = areaOverflowText()};
        case Meeting::None:
            return {.refusal = noFigureText()};
        case Meeting::OutOfRange:
            return {.refusal = meetingBeyondRangeText(m_crossing)};
        }
        return {};
    }

    Solution solution() const override
    {
        return areaSolution(m_in.a, m_in.b, m_in.c, m_in.k, m_in.m, m_crossing, m_steps);
    }

    // The parabola f and the line g: where they meet, as the graph marks it, and the
    // parabola's roots and vertex.
    GraphReading reading() const override
    {
        const Inputs in = m_in;
        const auto f = [in](float x) { return parabolaAt(in.a, in.b, in.c, x); };
        const auto g = [in](float x) { return lineAt(in.k, in.m, x); };
        GraphReading reading{.curves = {{QStringLiteral("f"), f}, {QStringLiteral("g"), g}}};
        constexpr unsigned bothCurves = 0b11;
        const auto meetsAt = [&](float x) {
            reading.add({x, static_cast<float>(g(x))}, PointKind::Meeting, bothCurves);
        };
        if (m_crossing.meeting.kind == Meeting::Found) {
            meetsAt(m_crossing.meeting.x1);
            meetsAt(m_crossing.meeting.x2);
        }
        if (m_crossing.linesMeetAt)
            meetsAt(*m_crossing.linesMeetAt);
        for (const CurvePoint &root : parabolaRoots(in.a, in.b, in.c))
            reading.add(root, PointKind::Root);
        if (const std::optional<CurvePoint> vertex = parabolaVertex(in.a, in.b, in.c))
            reading.add(*vertex, PointKind::Vertex);
        return reading;
    }

private:
    Inputs m_in;
    Crossing m_crossing;
    // The area's steps, where the curves meet twice within the single range.
    std::optional<AreaSteps> m_steps;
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

} // namespace crossplot
