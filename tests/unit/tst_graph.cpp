// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fusedmultiplyadd.h"
#include "support/recordingcanvas.h"
#include "support/referencetable.h"

#include "core/drawing/graph.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

class TestGraph : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { skipWithoutFusedMultiplyAdd(); }
    void shouldDrawAxesThenLabelledTicks();
    void shouldTraceTheReferenceAbscissas();
    void shouldTraceTheReferenceOrdinates_data();
    void shouldTraceTheReferenceOrdinates();
    void shouldSkipSamplesBeyondTheSingleRange_data();
    void shouldSkipSamplesBeyondTheSingleRange();
    void shouldEvaluateCurvesInDouble();
    void shouldTraceOnPastSamplesBeyondTheSingleRange_data();
    void shouldTraceOnPastSamplesBeyondTheSingleRange();
};

void TestGraph::shouldDrawAxesThenLabelledTicks()
{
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

void TestGraph::shouldTraceTheReferenceAbscissas()
{
    RecordingCanvas canvas;
    TraceCurve(canvas, [](float x) { return double(x) * x; });

    const auto &points = canvas.points;
    QVERIFY(std::all_of(points.begin(), points.end(),
                        [](const auto &p) { return p.colour == qRgb(255, 0, 0); }));
    const QList<QStringList> trace = Reference::rows(QStringLiteral("trace"));
    QCOMPARE(trace[0][0], QStringLiteral("count"));
    QCOMPARE(points.size(), trace[0][1].toLongLong());

    // Every abscissa, as the digest of their bit patterns, then a few by name.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const auto &p : points) {
        const quint32 bits = qToLittleEndian(Reference::bitsOf(p.x));
        digest.addData(QByteArrayView(reinterpret_cast<const char *>(&bits), sizeof bits));
    }
    QCOMPARE(trace[1][0], QStringLiteral("sha256"));
    QCOMPARE(QString::fromLatin1(digest.result().toHex()), trace[1][1]);
    for (const QStringList &named : trace.mid(2))
        QVERIFY2(Reference::hex(points[named[1].toInt()].x) == named[2], qPrintable(named[0]));

    // Steps are added in single precision, so no sample lands on zero.
    QVERIFY(std::none_of(points.begin(), points.end(), [](const auto &p) { return p.x == 0.0f; }));
}

void TestGraph::shouldTraceTheReferenceOrdinates_data()
{
    QTest::addColumn<QList<float>>("coefficients");
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    for (const QString &kind : {QStringLiteral("ordinate"), QStringLiteral("line")})
        for (const QStringList &row : Reference::rows(kind))
            QTest::addRow("%s: %s", qPrintable(kind), Reference::rowName(row).constData())
                << Reference::singles(row[2]) << row[3].toInt() << row[4] << row[5];
}

void TestGraph::shouldTraceTheReferenceOrdinates()
{
    QFETCH(QList<float>, coefficients);
    QFETCH(int, sample);
    QFETCH(QString, x);
    QFETCH(QString, y);

    // The parabola with a, b, c, or the line with k, m, as the windows trace them.
    const float a = coefficients[0], b = coefficients[1];
    const float c = coefficients.value(2);
    const bool line = coefficients.size() == 2;
    RecordingCanvas canvas;
    TraceCurve(canvas, [=](float t) { return line ? lineAt(a, b, t) : parabolaAt(a, b, c, t); });
    QCOMPARE(canvas.points.size(), 10001);
    QCOMPARE(Reference::hex(canvas.points[sample].x), x);
    QCOMPARE(Reference::hex(canvas.points[sample].y), y);
}

void TestGraph::shouldSkipSamplesBeyondTheSingleRange_data()
{
    QTest::addColumn<double>("beyond");

    QTest::newRow("beyond the largest single") << 1e39;
    QTest::newRow("negative beyond") << -1e39;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
}

void TestGraph::shouldSkipSamplesBeyondTheSingleRange()
{
    QFETCH(double, beyond);

    // Beyond the single range right of zero: the left half is still drawn.
    RecordingCanvas canvas;
    TraceCurve(canvas, [beyond](float x) { return x > 0.0f ? beyond : 1.0; });
    QCOMPARE(canvas.points.size(), 5001);
    QVERIFY(std::all_of(canvas.points.begin(), canvas.points.end(),
                        [](const auto &p) { return p.x < 0.0f && p.y == 1.0f; }));
}

void TestGraph::shouldEvaluateCurvesInDouble()
{
    // In single precision a·x and k·x would overflow before the other terms bring the sum
    // back into range.
    const float big = 3e38f;
    QCOMPARE(parabolaAt(big, -big, 0.0f, 1.5f), 0.75 * double(big));
    QCOMPARE(lineAt(big, -big, 2.0f), double(big));
}

QTEST_APPLESS_MAIN(TestGraph)
void TestGraph::shouldTraceOnPastSamplesBeyondTheSingleRange_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<double>("beyond");
    QTest::addColumn<int>("drawn");

    // The samples in [from, to] lie beyond the single range; the rest are drawn. The trace
    // has 10,001 samples, the first at -5 exactly, and 5,001 of them at or left of zero.
    const struct {
        const char *name;
        float from;
        float to;
        int drawn; // -1: not counted here
    } regions[] = {
        {"first sample", -5.0f, -5.0f, 10000},
        {"left half", -5.0f, 0.0f, 5000},
        {"middle", -1.0f, 1.0f, -1},
        {"left edge band", -5.0f, -4.5f, -1},
    };
    const struct {
        const char *name;
        double value;
    } values[] = {
        {"beyond the largest single", 1e39},
        {"negative beyond", -1e39},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto &region : regions)
        for (const auto &value : values)
            QTest::addRow("%s, %s", region.name, value.name)
                << region.from << region.to << value.value << region.drawn;
}

void TestGraph::shouldTraceOnPastSamplesBeyondTheSingleRange()
{
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(double, beyond);
    QFETCH(int, drawn);

    RecordingCanvas canvas;
    TraceCurve(canvas, [=](float x) { return x >= from && x <= to ? beyond : 2.0; });
    if (drawn >= 0)
        QCOMPARE(canvas.points.size(), drawn);
    QVERIFY(!canvas.points.isEmpty());
    // Nothing inside the region, and every sample drawn is a finite, unrounded 2.
    for (const RecordingCanvas::Point &p : canvas.points) {
        QVERIFY2(p.x < from || p.x > to, qPrintable(QString::number(p.x)));
        QCOMPARE(p.y, 2.0f);
    }
    // The trace goes on to the right end: its last sample is near 4.99964.
    QVERIFY2(canvas.points.last().x > 4.999f && canvas.points.last().x < 5.0f,
             qPrintable(QString::number(canvas.points.last().x)));
    // Samples left of a region that does not start at the left end are drawn too.
    if (from > -5.0f)
        QVERIFY(canvas.points.first().x == -5.0f);
    // Right of the region, the samples follow one another without a gap.
    const auto firstRight = std::find_if(canvas.points.begin(), canvas.points.end(),
                                         [to](const auto &p) { return p.x > to; });
    QVERIFY(firstRight != canvas.points.end());
    QVERIFY2(firstRight->x - to < 0.0011f, qPrintable(QString::number(firstRight->x)));
}

#include "tst_graph.moc"
