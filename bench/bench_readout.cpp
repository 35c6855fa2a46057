// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What reading values off the graph costs: a pointer move near the last graph's curve and a
// step of the keyboard's trace, each with the repaint it asks for, after 1 and after 1,000
// graphs. The counter painted_pixels is the area of the canvas repainted per move, against
// the drawing area's 194,465 pixels: the marker's and the readout's own, never the picture.

#include "bench/benchmain.h"
#include "core/drawing/graph.h"
#include "core/window/formulawindow.h"
#include "core/window/picture.h"
#include "plotprograms.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the pixels of the paint events a widget gets.
class PaintedArea : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += double(rect.width()) * rect.height();
        return false;
    }
    double pixels = 0.0;
};

struct Canvas {
    std::unique_ptr<FormulaWindow> form;
    Picture *picture = nullptr;
};

Canvas canvasAfter(const char *program, int graphs)
{
    Canvas canvas{std::make_unique<FormulaWindow>(*plotProgramNamed(QLatin1String(program))),
                  nullptr};
    canvas.form->show();
    QCoreApplication::processEvents();
    const QStringList texts{"1", "0", "-4", "-1", "2"};
    for (int i = 0; i < texts.size(); ++i)
        canvas.form->findChild<QLineEdit *>(QString("Text%1").arg(i + 1))->setText(texts[i]);
    for (int i = 0; i < graphs; ++i)
        canvas.form->findChild<QPushButton *>("Command1")->click();
    canvas.picture = canvas.form->findChild<Picture *>("Picture1");
    QCoreApplication::processEvents();
    return canvas;
}

// The pointer moving back and forth between two pixels of the parabola x² − 4, each move
// read and repainted.
void pointerMove(benchmark::State &state, const char *program)
{
    Canvas canvas = canvasAfter(program, int(state.range(0)));
    Picture *picture = canvas.picture;
    const WorldMap map(GridWindow(), picture->areaSize());
    const QPoint corner = picture->contentsRect().topLeft();
    const QPoint near[] = {corner + *map.toPixel(1.5, -1.75) + QPoint(0, 2),
                           corner + *map.toPixel(1.6, -1.44) + QPoint(1, -2)};
    PaintedArea painted;
    picture->installEventFilter(&painted);
    int moves = 0;
    for (auto _ : state) {
        const QPointF at = near[moves++ % 2];
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &move);
        QCoreApplication::processEvents();
    }
    state.counters["painted_pixels"] = painted.pixels / moves;
}

// The trace stepping right and left along the parabola with the arrow keys, each step read,
// announced and repainted.
void traceStep(benchmark::State &state, const char *program)
{
    Canvas canvas = canvasAfter(program, int(state.range(0)));
    Picture *picture = canvas.picture;
    picture->setFocus();
    QKeyEvent start(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &start);
    QCoreApplication::processEvents();
    PaintedArea painted;
    picture->installEventFilter(&painted);
    int steps = 0;
    for (auto _ : state) {
        const Qt::Key key = (steps++ / 20) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &press);
        QCoreApplication::processEvents();
    }
    state.counters["painted_pixels"] = painted.pixels / steps;
}

} // namespace

benchmark::BenchmarkReporter *registerBenchmarks()
{
    for (const char *program : {"areaplot", "crossplot"}) {
        benchmark::RegisterBenchmark(
            (std::string("BM_PointerMove/") + program).c_str(),
            [program](benchmark::State &state) { pointerMove(state, program); })
            ->Arg(1)
            ->Arg(1000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_TraceStep/") + program).c_str(),
            [program](benchmark::State &state) { traceStep(state, program); })
            ->Arg(1)
            ->Arg(1000)
            ->Unit(benchmark::kMicrosecond);
    }
    return nullptr;
}
