// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the work costs: the work file of 1, 100 and 1,000 graphs made (the save's
// bytes) and written, and opened again into a window whose canvas holds one graph, from
// reading the file until the last graph is drawn, in both programs, plain and with every
// figure shaded. Run offscreen at a scale factor of 1.

#include "bench/benchmain.h"
#include "core/document/graphdocument.h"
#include "core/document/workfile.h"
#include "core/window/canvascommands.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A window of program whose canvas holds `graphs` graphs, each its program's figure moved a
// little from the one before, every figure shaded by the area command or none.
std::unique_ptr<FormulaWindow> windowWith(const QString &program, int graphs, bool shaded)
{
    auto form = std::make_unique<FormulaWindow>(*plotProgramNamed(program));
    form->show();
    QCoreApplication::processEvents();
    form->findChild<QAction *>("shadeFigure")->setChecked(shaded);
    const QStringList texts = program == "areaplot" ? QStringList{"0.2", "-1", "2", "-5", "5"}
                                                    : QStringList{"1", "0", "-4", "1", "2"};
    for (int i = 0; i < texts.size(); ++i)
        form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    for (int i = 0; i < graphs; ++i) {
        form->findChild<QLineEdit *>("Text2")->setText(QString::number(-1.0 + i * 0.002));
        form->findChild<QPushButton *>("Command1")->click();
        if (shaded)
            form->findChild<QPushButton *>("Command4")->click();
    }
    return form;
}

CanvasCommands &commandsOf(const QWidget &form)
{
    return *form.findChild<CanvasCommands *>();
}

// «Сохранить работу…» after the dialog: the file's bytes made and written.
void save(benchmark::State &state, const QString &program, bool shaded)
{
    const auto form = windowWith(program, int(state.range(0)), shaded);
    QTemporaryDir dir;
    const QString path = dir.filePath("work." + program);
    for (auto _ : state)
        commandsOf(*form).saveWorkAs(path);
    state.counters["file_bytes"] = double(QFile(path).size());
}

// «Открыть работу…» after the dialog: the file read and its graphs drawn again, into a
// window that holds one graph, so that no question is asked.
void open(benchmark::State &state, const QString &program, bool shaded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("work." + program);
    commandsOf(*windowWith(program, int(state.range(0)), shaded)).saveWorkAs(path);
    std::unique_ptr<FormulaWindow> form;
    std::size_t graphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form = windowWith(program, 1, false);
        state.ResumeTiming();
        commandsOf(*form).openWorkFile(path);
        // The canvas painted once, as the event loop does after the command.
        QCoreApplication::processEvents();
        state.PauseTiming();
        graphs = form->findChild<Picture *>("Picture1")->document()->records().size();
        form.reset();
        state.ResumeTiming();
    }
    state.counters["graphs"] = double(graphs);
}

} // namespace

benchmark::BenchmarkReporter *registerBenchmarks()
{
    static QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    for (const QString program : {"areaplot", "crossplot"}) {
        for (const bool shaded : {false, true}) {
            const QString suffix = program + (shaded ? "/shaded" : "/plain");
            benchmark::RegisterBenchmark(
                qPrintable("BM_SaveWork/" + suffix),
                [=](benchmark::State &state) { save(state, program, shaded); })
                ->Arg(1)
                ->Arg(100)
                ->Arg(1000)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                qPrintable("BM_OpenWork/" + suffix),
                [=](benchmark::State &state) { open(state, program, shaded); })
                ->Arg(1)
                ->Arg(100)
                ->Arg(1000)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return nullptr;
}
