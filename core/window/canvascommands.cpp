// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas's commands on every platform: their actions and when they are offered, the
// solution's copy onto the clipboard, taking graphs back, the shading option, and the
// writing of a saved file.

#include "core/window/canvascommands.h"

#include "core/document/graphdocument.h"
#include "core/export/exporttexts.h"
#include "core/export/filetypes.h"
#include "core/export/filewriting.h"
#include "core/export/graphexport.h"
#include "core/numbers/numbertext.h"
#include "core/window/graphwork.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/programinfo.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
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

CanvasCommands::CanvasCommands(const ProgramInfo &program, QWidget *window, Picture *picture,
                               std::vector<QLineEdit *> inputs, QLineEdit *result,
                               GraphDocument *document)
    : QObject(window), m_program(program), m_window(window), m_picture(picture),
      m_inputs(std::move(inputs)), m_result(result), m_document(document)
{
    createActions();
    // A file dropped anywhere on the window opens, on a text box too.
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
    for (QLineEdit *box : m_inputs)
        box->installEventFilter(this);
    m_result->installEventFilter(this);
    offerMenu();
    connect(m_document, &GraphDocument::graphsChanged, this, [this] {
        // The box still shows the area of an earlier graph, if any: until the area command
        // runs again, no solution is copied that would end in another number.
        m_solutionShown = false;
        updateActions();
    });
    updateActions();
}

void CanvasCommands::createActions()
{
    const auto command = [this](const char *name, const QString &text,
                                void (CanvasCommands::*slot)()) {
        auto *action = new QAction(text, m_picture);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        m_picture->addAction(action);
        return action;
    };
    const auto separator = [this] {
        auto *line = new QAction(m_picture);
        line->setSeparator(true);
        m_picture->addAction(line);
    };
    // Ctrl+C and Ctrl+Z belong to the canvas, so that in a text box they still copy and take
    // back the typing; saving and printing work from anywhere in the window.
    const auto keys = [](QAction *action, QKeySequence sequence, Qt::ShortcutContext context) {
        action->setShortcut(sequence);
        action->setShortcutContext(context);
        action->setShortcutVisibleInContextMenu(true);
    };
    keys(command("copyGraph", QStringLiteral("Копировать график"), &CanvasCommands::copyGraph),
         QKeySequence::Copy, Qt::WidgetShortcut);
    m_copySolution = command("copySolution", QStringLiteral("Копировать решение"),
                             &CanvasCommands::copySolution);
    keys(command("saveGraph", QStringLiteral("Сохранить график…"), &CanvasCommands::saveGraph),
         QKeySequence::Save, Qt::WindowShortcut);
    keys(command("saveWork", QStringLiteral("Сохранить работу…"), &CanvasCommands::saveWork),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Qt::WindowShortcut);
    keys(command("openWork", QStringLiteral("Открыть работу…"), &CanvasCommands::openWorkCommand),
         QKeySequence::Open, Qt::WindowShortcut);
    if (printingOffered())
        keys(command("printGraph", QStringLiteral("Печать…"), &CanvasCommands::printGraph),
             QKeySequence::Print, Qt::WindowShortcut);
    separator();
    m_undoGraph = command("undoGraph", QStringLiteral("Отменить последний график"),
                          &CanvasCommands::undoGraph);
    keys(m_undoGraph, QKeySequence::Undo, Qt::WidgetShortcut);
    m_clearGraph =
        command("clearGraph", QStringLiteral("Очистить график"), &CanvasCommands::clearGraph);
    separator();
    m_shadeFigure = new QAction(QStringLiteral("Закрашивать фигуру"), m_picture);
    m_shadeFigure->setObjectName(QStringLiteral("shadeFigure"));
    m_shadeFigure->setCheckable(true);
    m_shadeFigure->setChecked(programSettings(m_program).value(shadingKey, false).toBool());
    connect(m_shadeFigure, &QAction::toggled, this, &CanvasCommands::setShading);
    m_picture->addAction(m_shadeFigure);

    // The result box's own menu, with the solution's copy after its editing commands. The
    // menu is shown without a loop of its own, which the browser's Qt could not run beside
    // the page's.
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

void CanvasCommands::updateActions()
{
    const bool drawn = m_document->lastRecord() != nullptr;
    m_undoGraph->setEnabled(drawn);
    m_clearGraph->setEnabled(drawn);
    // The solution copied is that of the area the box shows.
    m_copySolution->setEnabled(drawn && m_solutionShown);
}

bool CanvasCommands::shadesFigures() const
{
    return m_shadeFigure->isChecked();
}

void CanvasCommands::offerSolution()
{
    m_solutionShown = true;
    updateActions();
}

graphexport::Page CanvasCommands::page() const
{
    // What the area command finds for the graph described, not whatever the box shows or may
    // have been typed into it since.
    const GraphRecord *last = m_document->lastRecord();
    QString areaLine;
    QString solution;
    if (last) {
        const std::optional<float> area = last->area.shown();
        areaLine = area ? pageAreaText(NumberToText(*area)) : last->area.refusal;
        solution = last->solution.text();
    }
    const QString caption = pageCaption(m_document->description(), areaLine);
    return {.scene = m_document->scene(),
            .title = QString::fromUtf8(m_program.name),
            .caption = caption,
            .solution = solution};
}

void CanvasCommands::copySolution()
{
    if (const GraphRecord *last = m_document->lastRecord())
        QGuiApplication::clipboard()->setMimeData(solutionData(last->solution));
}

// «Отменить последний график»: the canvas as it was before the last graph.
void CanvasCommands::undoGraph()
{
    m_document->undoLast();
}

// «Очистить график»: the canvas as it was at the start, once the user agrees to lose more
// than one graph.
void CanvasCommands::clearGraph()
{
    const std::size_t graphs = m_document->records().size();
    const auto clear = [this] { m_document->clear(); };
    if (graphs == 0)
        return;
    if (graphs == 1) {
        clear();
        return;
    }
    askYesNo(m_window, QStringLiteral("Очистить график"),
             QStringLiteral("Графиков на холсте: %1. Стереть их все?").arg(graphs), clear);
}

void CanvasCommands::setShading(bool on)
{
    QSettings settings = programSettings(m_program);
    settings.setValue(shadingKey, on);
    settings.sync();
    if (settings.status() == QSettings::NoError || m_toldUnsaved)
        return;
    // The choice holds all the same; the user hears once that it will not be kept.
    m_toldUnsaved = true;
    showWarning(m_window, m_shadeFigure->text(),
                QStringLiteral("Выбор «%1» не удалось запомнить: файл настроек %2 недоступен "
                               "для записи. Выбор действует только до закрытия программы.")
                    .arg(m_shadeFigure->text(), QDir::toNativeSeparators(settings.fileName())));
}

void CanvasCommands::saveGraphAs(const QString &path)
{
    using graphexport::Format;
    const std::optional<Format> format = graphexport::formatOf(path);
    if (!format) {
        showWarning(
            m_window, saveProblemTitle(),
            saveProblemText(path, graphexport::unknownExtensionReason(QFileInfo(path).suffix())));
        return;
    }
    const QByteArray data = graphData(*format);
    if (data.isEmpty())
        return; // stopped by the user: no file
    if (const std::optional<QString> problem = graphexport::writeFile(path, data))
        showWarning(m_window, saveProblemTitle(), saveProblemText(path, *problem));
}

QByteArray CanvasCommands::graphData(graphexport::Format format)
{
    GraphWork work(m_window, m_document->records().size(), true);
    return graphexport::fileType(format).data(page(), work.progress());
}
