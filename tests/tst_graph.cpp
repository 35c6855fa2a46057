// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingcanvas.h"

#include "core/graph.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Checks the drawing routines shared by the plots without a window: a recording canvas stands in
// for the screen and keeps the calls and the points it receives. The grid is compared as an
// ordered list of calls, the curve tracer by the number, position and colour of its points. The
// sample counts depend on how single-precision steps add up, so changing the step arithmetic
// changes them. The last test calls the curve formulas directly.
class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void shouldDrawAxesThenLabelledTicks();
    void shouldTraceTenThousandAndOneSamples();
    void shouldRoundOrdinatesToSingles();
    void shouldSkipSamplesBeyondTheSingleRange_data();
    void shouldSkipSamplesBeyondTheSingleRange();
    void shouldEvaluateCurvesInDouble();
};

void TestGraph::shouldDrawAxesThenLabelledTicks()
{
    // Comparing the whole list fixes the order as well as the content. The origin is marked and
    // labelled twice, once by each axis.
    RecordingCanvas canvas;
    DrawGrid(canvas);

    QStringList expected{"SetScale(-5,8,5,-8)", "DrawLine(-5,0,5,0)"};
    for (int i = -5; i <= 5; ++i)
        expected << QString("DrawPoint(%1,0)").arg(i) << QString("PrintNumber(%1)").arg(i);
    expected << "DrawLine(0,-8,0,8)";
    for (int i = -8; i <= 8; ++i)
        expected << QString("DrawPoint(0,%1)").arg(i) << QString("PrintNumber(%1)").arg(i);
    QCOMPARE(canvas.calls, expected);
}

void TestGraph::shouldTraceTenThousandAndOneSamples()
{
    RecordingCanvas canvas;
    TraceCurve(canvas, [](float x) { return double(x) * x; });

    const auto &points = canvas.points;
    // The step is about 0.001, and ten thousand of them should lead from −5 to 5. Rounding leaves
    // the last sample 0.00036 short, and one more step would pass 5.
    QCOMPARE(points.size(), 10001);
    QCOMPARE(points.first().x, -5.0f);
    QVERIFY(std::abs(points.last().x - 4.99964f) < 1e-5f);
    QVERIFY(std::all_of(points.begin(), points.end(),
                        [](const auto &p) { return p.colour == qRgb(255, 0, 0); }));

    // Steps are added in single precision, so no sample lands on zero.
    const auto firstPositive =
        std::find_if(points.begin(), points.end(), [](const auto &p) { return p.x > 0.0f; });
    QVERIFY(firstPositive != points.begin() && firstPositive != points.end());
    QVERIFY(std::abs(std::prev(firstPositive)->x - -0.00018f) < 1e-5f);
    QVERIFY(std::abs(firstPositive->x - 0.00082f) < 1e-5f);
    QVERIFY(std::none_of(points.begin(), points.end(), [](const auto &p) { return p.x == 0.0f; }));
}

void TestGraph::shouldRoundOrdinatesToSingles()
{
    RecordingCanvas canvas;
    const double third = 1.0 / 3.0;
    TraceCurve(canvas, [third](float) { return third; });
    QCOMPARE(canvas.points.size(), 10001);
    QCOMPARE(canvas.points.first().y, float(third));
}

void TestGraph::shouldSkipSamplesBeyondTheSingleRange_data()
{
    QTest::addColumn<double>("beyond");

    // 1e39 is an ordinary double but has no finite single.
    QTest::newRow("beyond the largest single") << 1e39;
    QTest::newRow("negative beyond") << -1e39;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    // NaN compares false with everything, so a test for "too large" alone would let it through.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestGraph::shouldSkipSamplesBeyondTheSingleRange()
{
    QFETCH(double, beyond);

    // Beyond the single range right of zero: the left half is still drawn.
    RecordingCanvas canvas;
    TraceCurve(canvas, [beyond](float x) { return x > 0.0f ? beyond : 1.0; });
    // The samples from −5 to −0.00018 number 5001; the other 5000 lie right of zero and are
    // skipped one by one without ending the trace.
    QCOMPARE(canvas.points.size(), 5001);
    QVERIFY(std::all_of(canvas.points.begin(), canvas.points.end(),
                        [](const auto &p) { return p.x < 0.0f && p.y == 1.0f; }));
}

void TestGraph::shouldEvaluateCurvesInDouble()
{
    // In single precision a·x and k·x would overflow before the other terms bring the sum
    // back into range.
    const float big = 3e38f;
    // 2.25·big is 6.75e38, past the largest single of about 3.4e38, but taking off 1.5·big leaves
    // 0.75·big. Likewise 2·big − big is big again in the line.
    QCOMPARE(parabolaAt(big, -big, 0.0f, 1.5f), 0.75 * double(big));
    QCOMPARE(lineAt(big, -big, 2.0f), double(big));
}

QTEST_APPLESS_MAIN(TestGraph)
#include "tst_graph.moc"
