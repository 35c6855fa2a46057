// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/worldmap.h"

#include <QTest>

#include <limits>

// Checks how world coordinates become pixels, using one constant map that both tests share. Qt
// Test runs the slot ending in _data first to fill a table, then runs its partner once per row.
// One table holds points that get a pixel, including some outside the drawing area; the other
// holds points that must give an empty result.
class TestWorldMap : public QObject {
    Q_OBJECT

private slots:
    void shouldMapWorldPointsToPixels_data();
    void shouldMapWorldPointsToPixels();
    void shouldRefuseUnreachablePoints_data();
    void shouldRefuseUnreachablePoints();
};

namespace {

// The programs' world window on a drawing area of 437 × 445 pixels.
const WorldMap map({-5.0f, 8.0f, 5.0f, -8.0f}, QSize(437, 445));

} // namespace

void TestWorldMap::shouldMapWorldPointsToPixels_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("top left corner") << -5.0 << 8.0 << QPoint(0, 0);
    QTest::newRow("origin") << 0.0 << 0.0 << QPoint(218, 222);
    QTest::newRow("right edge is just outside") << 5.0 << 0.0 << QPoint(437, 222);
    QTest::newRow("bottom edge is just outside") << 0.0 << -8.0 << QPoint(218, 445);
    QTest::newRow("last sample stays inside") << 4.99964 << -7.999 << QPoint(436, 444);
    // The expected pixels fit 437 / 10 = 43.7 pixels per unit, rounded down: (-6 + 5) · 43.7 =
    // -43.7 gives -44, where cutting off the fraction would give -43.
    QTest::newRow("left of the window") << -6.0 << 0.0 << QPoint(-44, 222);
    QTest::newRow("far above") << 0.0 << 1000.0 << QPoint(218, -27590);
}

void TestWorldMap::shouldMapWorldPointsToPixels()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, pixel);

    QCOMPARE(map.toPixel(x, y), std::optional<QPoint>(pixel));
}

void TestWorldMap::shouldRefuseUnreachablePoints_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("largest single abscissa") << double(std::numeric_limits<float>::max()) << 0.0;
    QTest::newRow("largest negative single ordinate")
        << 0.0 << -double(std::numeric_limits<float>::max());
    QTest::newRow("infinity") << inf << 0.0;
    QTest::newRow("nan") << 0.0 << std::numeric_limits<double>::quiet_NaN();
    // Finite, but about 1e9 · 43.7 = 4.37e10 pixels, past the largest 32-bit int, 2147483647.
    QTest::newRow("beyond int") << 1e9 << 0.0;
}

void TestWorldMap::shouldRefuseUnreachablePoints()
{
    QFETCH(double, x);
    QFETCH(double, y);

    QCOMPARE(map.toPixel(x, y), std::nullopt);
}

QTEST_APPLESS_MAIN(TestWorldMap)
#include "tst_worldmap.moc"
