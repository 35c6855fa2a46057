// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "integral.h"

#include "core/drawing/canvas.h"
#include "core/drawing/graph.h"
#include "core/window/messages.h"

namespace areaplot {

namespace {

using namespace SharedLayout;

// The window's layout, in twips, in keyboard focus order.
// clang-format off
constexpr ControlSpec controls[] = {
    {ControlSpec::Label, "Label1", {3240, 120, 6615, 1095},
     parabolaCaption, formulaFont, ControlSpec::Centred},
    placed(boxA, {5400, 600, 735, 495}),
    placed(boxB, {7200, 600, 855, 495}),
    placed(boxC, {8760, 600, 855, 495}),
    graphButton,
    {ControlSpec::Canvas, "Picture1", {3240, 1560, 6615, 6735}, "", {}},
    exitButton,
    {ControlSpec::Label, "Label5", {360, 5160, 615, 375}, "Х0", {"Cambria", 15.75, true}, ControlSpec::Centred},
    {ControlSpec::Label, "Label6", {360, 5880, 615, 495}, "xn", {"Cambria", 18, true}, ControlSpec::Centred},
    {ControlSpec::TextBox, "Text4", {1320, 5160, 855, 495}, "x0", boxFont, ControlSpec::Left,
     "нижняя граница x0", "нижняя граница интегрирования"},
    {ControlSpec::TextBox, "Text5", {1320, 5880, 855, 495}, "xn", boxFont, ControlSpec::Left,
     "верхняя граница xn", "верхняя граница интегрирования"},
    areaButton,
    {ControlSpec::Label, "Label7", {0, 4320, 3135, 375}, "Границы интегрирования",
     {"MS Sans Serif", 12, false, true}, ControlSpec::Centred},
    {ControlSpec::TextBox, "Text6", {10080, 5640, 2175, 855}, "S", resultFont, ControlSpec::Centred,
     "площадь фигуры", "определённый интеграл f(x) от x0 до xn"},
    areaCaption,
};
// clang-format on

} // namespace

// The control table has static storage, so it stays valid for as long as the window lives, whether
// or not the base class keeps a reference to it.
Form1::Form1(QWidget *parent) : FormulaWindow(controls, SharedLayout::clientTwips, parent) {}

// Keeps the bounds that both completeGraph and areaCommand read, so the marks and the area use the
// same pair. The bounds aren't put in order: with x0 above xn the integral comes out with the
// opposite sign.
void Form1::storeValues(float x0, float xn)
{
    m_x0 = x0;
    m_xn = xn;
}

// Marks the stored bounds on the canvas and returns the sentence that describes them, so
// storeValues has to run first.
QString Form1::completeGraph(Canvas &canvas)
{
    // The ends at y = -8 and 8 don't depend on the parabola. When x0 equals xn, the two lines
    // coincide.
    canvas.DrawLine(m_x0, -8.0f, m_x0, 8.0f, curveColour);
    canvas.DrawLine(m_xn, -8.0f, m_xn, 8.0f, curveColour);
    return QStringLiteral("Красные вертикальные линии отмечают границы интегрирования "
                          "x0 = %1 и xn = %2.")
        .arg(describedNumber(m_x0), describedNumber(m_xn));
}

// Combines the coefficients from parabola() with the stored bounds. A result beyond the single
// range reaches showArea as nullopt, not as a number.
void Form1::areaCommand()
{
    const Parabola &f = parabola();
    showArea(definiteIntegral(f.a, f.b, f.c, m_x0, m_xn));
}

} // namespace areaplot
