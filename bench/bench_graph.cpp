// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a graph command and a repaint cost, against the floor of writing the same sample
// points straight into an image. Run offscreen at a scale factor of 1; the ratios that
// matter are printed after the table.

#include "bench/benchmain.h"
#include "core/drawing/graph.h"
#include "core/drawing/picturesession.h"
#include "core/drawing/scene.h"
#include "core/drawing/worldmap.h"
#include "core/window/fonts.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// Times the real windows by clicking their buttons, and the drawing code alone by tracing into a
// scene or a bare image. The registered functions share makeForm() and graph() for their setup,
// which runs before the timed loop. RatioReporter collects the results by benchmark name while the
// table is printed, then divides pairs of them at the end. The constant is the sampling step of
// the floor, given by its bits so that the single is exact: about 0.001, or some ten thousand
// samples from −5 to 5.
constexpr float step = std::bit_cast<float>(std::uint32_t{0x3A83126F});

// Fills Text1, Text2 and so on in the order of texts. The program name must be known and each text
// must have its box, as neither lookup is checked for null.
std::unique_ptr<QWidget> makeForm(const char *program, const QStringList &texts)
{
    auto form = std::make_unique<FormulaWindow>(*plotProgramNamed(QLatin1String(program)));
    form->show();
    // Handles the events of showing the window now, so that they do not fall into a measurement.
    QCoreApplication::processEvents();
    for (int i = 0; i < texts.size(); ++i)
        form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    return form;
}

// In box order a, b, c, x0 and xn: the parabola x² with bounds −1 and 2. pixelLimit() writes the
// same x², so the ratios compare like curves.
const QStringList areaplotTexts{"1", "0", "0", "-1", "2"};
const QStringList crossplotTexts{"1", "0", "0", "0", "4"};

// click() runs the connected slots before it returns, so a timed call covers the command but not
// painting left to the event loop.
void graph(QWidget *form)
{
    form->findChild<QPushButton *>("Command1")->click();
}

// Counts the bytes malloc has handed out from its heap; large blocks that it maps separately are
// not in this figure.
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void graphCommand(benchmark::State &state, const char *program, const QStringList &texts,
                  int earlier)
{
    const auto form = makeForm(program, texts);
    for (int i = 0; i < earlier; ++i)
        graph(form.get());
    QCoreApplication::processEvents();
    // Read before the timed loop, so the figure reflects the earlier graphs and not the number of
    // iterations the library chooses.
    const std::size_t heap = heapInUse();
    for (auto _ : state)
        graph(form.get());
    state.counters["heap_bytes"] = double(heap);
}

// The floor: the same samples mapped the same way and written into the scanlines.
template <typename Curve> void writeSamples(QImage &image, const WorldMap &map, Curve curve)
{
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (float x = -5.0f; x <= 5.0f; x = x + step) {
        const std::optional<QPoint> p = map.toPixel(x, float(curve(x)));
        // The write below is unchecked, so points off the image must be dropped here. At x = 3 the
        // parabola x² gives 9, above the top edge at 8, and nothing is written. The stride is in
        // bytes, hence the row offset is added before the cast to pixels.
        if (p && p->x() >= 0 && p->y() >= 0 && p->x() < image.width() && p->y() < image.height())
            reinterpret_cast<QRgb *>(bits + p->y() * stride)[p->x()] = 0xffff0000;
    }
}

