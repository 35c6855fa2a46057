// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What taking the graph out of the window costs: the picture of 1, 100 and 500 graphs made
// into PNG, SVG and PDF files, with their sizes in all and per curve, the same for 500 graphs
// of which 499 repeat the first, and the memory the canvas holds for each graph it keeps.
// Run offscreen at a scale factor of 1.

#include "bench/benchmain.h"
#include "core/document/graphdocument.h"
#include "core/export/graphexport.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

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

enum Kind { Png, Svg, Pdf };

void save(benchmark::State &state, Kind kind, bool repeated)
{
    const int graphs = int(state.range(0));
    const auto form = windowWith(graphs, repeated);
    const Picture &picture = *form->findChild<Picture *>("Picture1");
    const graphexport::Page page{.scene = picture.document()->scene(),
                                 .title = QStringLiteral("areaplot"),
                                 .caption = picture.accessibleDescription()};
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
    for (const auto &[name, kind] : {std::pair{"BM_Save/png", Png}, std::pair{"BM_Save/svg", Svg},
                                     std::pair{"BM_Save/pdf", Pdf}})
        benchmark::RegisterBenchmark(
            name, [kind = kind](benchmark::State &state) { save(state, kind, false); })
            ->Arg(1)
            ->Arg(100)
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    for (const auto &[name, kind] :
         {std::pair{"BM_SaveRepeated/svg", Svg}, std::pair{"BM_SaveRepeated/pdf", Pdf}})
        benchmark::RegisterBenchmark(
            name, [kind = kind](benchmark::State &state) { save(state, kind, true); })
            ->Arg(500)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HeldPerGraph", heldPerGraph)->Iterations(1);
    return nullptr;
}
