// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands in its context menu, and the copy command: the picture onto the
// clipboard.

#include "core/window/formulawindow.h"

#include "core/drawing/picture.h"
#include "core/export/graphexport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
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
    command("saveGraph", QStringLiteral("Сохранить график…"), QKeySequence::Save,
            Qt::WindowShortcut, &FormulaWindow::saveGraph);
#ifdef GRAPH_PRINTING
    command("printGraph", QStringLiteral("Печать…"), QKeySequence::Print, Qt::WindowShortcut,
            &FormulaWindow::printGraph);
#endif
    offerGraphMenu();
}

void FormulaWindow::copyGraph()
{
    QGuiApplication::clipboard()->setMimeData(
        graphexport::clipboardData(m_picture->scene(), drawingTitle(), caption()));
}
