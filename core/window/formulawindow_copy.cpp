// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands in its context menu, the result box's, and the copy commands: the
// picture and the worked solution onto the clipboard.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/graphexport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

void FormulaWindow::addGraphCommands()
{
    // Ctrl+C belongs to the canvas, so that in a text box it still copies the text; saving
    // and printing work from anywhere in the window.
    const auto command = [this](const char *name, const QString &text, QKeySequence keys,
                                Qt::ShortcutContext context, void (FormulaWindow::*slot)()) {
        auto *action = new QAction(text, m_picture);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(context);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, slot);
        m_picture->addAction(action);
    };
    command("copyGraph", QStringLiteral("Копировать график"), QKeySequence::Copy,
            Qt::WidgetShortcut, &FormulaWindow::copyGraph);
    // The solution of the last graph, as the area command finds it: nothing before a graph.
    m_copySolution = new QAction(QStringLiteral("Копировать решение"), m_picture);
    m_copySolution->setObjectName(QStringLiteral("copySolution"));
    m_copySolution->setEnabled(false);
    connect(m_copySolution, &QAction::triggered, this, &FormulaWindow::copySolution);
    m_picture->addAction(m_copySolution);
    command("saveGraph", QStringLiteral("Сохранить график…"), QKeySequence::Save,
            Qt::WindowShortcut, &FormulaWindow::saveGraph);
#ifdef GRAPH_PRINTING
    command("printGraph", QStringLiteral("Печать…"), QKeySequence::Print, Qt::WindowShortcut,
            &FormulaWindow::printGraph);
#endif
    addCanvasCommands();
    offerGraphMenu();
}

void FormulaWindow::addResultCommands()
{
    // The box's own menu, with the solution's copy after its editing commands. The menu is
    // shown without a loop of its own, which the browser's Qt could not run beside the
    // page's.
    m_result->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_result, &QWidget::customContextMenuRequested, this, [this](const QPoint &point) {
        QMenu *menu = m_result->createStandardContextMenu();
        menu->setObjectName(QStringLiteral("resultMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(m_copySolution);
        menu->popup(m_result->mapToGlobal(point));
    });
}

void FormulaWindow::copySolution()
{
    if (!m_solution)
        return;
    auto *data = new QMimeData;
    data->setText(m_solution->text());
#ifndef Q_OS_WASM
    // The browser's Qt hands the page's clipboard one format alone, else none at all: there the
    // plain text, which pastes everywhere.
    data->setHtml(m_solution->html());
#endif
    QGuiApplication::clipboard()->setMimeData(data);
}

void FormulaWindow::copyGraph()
{
    QGuiApplication::clipboard()->setMimeData(
        graphexport::clipboardData(m_picture->scene(), drawingTitle(), caption()));
}
