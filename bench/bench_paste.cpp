// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a paste keeps the window from answering: from Ctrl+V in a box, or a drop on it,
// until the box is painted again, and for a text too long to take, until its warning has
// been shown and closed. Run offscreen at a scale factor of 1.

#include "bench/benchmain.h"
#include "core/window/formulawindow.h"
#include "plotprograms.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// The text pasted: "1." and zeros, as many characters as asked.
QString pastedText(benchmark::State &state)
{
    return "1." + QString(state.range(0) - 2, '0');
}

void pressPaste(QLineEdit *box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(box, &release);
}

void drop(QLineEdit *box)
{
    QMimeData data;
    data.setText(QGuiApplication::clipboard()->text());
    const QPoint centre = box->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
}

// Ctrl+V into areaplot's box x0, or a drop there, then the warning if there is one (closed
// as soon as it is up) and a paint of the box. The box is emptied between runs, outside
// the timing.
template <void (*enter)(QLineEdit *)> void paste(benchmark::State &state)
{
    FormulaWindow form(*plotProgramNamed(QStringLiteral("areaplot")));
    form.show();
    QCoreApplication::processEvents();
    QLineEdit *box = form.findChild<QLineEdit *>("Text4");
    box->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText(pastedText(state));
    int warnings = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&warnings] {
        if (auto *warning = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++warnings;
            warning->done(QMessageBox::Ok);
        }
    });
    closer.start(0);
    for (auto _ : state) {
        enter(box);
        QCoreApplication::processEvents();
        box->repaint();
        state.PauseTiming();
        box->clear();
        box->repaint();
        state.ResumeTiming();
    }
    state.counters["warnings"] = benchmark::Counter(warnings, benchmark::Counter::kAvgIterations);
}

} // namespace

benchmark::BenchmarkReporter *registerBenchmarks()
{
    // 40,000 characters: what the tests paste whole; 100,000: the most a box takes;
    // 100,001 and ten million: refused.
    for (const auto &[name, entry] :
         {std::pair{"BM_Paste", &paste<pressPaste>}, std::pair{"BM_Drop", &paste<drop>}})
        benchmark::RegisterBenchmark(name, entry)
            ->Arg(40000)
            ->Arg(100000)
            ->Arg(100001)
            ->Arg(10000000)
            ->Unit(benchmark::kMillisecond);
    return nullptr;
}
