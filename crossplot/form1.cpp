// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "core/drawing/canvas.h"
#include "core/drawing/graph.h"
#include "core/window/messages.h"

#include <cmath>

namespace crossplot {

namespace {

using namespace SharedLayout;

// The window's layout, in twips, in keyboard focus order.
// clang-format off
constexpr ControlSpec controls[] = {
    {ControlSpec::Label, "Label1", {0, 240, 12135, 615},
     parabolaCaption, formulaFont, ControlSpec::Centred},
    placed(boxA, {7800, 240, 735, 495}),
    placed(boxB, {9480, 240, 855, 495}),
    placed(boxC, {11160, 240, 855, 495}),
    graphButton,
    {ControlSpec::Canvas, "Picture1", {3240, 1800, 6615, 6735}, "", {}},
    exitButton,
    {ControlSpec::TextBox, "Text4", {8400, 1080, 735, 495}, "k", boxFont, ControlSpec::Left,
     "коэффициент k", "угловой коэффициент в g(x) = k·x + m"},
    {ControlSpec::TextBox, "Text5", {9960, 1080, 855, 495}, "m", boxFont, ControlSpec::Left,
     "коэффициент m", "свободный член в g(x) = k·x + m"},
    areaButton,
    {ControlSpec::TextBox, "Text6", {10080, 5640, 2175, 855}, "S", resultFont, ControlSpec::Centred,
     "площадь фигуры", "площадь фигуры между параболой f(x) и прямой g(x)"},
    areaCaption,
    {ControlSpec::Label, "Label3", {0, 1080, 12375, 735},
     "График линейной функции: g(x) =          x + ", formulaFont, ControlSpec::Centred},
};
// clang-format on

QString noFigureText()
{
    return QStringLiteral("Прямая и парабола не ограничивают никакой фигуры: "
                          "площадь между ними не определена.");
}

// Why the meeting points of the last graph are beyond the single range.
QString beyondRangeText(float d)
{
    // An infinite d means the discriminant itself overflowed; with a finite d the overflow came
    // later, in dividing by 2·a, so the abscissa is named instead.
    return (std::isfinite(d) ? QStringLiteral("абсцисса точки пересечения по модулю больше %1")
                             : QStringLiteral("дискриминант D больше %1"))
        .arg(largestAcceptedNumber());
}

// What the graph shows of the line and of where it meets the parabola f.
QString meetingDescription(const Parabola &f, float k, float m, const Meeting &meeting, float d)
{
    // The opening sentence shared by every outcome below; each return appends one ending to it.
    const QString line = QStringLiteral("Прямая g(x) = k·x + m, где k = %1, m = %2. ")
                             .arg(describedNumber(k), describedNumber(m));
    switch (meeting.kind) {
    case Meeting::Found:
        // With d = 0 the root is 0 and both abscissas are the same −(b − k)/(2·a), so x1 alone is
        // described. For f = x² and k = 2, m = −1: d = 4 − 4 = 0 and x = 1.
        if (d == 0.0f)
            return line + QStringLiteral("Прямая касается параболы в точке x = %1, отмеченной "
                                         "красной вертикальной линией.")
                              .arg(describedNumber(meeting.x1));
        return line + QStringLiteral("Прямая и парабола пересекаются в точках x1 = %1 и x2 = %2, "
                                     "отмеченных красными вертикальными линиями.")
                          .arg(describedNumber(meeting.x1), describedNumber(meeting.x2));
    case Meeting::OutOfRange:
        return line + QStringLiteral("Прямая и парабола пересекаются, но точки пересечения нельзя "
                                     "вычислить в пределах допустимых чисел: %1.")
                          .arg(beyondRangeText(d));
    case Meeting::None:
        break;
    }
    // None stands for two cases: a negative discriminant, or a = 0, where meetingPoints stops
    // before dividing. Only the first is a true parabola that misses the line.
    if (f.a != 0.0f)
        return line + QStringLiteral("Прямая и парабола не пересекаются.");
    const QString lines = line + QStringLiteral("При a = 0 парабола тоже прямая: ");
    // Equal slopes must be ruled out first, because linesMeetAt returns nullopt for them as well
    // as for an abscissa that overflows.
    if (f.b == k)
        return lines + (f.c == m ? QStringLiteral("две прямые совпадают.")
                                 : QStringLiteral("две прямые параллельны и не пересекаются."));
    if (const std::optional<float> x = linesMeetAt(f.b, f.c, k, m))
        return lines +
               QStringLiteral("прямые пересекаются в одной точке x = %1, отмеченной красной "
                              "вертикальной линией.")
                   .arg(describedNumber(*x));
    // Reached only with b ≠ k and no point returned, so the lines do meet but the quotient (m −
    // c)/(b − k) does not fit a single.
    return lines + QStringLiteral("прямые пересекаются в одной точке, абсцисса которой по "
                                  "модулю больше %1.")
                       .arg(largestAcceptedNumber());
}

} // namespace

Form1::Form1(QWidget *parent) : FormulaWindow(controls, SharedLayout::clientTwips, parent) {}

// Keeps k and m for completeGraph and areaCommand, which read the members and not the text boxes.
// It has to run before completeGraph, or the line would be drawn from the previous values.
void Form1::storeValues(float k, float m)
{
    m_k = k;
    m_m = m;
}

// Adds the meeting marks and the line to the canvas, records what was found for areaCommand, and
// returns the text describing the result.
QString Form1::completeGraph(Canvas &canvas)
{
    const Parabola &f = parabola();
    // Kept in a member because areaCommand needs it later to say which value went beyond the
    // single range.
    m_discriminant = discriminant(f.a, f.b, f.c, m_k, m_m);
    const Meeting meeting = meetingPoints(f.a, f.b, m_k, m_discriminant);
    // Only Found guarantees finite abscissas, so nothing infinite is passed to DrawLine. For a
    // tangent the two marks fall on the same place.
    if (meeting.kind == Meeting::Found) {
        canvas.DrawLine(meeting.x1, -8.0f, meeting.x1, 8.0f, curveColour);
        canvas.DrawLine(meeting.x2, -8.0f, meeting.x2, 8.0f, curveColour);
        m_meeting = meeting;
    } else {
        m_meeting.kind = meeting.kind; // keeps the abscissas of the last figure found
    }
    // With a = 0 the parabola is a straight line: it meets the other once unless they are
    // parallel, and encloses no figure with it.
    if (f.a == 0.0f) {
        // No mark is drawn twice: with a = 0 meetingPoints has returned None, so the lines above
        // were skipped.
        if (const std::optional<float> x = linesMeetAt(f.b, f.c, m_k, m_m))
            canvas.DrawLine(*x, -8.0f, *x, 8.0f, curveColour);
    }
    // The line is traced after the marks and so lies over them. The lambda reads m_k and m_m
    // through this, while the curve is traced.
    TraceCurve(canvas, [this](float x) { return lineAt(m_k, m_m, x); });
    return meetingDescription(f, m_k, m_m, meeting, m_discriminant);
}

// Computes from the stored k, m and meeting, so it neither solves the equation again nor depends
// on the graph being redrawn.
void Form1::areaCommand()
{
    const Parabola &f = parabola();
    switch (m_meeting.kind) {
    case Meeting::Found:
        // A default Meeting is Found with both abscissas 0, which gives the area 0. For f = x² and
        // g = x + 2 the abscissas are −1 and 2 and the area is 4.5.
        showArea(areaBetween(f.a, f.b, f.c, m_k, m_m, m_meeting.x1, m_meeting.x2));
        return;
    case Meeting::None:
        refuseArea(noFigureText());
        return;
    case Meeting::OutOfRange:
        refuseArea(QStringLiteral("Точки пересечения прямой и параболы нельзя вычислить в пределах "
                                  "допустимых чисел: %1. Площадь не вычислена.")
                       .arg(beyondRangeText(m_discriminant)));
        return;
    }
}

} // namespace crossplot
