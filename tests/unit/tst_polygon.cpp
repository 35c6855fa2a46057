// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/polygon.h"

#include <QTest>

#include <limits>

// Checks two operations on a polygon: polygonPixels, which finds the pixels to tint as runs along
// rows, and straightenedPolygon, which leaves out points that hardly change the outline. Each has
// a table of polygons with the expected result and a test that compares the two exactly, including
// the order of runs or points. The declarations let Qt Test carry both vector types in its tables.
Q_DECLARE_METATYPE(std::vector<QPointF>)
Q_DECLARE_METATYPE(std::vector<PixelRun>)

// The pixels a shaded figure's polygon tints: those whose centres lie inside it, worked out by
// hand for small areas.
class TestPolygon : public QObject {
    Q_OBJECT

private slots:
    void shouldTintThePixelsWhoseCentresLieInside_data();
    void shouldTintThePixelsWhoseCentresLieInside();
    void shouldKeepTheOutlineWhenStraightened_data();
    void shouldKeepTheOutlineWhenStraightened();
};

namespace {

// Far beyond any pixel, and beyond the range of an int, so a coordinate must be limited to the
// area before it becomes a pixel index.
constexpr double far = 1e30;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

void TestPolygon::shouldTintThePixelsWhoseCentresLieInside_data()
{
    QTest::addColumn<std::vector<QPointF>>("polygon");
    // A run is {row, first column, column after the last}: {1, 1, 4} tints columns 1, 2 and 3 of
    // row 1. Runs are expected from the top row down, and from left to right within a row.
    QTest::addColumn<std::vector<PixelRun>>("runs");
    // Pixel (i, j) has its centre at (i + 0.5, j + 0.5); the area is 5 × 4 pixels.
    QTest::newRow("square on pixel edges") << std::vector<QPointF>{{1, 1}, {4, 1}, {4, 3}, {1, 3}}
                                           << std::vector<PixelRun>{{1, 1, 4}, {2, 1, 4}};
    // The direction in which the corners are listed must not matter.
    QTest::newRow("the other way round") << std::vector<QPointF>{{1, 3}, {4, 3}, {4, 1}, {1, 1}}
                                         << std::vector<PixelRun>{{1, 1, 4}, {2, 1, 4}};
    // Centres lie exactly on the edges at 0.5 and 2.5. Counting only the top and left ones leaves
    // columns 0 and 1, so two figures that share an edge do not tint a pixel twice.
    QTest::newRow("centres on the top and left edges inside, bottom and right outside")
        << std::vector<QPointF>{{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}}
        << std::vector<PixelRun>{{0, 0, 2}, {1, 0, 2}};
    // The slanted side is x + y = 4. On row 0, at y = 0.5, it crosses at x = 3.5, so the centres
    // 0.5, 1.5 and 2.5 are inside and 3.5, on the right edge, is not.
    QTest::newRow("triangle") << std::vector<QPointF>{{0, 0}, {4, 0}, {0, 4}}
                              << std::vector<PixelRun>{{0, 0, 3}, {1, 0, 2}, {2, 0, 1}};
    QTest::newRow("ordinates far out")
        << std::vector<QPointF>{{1, -far}, {3, -far}, {3, far}, {1, far}}
        << std::vector<PixelRun>{{0, 1, 3}, {1, 1, 3}, {2, 1, 3}, {3, 1, 3}};
    QTest::newRow("beyond every edge")
        << std::vector<QPointF>{{-far, -far}, {far, -far}, {far, far}, {-far, far}}
        << std::vector<PixelRun>{{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}};
    // The point is dropped and its neighbours are joined, which gives the square of the first row
    // again.
    QTest::newRow("points that are not finite left out")
        << std::vector<QPointF>{{1, 1}, {notANumber, notANumber}, {4, 1}, {4, 3}, {1, 3}}
        << std::vector<PixelRun>{{1, 1, 4}, {2, 1, 4}};
    // Two triangles that meet at (2, 2): on the top row the left one's only centre lies on
    // its right edge, the right one's on its left edge.
    QTest::newRow("crossed, two lobes")
        << std::vector<QPointF>{{0, 0}, {4, 4}, {4, 0}, {0, 4}}
        << std::vector<PixelRun>{{0, 3, 4}, {1, 0, 1}, {1, 2, 4}, {2, 0, 1}, {2, 2, 4}, {3, 3, 4}};
    QTest::newRow("off the area") << std::vector<QPointF>{{6, 0}, {9, 0}, {9, 3}}
                                  << std::vector<PixelRun>{};
    // Two points enclose no area, so there is nothing to tint; an empty list is a valid result.
    QTest::newRow("flat") << std::vector<QPointF>{{0, 2}, {5, 2}} << std::vector<PixelRun>{};
}

void TestPolygon::shouldTintThePixelsWhoseCentresLieInside()
{
    QFETCH(std::vector<QPointF>, polygon);
    QFETCH(std::vector<PixelRun>, runs);
    // The size must stay 5 × 4, since the expected runs above are cut off at column 5 and row 4.
    QCOMPARE(polygonPixels(polygon, QSize(5, 4)), runs);
}

void TestPolygon::shouldKeepTheOutlineWhenStraightened_data()
{
    QTest::addColumn<std::vector<QPointF>>("polygon");
    QTest::addColumn<std::vector<QPointF>>("straightened");
    // With the tolerance of 0.05 used below, (1, 0) lies on the side from (0, 0) to (3, 0) and (2,
    // 0.01) only 0.01 away from it, so both go.
    QTest::newRow("points along a side left out")
        << std::vector<QPointF>{{0, 0}, {1, 0}, {2, 0.01}, {3, 0}, {3, 3}, {0, 3}}
        << std::vector<QPointF>{{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    // The point 0.5 off the side has to stay, and then its neighbours do too: (1, 0) is about 0.24
    // from the line between (0, 0) and (2, 0.5).
    QTest::newRow("a bend kept") << std::vector<QPointF>{{0, 0}, {1, 0}, {2, 0.5}, {3, 0}, {3, 3}}
                                 << std::vector<QPointF>{{0, 0}, {1, 0}, {2, 0.5}, {3, 0}, {3, 3}};
    QTest::newRow("a triangle as it is") << std::vector<QPointF>{{0, 0}, {4, 0}, {0, 4}}
                                         << std::vector<QPointF>{{0, 0}, {4, 0}, {0, 4}};
}

void TestPolygon::shouldKeepTheOutlineWhenStraightened()
{
    QFETCH(std::vector<QPointF>, polygon);
    QFETCH(std::vector<QPointF>, straightened);
    QCOMPARE(straightenedPolygon(polygon, 0.05), straightened);
}

// Unlike QTEST_GUILESS_MAIN, this macro creates a GUI application when the test is built with Qt's
// GUI module.
QTEST_MAIN(TestPolygon)
#include "tst_polygon.moc"
