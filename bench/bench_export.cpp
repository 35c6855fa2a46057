// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What taking the graph out of the window costs: the picture of 1, 100 and 500 graphs made
// into PNG, SVG and PDF files, with their sizes in all and per curve, the same for 500 graphs
// of which 499 repeat the first and for 1, 100 and 500 graphs each shaded by the area
// command, the SVG a paste takes from the clipboard, and the memory the canvas holds for
// each graph it keeps. Run offscreen at a scale factor of 1.

#include "bench/benchmain.h"
#include "core/document/graphdocument.h"
#include "core/export/graphexport.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <tuple>

namespace {

// A window whose canvas holds `graphs` parabolas, each a little wider than the one before,
// or, repeated, one typed graph and the graph button pressed again graphs − 1 times.
std::unique_ptr<QWidget> windowWith(int graphs, bool repeated = false)
{
    auto form = std::make_unique<FormulaWindow>(*plotProgramNamed(QStringLiteral("areaplot")));
    form->show();
    QCoreApplication::processEvents();
    const QStringList texts{"1", "0", "-4", "-1", "2"};
    for (int i = 0; i < texts.size(); ++i)
        form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    for (int i = 0; i < graphs; ++i) {
        if (!repeated)
            form->findChild<QLineEdit *>("Text1")->setText(QString::number(1.0 + i / 50.0));
        form->findChild<QPushButton *>("Command1")->click();
    }
    return form;
}

// A window whose canvas holds `graphs` parabolas 0.2x² + bx + 2 from −5 to 5, b from −1 in
// steps of 0.04, each with its figure shaded by the area command, or none shaded.
std::unique_ptr<QWidget> shadedWindowWith(int graphs, bool shaded = true)
{
    auto form = std::make_unique<FormulaWindow>(*plotProgramNamed(QStringLiteral("areaplot")));
    form->show();
    QCoreApplication::processEvents();
    form->findChild<QAction *>("shadeFigure")->setChecked(shaded);
    const QStringList texts{"0.2", "-1", "2", "-5", "5"};
    for (int i = 0; i < texts.size(); ++i)
        form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    for (int i = 0; i < graphs; ++i) {
        form->findChild<QLineEdit *>("Text2")->setText(QString::number(-1.0 + i * 0.04));
        form->findChild<QPushButton *>("Command1")->click();
        form->findChild<QPushButton *>("Command4")->click();
    }
    return form;
}

graphexport::Page pageOf(const QWidget &form)
{
    const Picture &picture = *form.findChild<Picture *>("Picture1");
    return {.scene = picture.document()->scene(),
            .title = QStringLiteral("areaplot"),
            .caption = picture.accessibleDescription()};
}

enum Kind { Png, Svg, Pdf };

// Which graphs a window holds: each wider than the one before, one repeated, or the graphs
// of shadedWindowWith() shaded or not.
enum Graphs { Wider, Repeated, Shaded, Unshaded };

void save(benchmark::State &state, Kind kind, Graphs which)
{
    const int graphs = int(state.range(0));
    const auto form = which == Shaded || which == Unshaded
                          ? shadedWindowWith(graphs, which == Shaded)
                          : windowWith(graphs, which == Repeated);
    const graphexport::Page page = pageOf(*form);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        switch (kind) {
        case Png:
            data = graphexport::pngData(page.scene);
            break;
        case Svg:
            data = graphexport::svgData(page);
            break;
        case Pdf:
            data = graphexport::pdfData(page);
            break;
        }
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["file_bytes"] = double(bytes);
    state.counters["bytes_per_curve"] = double(bytes) / graphs;
}

// The SVG a paste takes from what was copied, drawn when the paste asks for it: how long the
// window stops for it, with `graphs` graphs shaded or not.
void pastedSvg(benchmark::State &state, bool shaded)
{
    const int graphs = int(state.range(0));
    const auto form = shadedWindowWith(graphs, shaded);
    const graphexport::Page page = pageOf(*form);
    qsizetype bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<QMimeData> copied(graphexport::clipboardData(page));
        state.ResumeTiming();
        const QByteArray data = copied->data(QStringLiteral("image/svg+xml"));
        bytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["file_bytes"] = double(bytes);
}

// The heap the canvas holds for its graphs beyond the image: 100 graphs against 1.
void heldPerGraph(benchmark::State &state)
{
    double perGraph = 0;
    for (auto _ : state) {
        const auto one = windowWith(1);
        const std::size_t before = mallinfo2().uordblks;
        const auto many = windowWith(100);
        const std::size_t after = mallinfo2().uordblks;
        const auto baseline = windowWith(1);
        const std::size_t again = mallinfo2().uordblks;
        // What a window of 100 graphs takes beyond a window of 1, per extra graph.
        const double hundred = double(after) - double(before);
        const double single = double(again) - double(after);
        perGraph = (hundred - single) / 99.0;
    }
    state.counters["bytes_per_graph"] = perGraph;
}

} // namespace

benchmark::BenchmarkReporter *registerBenchmarks()
{
    // The shaded rows turn shading on, which the window keeps in the user's settings: these
    // go into a folder of their own.
    static QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    for (const auto &[name, kind] : {std::pair{"BM_Save/png", Png}, std::pair{"BM_Save/svg", Svg},
                                     std::pair{"BM_Save/pdf", Pdf}})
        benchmark::RegisterBenchmark(
            name, [kind = kind](benchmark::State &state) { save(state, kind, Wider); })
            ->Arg(1)
            ->Arg(100)
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    for (const auto &[name, kind] :
         {std::pair{"BM_SaveRepeated/svg", Svg}, std::pair{"BM_SaveRepeated/pdf", Pdf}})
        benchmark::RegisterBenchmark(
            name, [kind = kind](benchmark::State &state) { save(state, kind, Repeated); })
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    // The same graphs with each figure shaded, and without.
    for (const auto &[name, kind, which] : {std::tuple{"BM_SaveShaded/svg", Svg, Shaded},
                                            std::tuple{"BM_SaveShaded/pdf", Pdf, Shaded},
                                            std::tuple{"BM_SaveUnshaded/svg", Svg, Unshaded},
                                            std::tuple{"BM_SaveUnshaded/pdf", Pdf, Unshaded}})
        benchmark::RegisterBenchmark(
            name,
            [kind = kind, which = which](benchmark::State &state) { save(state, kind, which); })
            ->Arg(1)
            ->Arg(100)
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    for (const auto &[name, shaded] :
         {std::pair{"BM_PastedSvg/unshaded", false}, std::pair{"BM_PastedSvg/shaded", true}})
        benchmark::RegisterBenchmark(
            name, [shaded = shaded](benchmark::State &state) { pastedSvg(state, shaded); })
            ->Arg(1)
            ->Arg(50)
            ->Arg(100)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HeldPerGraph", heldPerGraph)->Iterations(1);
    return nullptr;
}
