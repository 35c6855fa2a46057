// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Building the window from its program's description, and its own commands: the graph,
// the area and the exit.

#include "core/window/formulawindow.h"

#include "core/document/graphdocument.h"
#include "core/numbers/numbertext.h"
#include "core/window/canvascommands.h"
#include "core/window/inputwarnings.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/plotprogram.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

FormulaWindow::FormulaWindow(const PlotProgram &program, QWidget *parent)
    : QWidget(parent), m_program(program), m_document(new GraphDocument(program.makeGraph, this))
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

    // The canvas shows the document, which the window keeps at the size of its drawing area.
    connect(m_picture, &Picture::areaChanged, m_document, &GraphDocument::setArea);
    m_picture->setDocument(m_document);
    m_picture->reportArea();
    connect(m_document, &GraphDocument::graphsChanged, this, &FormulaWindow::describeGraph);
    m_commands = new CanvasCommands(program.info, this, m_picture, m_inputs, m_result, m_document);
    // An opened work shows no area until the area command runs, as at the start.
    connect(m_commands, &CanvasCommands::workOpened, this, [this] {
        m_result->clear();
        m_result->setAccessibleDescription(m_resultDescription);
    });
}

FormulaWindow::~FormulaWindow() = default;

void FormulaWindow::openWorkFile(const QString &path)
{
    m_commands->openWorkFile(path);
}

// «Построить график»: the program's graph of the numbers in the input boxes, over what is
// already drawn.
void FormulaWindow::graphCommand()
{
    const std::optional<GraphInputs> inputs = readInputBoxes();
    if (!inputs)
        return;
    m_document->keep(*inputs);
}

// «Вычислить площадь»: the area of the figure the last graph encloses, and that figure
// shaded beneath the graph when the user asked for it. A screen reader finds how it was
// found in the result box's description, before any warning is read.
void FormulaWindow::areaCommand()
{
    const GraphRecord *last = m_document->lastRecord();
    // With no graph there is no solution: the box says again what it is.
    m_result->setAccessibleDescription(last ? last->solution.text() : m_resultDescription);
    m_commands->offerSolution();
    // Before the first graph, the area of no figure: 0.
    const AreaResult result = last ? last->area : AreaResult{.area = 0.0f};
    showArea(result);
    if (last && result.shown() && m_commands->shadesFigures())
        m_document->shadeLast();
}

std::optional<GraphInputs> FormulaWindow::readInputBoxes()
{
    GraphInputs values;
    for (QLineEdit *box : m_inputs) {
        const QString quantity = box->property(quantityProperty).toString();
        const Conversion conversion = TextToSingle(box->text());
        if (!conversion) {
            showWarning(this, inputProblemTitle(),
                        inputProblemText(quantity, box->text(), conversion.error));
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return std::nullopt;
        }
        values.set(quantity, conversion.value);
    }
    return values;
}

void FormulaWindow::describeGraph()
{
    const QString description = m_document->description();
    // A new description is announced by the widget itself.
    if (m_picture->accessibleDescription() != description) {
        m_picture->setAccessibleDescription(description);
        return;
    }
    QAccessibleEvent event(m_picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void FormulaWindow::showArea(const AreaResult &result)
{
    if (const std::optional<float> area = result.shown()) {
        m_result->setText(NumberToText(*area));
        return;
    }
    m_result->clear();
    showWarning(this, areaProblemTitle(), result.refusal);
}
