// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands that change what it shows: taking the last graph back, taking every
// graph back, and the option to shade the figure the area command measures.

#include "core/window/formulawindow.h"

#include "core/drawing/graphdescription.h"
#include "core/drawing/picture.h"
#include "core/window/messagebox.h"

#include <QAction>
#include <QSettings>

namespace {

// Where a program keeps the user's choices between runs: its own settings, in the
// application's default format.
QSettings programSettings(const ProgramInfo &program)
{
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope,
                     QStringLiteral("calculusplots"), QString::fromLatin1(program.command));
}

const QString shadingKey = QStringLiteral("canvas/shadeFigure");

} // namespace

void FormulaWindow::addCanvasCommands()
{
    auto *separator = new QAction(m_picture);
    separator->setSeparator(true);
    m_picture->addAction(separator);

    // Ctrl+Z belongs to the canvas, so that in a text box it still takes back the typing.
    m_undoGraph = new QAction(QStringLiteral("Отменить последний график"), m_picture);
    m_undoGraph->setObjectName(QStringLiteral("undoGraph"));
    m_undoGraph->setShortcut(QKeySequence::Undo);
    m_undoGraph->setShortcutContext(Qt::WidgetShortcut);
    m_undoGraph->setShortcutVisibleInContextMenu(true);
    connect(m_undoGraph, &QAction::triggered, this, &FormulaWindow::undoGraph);
    m_picture->addAction(m_undoGraph);

    m_clearGraph = new QAction(QStringLiteral("Очистить график"), m_picture);
    m_clearGraph->setObjectName(QStringLiteral("clearGraph"));
    connect(m_clearGraph, &QAction::triggered, this, &FormulaWindow::clearGraph);
    m_picture->addAction(m_clearGraph);
    enableCanvasCommands();

    separator = new QAction(m_picture);
    separator->setSeparator(true);
    m_picture->addAction(separator);

    m_shadeFigure = new QAction(QStringLiteral("Закрашивать фигуру"), m_picture);
    m_shadeFigure->setObjectName(QStringLiteral("shadeFigure"));
    m_shadeFigure->setCheckable(true);
    m_shadeFigure->setChecked(programSettings(m_program.info).value(shadingKey, false).toBool());
    connect(m_shadeFigure, &QAction::toggled, this, &FormulaWindow::setShading);
    m_picture->addAction(m_shadeFigure);
}

// «Отменить последний график»: the canvas as it was before the last graph.
void FormulaWindow::undoGraph()
{
    if (m_picture->scene().drawings().empty())
        return;
    m_picture->undoLast();
    followLastGraph();
}

// «Очистить график»: the canvas as it was at the start, once the user agrees to lose more
// than one graph.
void FormulaWindow::clearGraph()
{
    const std::size_t graphs = m_picture->scene().drawings().size();
    const auto clear = [this] {
        m_picture->clear();
        followLastGraph();
    };
    if (graphs == 0)
        return;
    if (graphs == 1) {
        clear();
        return;
    }
    askYesNo(this, QStringLiteral("Очистить график"),
             QStringLiteral("Графиков на холсте: %1. Стереть их все?").arg(graphs), clear);
}

void FormulaWindow::setShading(bool on)
{
    programSettings(m_program.info).setValue(shadingKey, on);
}

void FormulaWindow::followLastGraph()
{
    if (const GraphInputs *graph = lastGraph()) {
        describeGraph(m_program.describeGraph(*graph, m_picture->worldMap()));
        describePageArea(area());
        if (m_program.solution)
            m_solution = m_program.solution(*graph);
    } else {
        describeGraph(emptyGraphDescription());
        m_pageArea.clear();
        m_solution.reset();
    }
    // The box still shows the area of an earlier graph, if any: until the area command runs
    // again, no solution is copied that would end in another number.
    m_copySolution->setEnabled(false);
    enableCanvasCommands();
}

void FormulaWindow::enableCanvasCommands()
{
    const bool drawn = !m_picture->scene().drawings().empty();
    m_undoGraph->setEnabled(drawn);
    m_clearGraph->setEnabled(drawn);
}