// The argument is the number of curves: 1 writes the parabola, 2 adds the line for comparison with
// crossplot. The image is not cleared between iterations, which rewrite the same pixels.
void pixelLimit(benchmark::State &state)
{
    const QSize area(437, 445);
    QImage image(area, QImage::Format_RGB32);
    image.fill(Qt::white);
    const WorldMap map({-5.0f, 8.0f, 5.0f, -8.0f}, area);
    for (auto _ : state) {
        writeSamples(image, map, [](float x) { return parabolaAt(1, 0, 0, x); });
        if (state.range(0) == 2)
            writeSamples(image, map, [](float x) { return lineAt(0, 4, x); });
        // Makes the compiler treat the pixels as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
}

// One curve through the canvas, as a graph command traces it.
void traceCurve(benchmark::State &state)
{
    // The canvas's drawing area inside its two-pixel frame.
    Scene scene;
    // The size and the world corners below match those in pixelLimit(); change them together, or
    // the ratio of the two loses its meaning.
    scene.setArea(QSize(437, 445), 1.0);
    for (auto _ : state) {
        // Opened inside the loop, so the session's start and end are timed with the curve.
        PictureSession session = scene.session();
        session.SetScale(-5.0f, 8.0f, 5.0f, -8.0f);
        TraceCurve(session, [](float x) { return parabolaAt(1, 0, 0, x); });
    }
}

void repaint(benchmark::State &state, const char *program, const QStringList &texts)
{
    const auto form = makeForm(program, texts);
    for (int i = 0; i < state.range(0); ++i)
        graph(form.get());
    // Paints still pending from the clicks are handled here, outside the timing.
    QCoreApplication::processEvents();
    Picture *picture = form->findChild<Picture *>("Picture1");
    // repaint() paints at once, whereas update() would only schedule a paint and merge repeated
    // requests.
    for (auto _ : state)
        picture->repaint();
}

// Whether a run stopped without a time: Google Benchmark 1.7 says so in error_occurred,
// 1.8 and later in skipped (an error, or a skip asked for), so whichever the run has is read.
template <typename Run> bool stoppedEarly(const Run &run)
{
    // This must stay in a template: only there is the branch that names a missing member discarded
    // instead of failing to compile.
    if constexpr (requires { run.skipped; })
        return static_cast<unsigned>(run.skipped) != 0;
    else
        return run.error_occurred;
}

// Keeps each run's time per iteration, to print ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions the median stands for the benchmark; it comes after the runs.
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Drops failed runs and the other aggregates, such as the mean and the deviation,
            // which would overwrite the time under the same name.
            if (stoppedEarly(run) || (run.run_type != Run::RT_Iteration && !median))
                continue;
            // run_name carries the arguments but no aggregate suffix, so the median replaces the
            // single runs: after 10, 12 and 11 the entry ends as 11.
            const std::string name = run.run_name.str();
            // The time is in the benchmark's own unit. The ratios hold because the benchmarks here
            // all register microseconds.
            times[name] = run.GetAdjustedRealTime();
            for (const auto &[counter, value] : run.counters)
                counters[name + ":" + counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The ratios that matter, after the table.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (time per iteration unless said):\n");
        printRatio("BM_TraceCurve / BM_PixelLimit/1", "BM_TraceCurve", "BM_PixelLimit/1", "<= 3");
        // The command also draws the grid and the lines at the bounds, which the floor leaves out,
        // so this ratio covers more than the curve.
        printRatio("BM_GraphCommand/areaplot / BM_PixelLimit/1", "BM_GraphCommand/areaplot",
                   "BM_PixelLimit/1", "curves <= 3");
        printRatio("BM_GraphCommand/crossplot / BM_PixelLimit/2", "BM_GraphCommand/crossplot",
                   "BM_PixelLimit/2", "curves <= 3");
        // A ratio near 1 means that a command costs the same however many graphs came before it.
        printRatio("BM_GraphCommandAfter/1000 / after 1", "BM_GraphCommandAfter/1000",
                   "BM_GraphCommandAfter/1", "<= 1.1");
        printRatio("BM_Repaint/1000 / BM_Repaint/1", "BM_Repaint/1000", "BM_Repaint/1", "<= 1.1");
        printCounterRatio("heap in use after 1000 / after 1",
                          "BM_GraphCommandAfter/1000:heap_bytes",
                          "BM_GraphCommandAfter/1:heap_bytes", "<= 1.1");
    }

    // Prints nothing when either benchmark has no time, for instance when a filter left it out.
    // The goal is only printed, not enforced: 30 against 10 shows 3.00 whatever the goal says.
    void printRatio(const std::string &label, const std::string &a, const std::string &b,
                    const char *goal) const
    {
        const auto ta = times.find(a);
        const auto tb = times.find(b);
        if (ta == times.end() || tb == times.end())
            return;
        std::printf("%-44s %6.2f   (goal %s)\n", label.c_str(), ta->second / tb->second, goal);
    }

    void printCounterRatio(const std::string &label, const std::string &a, const std::string &b,
                           const char *goal) const
    {
        const auto ca = counters.find(a);
        const auto cb = counters.find(b);
        if (ca == counters.end() || cb == counters.end())
            return;
        std::printf("%-44s %6.2f   (goal %s)\n", label.c_str(), ca->second / cb->second, goal);
    }

    std::map<std::string, double> times;
    // Keyed by benchmark name, a colon and the counter's name, as in
    // BM_GraphCommandAfter/1000:heap_bytes.
    std::map<std::string, double> counters;
};

} // namespace

// The names given here, with the slash and argument the library appends, are the keys Finalize()
// looks up. Renaming one without the other makes its ratio vanish silently.
benchmark::BenchmarkReporter *registerBenchmarks()
{
    benchmark::RegisterBenchmark("BM_GraphCommand/areaplot", [](benchmark::State &state) {
        graphCommand(state, "areaplot", areaplotTexts, 0);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_GraphCommand/crossplot", [](benchmark::State &state) {
        graphCommand(state, "crossplot", crossplotTexts, 0);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_GraphCommandAfter",
                                 [](benchmark::State &state) {
                                     graphCommand(state, "areaplot", areaplotTexts,
                                                  int(state.range(0)));
                                 })
        ->Arg(1)
        ->Arg(1000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TraceCurve", traceCurve)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PixelLimit", pixelLimit)
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        "BM_Repaint", [](benchmark::State &state) { repaint(state, "areaplot", areaplotTexts); })
        ->Arg(1)
        ->Arg(1000)
        ->Unit(benchmark::kMicrosecond);

    // Static, so that the pointer stays valid after this function returns.
    static RatioReporter reporter;
    return &reporter;
}
