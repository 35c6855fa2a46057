// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work kept and opened again, on every platform: the work file's bytes made of the
// document and the boxes, its writing, and the opening of a work from a file's bytes, a path
// or a file dropped on the window.

#include "core/window/canvascommands.h"

#include "core/document/graphdocument.h"
#include "core/document/workfile.h"
#include "core/document/worklink.h"
#include "core/export/filetypes.h"
#include "core/export/filewriting.h"
#include "core/window/controltable.h"
#include "core/window/graphwork.h"
#include "core/window/messagebox.h"
#include "core/window/programinfo.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Turns the document's graphs and the texts of the input boxes into a work's bytes, and puts such
// bytes back. Saving runs from workData through saveWorkAs to the file writer. Openings from
// bytes, a path or a link, and the refusal of an unread file, meet in openReading, which checks
// the whole work before it touches the canvas. The order of m_inputs is shared state: the format,
// the saved texts and the restored texts all follow it. A file dropped on a watched object takes
// the same way as one opened by its path.
QString quoted(const QString &name)
{
    // Native separators show the path as the user's system writes it: on Windows C:/a/b reads
    // C:\a\b.
    return QStringLiteral("«") + QDir::toNativeSeparators(name) + QStringLiteral("»");
}

QString saveWorkProblemTitle()
{
    return QStringLiteral("Работа не сохранена");
}

QString saveWorkProblemText(const QString &path, const QString &reason)
{
    // Both arguments go into one arg() call, which fills the places in a single pass: a file name
    // that itself holds "%2" is shown as it is and does not swallow the reason.
    return QStringLiteral("Не удалось сохранить работу в файл %1: %2. Построенные графики "
                          "остались на месте.")
        .arg(quoted(path), reason);
}

QString openWorkProblemTitle()
{
    return QStringLiteral("Работа не открыта");
}

// The phrase fills the first place of openWorkProblemText; a link, which has no file name, brings
// its own phrase instead.
QString fromFile(const QString &name)
{
    return QStringLiteral("из файла ") + quoted(name);
}

QString openWorkProblemText(const QString &from, const QString &reason)
{
    return QStringLiteral("Не удалось открыть работу %1: %2. Построенные графики и поля "
                          "остались как были.")
        .arg(from, reason);
}

// The one file a drag brings, where it brings one file of the file system; empty otherwise.
QString droppedFile(const QMimeData *data)
{
    // The null check comes first, as the later ones use data. Two files, or one web address, give
    // an empty path, which eventFilter takes as a drag that is not its own.
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}

} // namespace

workfile::Format CanvasCommands::workFormat() const
{
    workfile::Format format{.program = QString::fromLatin1(m_program.command),
                            .programs = QString::fromLatin1(WORK_FILE_PROGRAMS).split(u' '),
                            .quantities = {},
                            .longestBoxText = longestBoxText};
    // One entry for each box, in the order in which workData writes the texts, so that the n-th
    // quantity belongs to the n-th text.
    for (const QLineEdit *box : m_inputs)
        format.quantities << box->property(quantityProperty).toString();
    return format;
}

QString CanvasCommands::workFilter() const
{
    const QString suffix = workfile::suffixOf(workFormat());
    return QStringLiteral("Работа %1 (*.%2)").arg(QString::fromUtf8(m_program.name), suffix);
}

// Writes no file: the callers look at the refusal first and use the bytes only when it is empty.
workfile::Writing CanvasCommands::workData() const
{
    workfile::Work work{.boxes = {}, .graphs = m_document->keptGraphs()};
    for (const QLineEdit *box : m_inputs)
        work.boxes << box->text();
    return workfile::data(workFormat(), work);
}

