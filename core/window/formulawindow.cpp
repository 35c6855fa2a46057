// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the window from its program's description, and its own commands: the graph,
// the area and the exit.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/exporttexts.h"
#include "core/numbers/numbertext.h"
#include "core/window/inputwarnings.h"
#include "core/window/messagebox.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

FormulaWindow::FormulaWindow(const PlotProgram &program, QWidget *parent)
    : QWidget(parent), m_program(program)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(twipsToPixels(program.clientTwips));
    frameWindow();
    // A formula reads left to right whatever direction the application lays out in, and
    // the boxes stand where the formula leaves room for them.
    setLayoutDirection(Qt::LeftToRight);

    QWidget *previous = nullptr;
    for (const ControlSpec &spec : program.layout) {
        QWidget *control = createControl(spec, this);
        switch (spec.role) {
        case ControlSpec::Plain:
            break;
        case ControlSpec::Input:
            m_inputs.push_back(static_cast<QLineEdit *>(control));
            break;
        case ControlSpec::Result:
            m_result = static_cast<QLineEdit *>(control);
            m_resultDescription = m_result->accessibleDescription();
            break;
        case ControlSpec::GraphCommand:
            connect(static_cast<QPushButton *>(control), &QPushButton::clicked, this,
                    &FormulaWindow::graphCommand);
            break;
        case ControlSpec::AreaCommand:
            connect(static_cast<QPushButton *>(control), &QPushButton::clicked, this,
                    &FormulaWindow::areaCommand);
            break;
        case ControlSpec::ExitCommand:
            connect(static_cast<QPushButton *>(control), &QPushButton::clicked, qApp,
                    &QCoreApplication::quit);
            break;
        }
        if (spec.kind == ControlSpec::Canvas)
            m_picture = static_cast<Picture *>(control);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->raise();
    addGraphCommands();
    addResultCommands();
}

// «Построить график»: the program's graph of the numbers in the input boxes, over what is
// already drawn.
void FormulaWindow::graphCommand()
{
    std::optional<GraphInputs> inputs = readInputBoxes();
    if (!inputs)
        return;
    m_picture->draw({m_program.drawGraph, *inputs});
    followLastGraph();
}

namespace {

// The area, when there is one within the single range.
std::optional<float> shownArea(const AreaResult &result)
{
    if (result.area && std::isfinite(*result.area))
        return result.area;
    return std::nullopt;
}

} // namespace

// «Вычислить площадь»: the area of the figure the last graph encloses, and that figure
// shaded beneath the graph when the user asked for it. A screen reader finds how it was
// found in the result box's description, before any warning is read.
void FormulaWindow::areaCommand()
{
    // With no graph there is no solution: the box says again what it is.
    m_result->setAccessibleDescription(m_solution ? m_solution->text() : m_resultDescription);
    // The solution copied is that of the area the box now shows.
    m_copySolution->setEnabled(m_solution.has_value());
    const AreaResult result = area();
    showArea(result);
    if (lastGraph() && shownArea(result) && m_shadeFigure->isChecked())
        m_picture->shadeLast(m_program.shadeFigure);
}

std::optional<GraphInputs> FormulaWindow::readInputBoxes()
{
    GraphInputs values;
    values.reserve(m_inputs.size());
    for (QLineEdit *box : m_inputs) {
        const Conversion conversion = TextToSingle(box->text());
        if (!conversion) {
            showWarning(this, inputProblemTitle(),
                        inputProblemText(box->property(quantityProperty).toString(), box->text(),
                                         conversion.error));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return std::nullopt;
        }
        values.push_back(conversion.value);
    }
    return values;
}

AreaResult FormulaWindow::area() const
{
    const GraphInputs *graph = lastGraph();
    if (!graph)
        return {.area = 0.0f};
    return m_program.area(*graph);
}

const GraphInputs *FormulaWindow::lastGraph() const
{
    const std::vector<KeptDrawing> &drawings = m_picture->scene().drawings();
    return drawings.empty() ? nullptr : &drawings.back().inputs;
}

void FormulaWindow::describeGraph(const QString &description)
{
    // A new description is announced by the widget itself.
    if (m_picture->accessibleDescription() != description) {
        m_picture->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(m_picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

namespace {

QString refusalOf(const AreaResult &result)
{
    return result.refusal.isEmpty() ? areaOverflowText() : result.refusal;
}

} // namespace

void FormulaWindow::showArea(const AreaResult &result)
{
    if (const std::optional<float> area = shownArea(result)) {
        m_result->setText(NumberToText(*area));
        return;
    }
    m_result->clear();
    showWarning(this, areaProblemTitle(), refusalOf(result));
}

void FormulaWindow::describePageArea(const AreaResult &result)
{
    const std::optional<float> area = shownArea(result);
    m_pageArea = area ? pageAreaText(NumberToText(*area)) : refusalOf(result);
}

QString FormulaWindow::caption() const
{
    // The area of the graph described, as the area command finds it, not whatever the box
    // shows or may have been typed into it since.
    return pageCaption(m_picture->accessibleDescription(), m_pageArea);
}

QString FormulaWindow::solutionText() const
{
    return m_solution ? m_solution->text() : QString();
}

QString FormulaWindow::drawingTitle() const
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? saveDialogTitle() : name;
}
