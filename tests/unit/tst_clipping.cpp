// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/clipping.h"

#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(WorldPoint)
Q_DECLARE_METATYPE(std::optional<PixelSegment>)

// The part of a world segment that a drawing area shows, whatever the size of its ends.
class TestClipping : public QObject {
    Q_OBJECT

private slots:
    void shouldCutSegmentsToTheArea_data();
    void shouldCutSegmentsToTheArea();
};

namespace {

// The programs' world window on a drawing area of 437 × 445 pixels.
const QSize area(437, 445);
const WorldMap map({-5.0f, 8.0f, 5.0f, -8.0f}, area);

constexpr double big = std::numeric_limits<float>::max();

std::optional<PixelSegment> segment(QPointF from, QPointF to)
{
    return PixelSegment{from, to};
}

bool near(QPointF p, QPointF q)
{
    return std::abs(p.x() - q.x()) < 1e-6 && std::abs(p.y() - q.y()) < 1e-6;
}

} // namespace

void TestClipping::shouldCutSegmentsToTheArea_data()
{
    QTest::addColumn<WorldPoint>("a");
    QTest::addColumn<WorldPoint>("b");
    QTest::addColumn<std::optional<PixelSegment>>("expected");

    // By hand: a world point (x, y) lies at ((x + 5)·43.6 + 0.5, (8 − y)·27.75 + 0.5) in
    // continuous pixels, the window's edges on the centres of the outer pixels. A line
    // through the origin, at (218.5, 222.5), with world slope s runs 43.6 pixels right and
    // 27.75·s up for each unit of x: y = x leaves the area's right edge, x = 437, 5.011468
    // units right of the origin, at 222.5 − 27.75 · 5.011468 = 83.431766; it enters at the
    // left edge, x = 0, at 361.568234. y = 4x crosses the top edge 222.5/111 = 2.004505 units
    // right of the origin, at 218.5 + 43.6 · 2.004505 = 305.896396, and the bottom edge as
    // far left, at 131.103604.
    QTest::newRow("inside, kept whole")
        << WorldPoint{-1, -1} << WorldPoint{1, 1} << segment({174.9, 250.25}, {262.1, 194.75});
    QTest::newRow("direction kept")
        << WorldPoint{1, 1} << WorldPoint{-1, -1} << segment({262.1, 194.75}, {174.9, 250.25});
    QTest::newRow("to a far end") << WorldPoint{0, 0} << WorldPoint{big, big}
                                  << segment({218.5, 222.5}, {437, 83.43176605504587});
    QTest::newRow("from a far end") << WorldPoint{-big, -big} << WorldPoint{0, 0}
                                    << segment({0, 361.56823394495416}, {218.5, 222.5});
    QTest::newRow("both ends far") << WorldPoint{-big, -big} << WorldPoint{big, big}
                                   << segment({0, 361.56823394495416}, {437, 83.43176605504587});
    QTest::newRow("both ends far, uneven")
        << WorldPoint{1e30, 1e30} << WorldPoint{-big, -big}
        << segment({437, 83.43176605504587}, {0, 361.56823394495416});
    QTest::newRow("steep, both ends far")
        << WorldPoint{-1e30, -4e30} << WorldPoint{1e30, 4e30}
        << segment({131.10360360360357, 445}, {305.8963963963964, 0});
    QTest::newRow("right of the area")
        << WorldPoint{6, -8} << WorldPoint{7, 8} << std::optional<PixelSegment>();
    QTest::newRow("far past the corner")
        << WorldPoint{big, 0} << WorldPoint{0, big} << std::optional<PixelSegment>();
    QTest::newRow("far ends on both sides, passing beside the area")
        << WorldPoint{-big, big} << WorldPoint{big, big + 1e30} << std::optional<PixelSegment>();
    QTest::newRow("infinite end") << WorldPoint{0, 0}
                                  << WorldPoint{std::numeric_limits<double>::infinity(), 0}
                                  << std::optional<PixelSegment>();
    QTest::newRow("nan end") << WorldPoint{std::numeric_limits<double>::quiet_NaN(), 0}
                             << WorldPoint{1, 1} << std::optional<PixelSegment>();
}

void TestClipping::shouldCutSegmentsToTheArea()
{
    QFETCH(WorldPoint, a);
    QFETCH(WorldPoint, b);
    QFETCH(std::optional<PixelSegment>, expected);

    const std::optional<PixelSegment> visible = visibleSegment(a, b, map, area);
    QCOMPARE(visible.has_value(), expected.has_value());
    if (!expected)
        return;
    QVERIFY2(near(visible->from, expected->from) && near(visible->to, expected->to),
             qPrintable(QString("(%1, %2) to (%3, %4)")
                            .arg(visible->from.x(), 0, 'g', 17)
                            .arg(visible->from.y(), 0, 'g', 17)
                            .arg(visible->to.x(), 0, 'g', 17)
                            .arg(visible->to.y(), 0, 'g', 17)));
}

QTEST_APPLESS_MAIN(TestClipping)
#include "tst_clipping.moc"