// Completes a typed name without judging it. One that already ends in a work's suffix, a listed
// program's or an export type's comes back unchanged, and saveWorkAs then refuses it if it is not
// this format's suffix.
QString CanvasCommands::savedWorkName(const QString &typed) const
{
    const workfile::Format format = workFormat();
    const QString suffix = QFileInfo(typed).suffix().toLower();
    if (suffix == workfile::suffixOf(format) || format.programs.contains(suffix) ||
        graphexport::namesAType(typed))
        return typed;
    // "notes" and "notes." both become "notes." plus the suffix, with one dot. An unknown ending
    // is kept as part of the name: "v1.2" becomes "v1.2." plus the suffix.
    QString name = typed;
    if (!name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.');
    return name + workfile::suffixOf(format);
}

void CanvasCommands::saveWorkAs(const QString &path)
{
    const workfile::Format format = workFormat();
    const QString suffix = QFileInfo(path).suffix();
    // Compared in lower case, so a suffix typed in capitals passes; the message below still shows
    // it as typed.
    if (suffix.toLower() != workfile::suffixOf(format)) {
        const QString named = suffix.isEmpty()
                                  ? QStringLiteral("у имени файла нет расширения")
                                  : QStringLiteral("расширение %1 — не расширение работы")
                                        .arg(QStringLiteral("«.") + suffix + QStringLiteral("»"));
        showWarning(m_window, saveWorkProblemTitle(),
                    saveWorkProblemText(path, named +
                                                  QStringLiteral(": работа сохраняется в "
                                                                 "файлы .") +
                                                  workfile::suffixOf(format)));
        return;
    }
    // The bytes are made before the file is touched, so a refused work leaves an existing file as
    // it was.
    const workfile::Writing writing = workData();
    if (!writing.refusal.isEmpty()) {
        showWarning(m_window, saveWorkProblemTitle(), saveWorkProblemText(path, writing.refusal));
        return;
    }
    if (const std::optional<QString> problem = graphexport::writeFile(path, writing.data))
        showWarning(m_window, saveWorkProblemTitle(), saveWorkProblemText(path, *problem));
}

void CanvasCommands::openWork(const QByteArray &data, const QString &name)
{
    openReading(workfile::read(workFormat(), data), fromFile(name));
}

void CanvasCommands::openWorkFile(const QString &path)
{
    // Set before the reading, so the next work dialog starts in this folder even when the file is
    // refused, and after a drop too.
    m_workFolder = QFileInfo(path).absolutePath();
    openReading(workfile::readFile(workFormat(), path), fromFile(path));
}

void CanvasCommands::openWorkLink(const QString &fragment)
{
    openReading(worklink::read(workFormat(), fragment), QStringLiteral("по ссылке"));
}

void CanvasCommands::refuseWorkFile(const QString &name, const QString &reason)
{
    // A reading without a work takes openReading's first branch, so a file that could not be read
    // is reported in the same words as one with bad contents.
    openReading({.work = std::nullopt, .refusal = reason}, fromFile(name));
}

// Both checks come before the question and the replacement, so a refused work changes neither the
// graphs nor the boxes, as the warning promises.
void CanvasCommands::openReading(const workfile::Reading &reading, const QString &from)
{
    if (!reading.work) {
        showWarning(m_window, openWorkProblemTitle(), openWorkProblemText(from, reading.refusal));
        return;
    }
    // A figure the area command would not shade is not shaded from a file either.
    if (const std::optional<std::size_t> number =
            m_document->firstUnshadable(reading.work->graphs)) {
        showWarning(m_window, openWorkProblemTitle(),
                    openWorkProblemText(from, QStringLiteral("у графика %1 закрашена фигура, "
                                                             "площади которой программа не "
                                                             "находит")
                                                  .arg(*number)));
        return;
    }
    // The closure is handed on to askYesNo, so it owns a copy of the work rather than relying on
    // the caller's reading, often a temporary.
    const workfile::Work work = *reading.work;
    const auto open = [this, work] {
        {
            // Many graphs take a while to draw: the busy cursor, then the progress.
            GraphWork busy(m_window, work.graphs.size(), false);
            const graphexport::Progress progress = busy.progress();
            m_document->replaceGraphs(
                work.graphs, [&](std::size_t drawn) { progress(drawn, work.graphs.size()); });
        }
        // The boxes are filled after the inner block has ended the busy display. value() gives an
        // empty text past the end of the list, so a work with fewer texts than boxes clears the
        // rest.
        for (std::size_t i = 0; i < m_inputs.size(); ++i)
            m_inputs[i]->setText(work.boxes.value(qsizetype(i)));
        emit workOpened();
    };
    // As the clear command asks before it loses more than one graph.
    const std::size_t graphs = m_document->records().size();
    // Counts the graphs on the canvas, not those arriving: with none or one the work opens at
    // once, with two the user is asked first.
    if (graphs <= 1) {
        open();
        return;
    }
    askYesNo(m_window, QStringLiteral("Открыть работу"),
             QStringLiteral("Графиков на холсте: %1. Заменить их графиками из файла?").arg(graphs),
             open);
}

bool CanvasCommands::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        // True ends the event here; a drag without a single local file goes on to the base class
        // instead.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        // Opened once the drop is over, so that the source of the drag is not kept waiting
        // by the question or a warning.
        QTimer::singleShot(0, this, [this, path] { openWorkFile(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
