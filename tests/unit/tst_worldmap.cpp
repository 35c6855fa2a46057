// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/worldmap.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestWorldMap : public QObject {
    Q_OBJECT

private slots:
    void shouldMapWorldPointsToPixels_data();
    void shouldMapWorldPointsToPixels();
    void shouldRefuseUnreachablePoints_data();
    void shouldRefuseUnreachablePoints();
    void shouldStayWithinAPixelOfEqualColumnsAndRows();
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

    // By hand: 436 columns between the centres of the outer pixels for 10 units of x, so
    // 43.6 columns a unit; 444 rows for 16 units of y, 27.75 rows a unit; a point goes to
    // the pixel whose centre is nearest.
    QTest::newRow("top left corner") << -5.0 << 8.0 << QPoint(0, 0);
    QTest::newRow("origin") << 0.0 << 0.0 << QPoint(218, 222);
    QTest::newRow("tick at x = 1") << 1.0 << 0.0 << QPoint(262, 222);
    QTest::newRow("tick at y = 6, half a row up") << 0.0 << 6.0 << QPoint(218, 56);
    QTest::newRow("right edge is the last column") << 5.0 << 0.0 << QPoint(436, 222);
    QTest::newRow("bottom edge is the last row") << 0.0 << -8.0 << QPoint(218, 444);
    QTest::newRow("bottom right corner") << 5.0 << -8.0 << QPoint(436, 444);
    QTest::newRow("last sample") << 4.99964 << -7.999 << QPoint(436, 444);
    QTest::newRow("under half a column right of the window") << 5.011 << 0.0 << QPoint(436, 222);
    QTest::newRow("over half a column right of the window") << 5.012 << 0.0 << QPoint(437, 222);
    QTest::newRow("over half a row below the window") << 0.0 << -8.02 << QPoint(218, 445);
    QTest::newRow("left of the window") << -6.0 << 0.0 << QPoint(-44, 222);
    QTest::newRow("far above") << 0.0 << 1000.0 << QPoint(218, -27528);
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
    QTest::newRow("beyond int") << 1e9 << 0.0;
}

void TestWorldMap::shouldRefuseUnreachablePoints()
{
    QFETCH(double, x);
    QFETCH(double, y);

    QCOMPARE(map.toPixel(x, y), std::nullopt);
}

void TestWorldMap::shouldStayWithinAPixelOfEqualColumnsAndRows()
{
    // Cutting the window into 437 equal columns and 445 equal rows would put x = 5 and
    // y = -8 just outside the area; bringing them onto it moves no point of the window by
    // more than one pixel from where those columns and rows put it.
    const auto column = [](double x) { return int(std::floor((x + 5.0) / 10.0 * 437.0)); };
    const auto row = [](double y) { return int(std::floor((8.0 - y) / 16.0 * 445.0)); };
    for (int i = 0; i <= 16000; ++i) {
        const double x = -5.0 + i / 1600.0;
        const double y = 8.0 - i / 1000.0;
        const QPoint p = *map.toPixel(x, y);
        QVERIFY2(std::abs(p.x() - column(x)) <= 1 && std::abs(p.y() - row(y)) <= 1,
                 qPrintable(QString("(%1, %2) at %3, %4").arg(x).arg(y).arg(p.x()).arg(p.y())));
    }
}

QTEST_APPLESS_MAIN(TestWorldMap)
#include "tst_worldmap.moc"
