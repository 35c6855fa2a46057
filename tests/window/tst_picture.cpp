// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "support/sketchgraph.h"

#include "core/window/picture.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

// Draws points, lines, numbers and whole graphs on a canvas in a shown window, then reads back
// single pixels to check where they landed. A typical test sets a world, draws in red, and
// compares exact colours at positions worked out from the map between world and pixels. init()
// must have run before m_canvas and m_picture are used, and cleanup() drops both, so each test and
// each data row starts with a fresh canvas. The counting helpers read the scene's image at the
// time of the call. The test of undoing graphs works on scenes of its own, and one line test draws
// markers on a second canvas.
class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldSetOneCrispPixelAtAPoint();
    void shouldShowTheImageInsideTheFrame();
    void shouldKeepEverythingDrawn();
    void shouldDrawOnTheWorldsEdges_data();
    void shouldDrawOnTheWorldsEdges();
    void shouldShowAVerticalLineWhereTheMapSaysItIs_data();
    void shouldShowAVerticalLineWhereTheMapSaysItIs();
    void shouldDrawPointsInTheWorldsCorners_data();
    void shouldDrawPointsInTheWorldsCorners();
    void shouldDrawFarOutLinesThroughTheirPixels_data();
    void shouldDrawFarOutLinesThroughTheirPixels();
    void shouldRunLinesWithBothEndsFarOutInPlace_data();
    void shouldRunLinesWithBothEndsFarOutInPlace();
    void shouldDrawNothingOfLinesOutsideTheWindow_data();
    void shouldDrawNothingOfLinesOutsideTheWindow();
    void shouldPrintNumbersFromTheirTopLeftCorner();
    void shouldTakeGraphsBackAfterTheRatioChanged_data();
    void shouldTakeGraphsBackAfterTheRatioChanged();

private:
    // Device pixels of the logical pixel (x, y) that are the given colour.
    int countInPixel(QPoint logical, QRgb colour) const;
    // Red device pixels of the logical pixel and its eight neighbours.
    int redAround(QPoint logical) const;
    int count(QRgb colour) const;
    // The device pixels of a rectangle of logical pixels.
    QRect devicePixels(const QRect &logical) const;
    // The device pixels in the rectangle that are not red, as "x,y".
    QStringList notRed(const QRect &device) const;
    const QImage &image() const { return m_canvas->scene().image(); }

    std::unique_ptr<SketchCanvas> m_canvas;
    Picture *m_picture = nullptr;
};

namespace {

// Pixels are compared with these opaque colours exactly, so a shade blended at the edge of a line
// counts as neither.
constexpr QRgb red = 0xffff0000;
constexpr QRgb white = 0xffffffff;
// The largest finite float: multiplied by the 43.6 pixels of a world unit it already overflows a
// float, which makes it a hard case for mapping and clipping.
constexpr float big = std::numeric_limits<float>::max();

// Maps the top left pixel's centre to (-5, 8) and the bottom right one's to (5, -8). On the 437 ×
// 445 area, x stands at column (x + 5) · 43.6 and y at row (8 - y) · 27.75, so (0, 0) is pixel
// (218, 222). The pixels expected below follow from these two formulas.
void setWorld(Canvas &session)
{
    session.SetScale(-5.0f, 8.0f, 5.0f, -8.0f);
}

// Graphs for a scene: a slanted line with a label, and a red cross with a tinted square.
void firstGraph(Canvas &canvas)
{
    canvas.SetScale(-5.0f, 8.0f, 5.0f, -8.0f);
    canvas.DrawLine(-4.0f, -6.0f, 4.0f, 6.0f);
    // The point has to come before the number, which is printed with its top left corner there.
    canvas.DrawPoint(1.0f, 1.0f);
    canvas.PrintNumber(7);
}

// Uses another world than firstGraph: (1, 1) is six tenths of the way across that one but one
// tenth across this one. A map left over after undoing this graph therefore shows up in a
// comparison of where (1, 1) lies.
void secondGraph(Canvas &canvas)
{
    canvas.SetScale(0.0f, 0.0f, 10.0f, 10.0f);
    canvas.DrawLine(5.0f, 0.0f, 5.0f, 10.0f, red);
    canvas.DrawLine(0.0f, 5.0f, 10.0f, 5.0f, red);
    const QPointF square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    canvas.FillPolygon(square, qRgba(0, 0, 255, 90));
}

} // namespace

void TestPicture::init()
{
    failOnUnexpectedWarnings();
    m_canvas = std::make_unique<SketchCanvas>();
    m_picture = &m_canvas->picture();
    // The two-pixel frame takes four pixels each way, which leaves the drawing area of 437 × 445.
    m_picture->resize(441, 449);
    m_picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_picture));
}

void TestPicture::cleanup()
{
    m_canvas.reset();
    // The picture belongs to the canvas just destroyed, so the pointer must not outlive it.
    m_picture = nullptr;
}

void TestPicture::shouldTakeGraphsBackAfterTheRatioChanged_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    // At each of these ratios the 60 × 40 area is a whole number of device pixels, for example 90
    // × 60 at 1.5 and 75 × 50 at 1.25.
    QTest::newRow("1 to 2") << 1.0 << 2.0;
    QTest::newRow("2 to 1.5") << 2.0 << 1.5;
    QTest::newRow("unchanged") << 1.25 << 1.25;
}

// Taking a graph back after the image was scaled to another device pixel ratio gives the
// picture of the graphs beneath as they are drawn at the new ratio; a graph drawn after
// the change goes back to the pixels it was drawn over.
void TestPicture::shouldTakeGraphsBackAfterTheRatioChanged()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    const QSize area(60, 40);
    Scene scene;
    scene.setArea(area, from);
    scene.draw(sketched(firstGraph));
    scene.draw(sketched(secondGraph));
    scene.setArea(area, to);
    // Taken with both graphs scaled to the new ratio, before a third is drawn; undoing that third
    // one must give exactly these pixels.
    const QImage scaled = scene.shownImage();
    scene.draw(sketched(firstGraph));
    scene.undoLast();
    QCOMPARE(scene.shownImage(), scaled);
    // Takes back the second graph, which was drawn at the old ratio. What remains must match the
    // first graph drawn directly at the new one, not a scaled copy of it.
    scene.undoLast();
    Scene fresh;
    fresh.setArea(area, to);
    fresh.draw(sketched(firstGraph));
    QCOMPARE(scene.shownImage(), fresh.shownImage());
    QCOMPARE(scene.worldMap().toPixelF(1.0, 1.0), fresh.worldMap().toPixelF(1.0, 1.0));
    scene.undoLast();
    QImage blank(fresh.shownImage().size(), QImage::Format_RGB32);
    // QCOMPARE on images also compares their device pixel ratios, so the blank one needs the same
    // ratio.
    blank.setDevicePixelRatio(to);
    blank.fill(white);
    QCOMPARE(scene.shownImage(), blank);
}

// Cuts the image at the truncated multiples of the ratio, with the end left out, so neighbouring
// logical pixels share no device pixel. At 1.5, pixel 0 is column 0 and pixel 1 is columns 1 and
// 2. The logical pixel must lie inside the image, as nothing here checks the bounds.
int TestPicture::countInPixel(QPoint logical, QRgb colour) const
{
    const qreal ratio = image().devicePixelRatio();
    int n = 0;
    for (int y = int(logical.y() * ratio); y < int((logical.y() + 1) * ratio); ++y)
        for (int x = int(logical.x() * ratio); x < int((logical.x() + 1) * ratio); ++x)
            n += image().pixel(x, y) == colour;
    return n;
}

// Allows for a line that rounds to the neighbouring pixel. The pixel asked for must not touch the
// image's border, or a neighbour would be read outside it.
int TestPicture::redAround(QPoint logical) const
{
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            n += countInPixel(logical + QPoint(dx, dy), red);
    return n;
}

int TestPicture::count(QRgb colour) const
{
    int n = 0;
    for (int y = 0; y < image().height(); ++y)
        for (int x = 0; x < image().width(); ++x)
            n += image().pixel(x, y) == colour;
    return n;
}

// Position and size are each rounded to whole device pixels. At ratio 2 the last column, (436, 0)
// of 1 × 445, becomes (872, 0) of 2 × 890.
QRect TestPicture::devicePixels(const QRect &logical) const
{
    const qreal ratio = image().devicePixelRatio();
    return QRect(logical.topLeft() * ratio, logical.size() * ratio);
}

// An empty list means the whole rectangle is red. It says nothing of red elsewhere, so callers
// also compare the total count.
QStringList TestPicture::notRed(const QRect &device) const
{
    QStringList wrong;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (image().pixel(x, y) != red)
                wrong << QString("%1,%2").arg(x).arg(y);
    return wrong;
}

void TestPicture::shouldSetOneCrispPixelAtAPoint()
{
    const qreal ratio = m_picture->devicePixelRatioF();
    QCOMPARE(m_picture->areaSize(), QSize(437, 445));
    QCOMPARE(image().size(), QSize(437, 445) * ratio);
    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawPoint(0.0f, 0.0f, red);
    });
    // One logical pixel is a square of device pixels: 1 at ratio 1, 4 at ratio 2. The count over
    // the whole image must equal the count in the pixel, so no red has spilled out of it.
    const int block = int(ratio * ratio);
    QCOMPARE(countInPixel({218, 222}, red), block);
    QCOMPARE(count(red), block);
    QCOMPARE(countInPixel({219, 222}, white), block);
    QCOMPARE(countInPixel({218, 223}, white), block);
}

void TestPicture::shouldShowTheImageInsideTheFrame()
{
    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawPoint(-5.0f, 8.0f, red);
    });
    // Grabs the widget itself, frame included, so this checks where the picture paints the image
    // rather than the image alone. World point (-5, 8) is the image's first pixel and must appear
    // at the corner of the contents, with the frame diagonally next to it.
    const QImage shown = m_picture->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QPoint corner = m_picture->contentsRect().topLeft() * ratio;
    QCOMPARE(shown.pixel(corner), red);
    QCOMPARE(shown.pixel(corner + QPoint(int(ratio), 0)), white);
    QVERIFY(shown.pixel(corner - QPoint(1, 1)) != red);
}

void TestPicture::shouldKeepEverythingDrawn()
{
    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawPoint(1.0f, 1.0f, red);
    });
    // Sets no scale, so the point lands correctly only if the world of the first drawing is still
    // in force.
    m_canvas->draw([&](Canvas &session) { session.DrawPoint(-1.0f, -1.0f, red); });
    // A copy, since image() refers to the scene's image, which may change with the resizing below.
    const QImage before = image();
    m_picture->hide();
    m_picture->showMinimized();
    m_picture->showNormal();
    // Smaller than what was drawn, then larger than at first: pixels outside the small window must
    // come back when it grows.
    m_picture->resize(100, 100);
    QCoreApplication::processEvents();
    m_picture->resize(500, 500);
    QVERIFY(QTest::qWaitForWindowExposed(m_picture));
    QCoreApplication::processEvents();
    QCOMPARE(image().copy(QRect(QPoint(0, 0), before.size())), before);
    // Two points of one logical pixel each; counting the whole image also shows that the enlarged
    // part brought no red of its own.
    QCOMPARE(count(red), 2 * int(std::pow(image().devicePixelRatio(), 2)));
}

void TestPicture::shouldDrawOnTheWorldsEdges_data()
{
    QTest::addColumn<QList<float>>("ends");
    QTest::addColumn<QRect>("pixels");

    // (5 + 5) · 43.6 = 436 is the last of 437 columns, and (8 + 8) · 27.75 = 444 the last of 445
    // rows, so the far edges of the world are still on the area.
    QTest::newRow("x = 5 is the last column") << QList<float>{5, -8, 5, 8} << QRect(436, 0, 1, 445);
    QTest::newRow("x = -5 is the first column")
        << QList<float>{-5, -8, -5, 8} << QRect(0, 0, 1, 445);
    QTest::newRow("y = -8 is the last row") << QList<float>{-5, -8, 5, -8} << QRect(0, 444, 437, 1);
    QTest::newRow("y = 8 is the first row") << QList<float>{-5, 8, 5, 8} << QRect(0, 0, 437, 1);
}

void TestPicture::shouldDrawOnTheWorldsEdges()
{
    QFETCH(QList<float>, ends);
    QFETCH(QRect, pixels);

    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawLine(ends[0], ends[1], ends[2], ends[3], red);
    });
    const QRect device = devicePixels(pixels);
    QCOMPARE(notRed(device), QStringList());
    // Together with the check before it, this proves that the red pixels are exactly the expected
    // ones: none missing inside, none extra outside.
    QCOMPARE(count(red), device.width() * device.height());
}

void TestPicture::shouldShowAVerticalLineWhereTheMapSaysItIs_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("shown");

    // With the world's x running 0 … 436 over the 437 columns, the abscissa x lies at
    // column x + 0.5: on the area for x in [-0.5, 436.5).
    QTest::newRow("left of the first column") << -0.5001f << false;
    QTest::newRow("left border of the first column") << -0.5f << true;
    QTest::newRow("first column's centre") << 0.0f << true;
    QTest::newRow("last column's centre") << 436.0f << true;
    QTest::newRow("just inside the last column") << 436.49f << true;
    // 436.5 + 0.5 = 437 is one past the last column, so this border is outside, while the left
    // one, -0.5 + 0.5 = 0, still belongs to column 0.
    QTest::newRow("right border of the last column") << 436.5f << false;
    QTest::newRow("far right") << 1e30f << false;
    QTest::newRow("far left") << -big << false;
}

void TestPicture::shouldShowAVerticalLineWhereTheMapSaysItIs()
{
    QFETCH(float, x);
    QFETCH(bool, shown);

    m_canvas->draw([&](Canvas &session) {
        session.SetScale(0.0f, 0.0f, 436.0f, 444.0f);
        session.DrawLine(x, 0.0f, x, 444.0f, red);
    });
    // The map's answer and the drawing are held to the same expectation, so code that asks the map
    // can rely on what is really drawn.
    QCOMPARE(m_canvas->scene().worldMap().showsAbscissa(x), shown);
    QCOMPARE(count(red) > 0, shown);
}

void TestPicture::shouldDrawPointsInTheWorldsCorners_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("bottom right corner") << QPointF(5, -8) << QPoint(436, 444);
    QTest::newRow("top left corner") << QPointF(-5, 8) << QPoint(0, 0);
}

void TestPicture::shouldDrawPointsInTheWorldsCorners()
{
    QFETCH(QPointF, point);
    QFETCH(QPoint, pixel);

    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawPoint(float(point.x()), float(point.y()), red);
    });
    const QRect device = devicePixels(QRect(pixel, QSize(1, 1)));
    QCOMPARE(notRed(device), QStringList());
    QCOMPARE(count(red), device.width() * device.height());
}

void TestPicture::shouldDrawFarOutLinesThroughTheirPixels_data()
{
    QTest::addColumn<QList<float>>("ends");
    QTest::addColumn<QPoint>("through");

    // (1 + 5) · 43.6 = 261.6 rounds to column 262. The diagonals below are looked for where they
    // pass (1, 1) and (-1, 1): row (8 - 1) · 27.75 = 194.25, columns 261.6 and 174.4.
    QTest::newRow("vertical inside") << QList<float>{1, -8, 1, 8} << QPoint(262, 100);
    QTest::newRow("vertical with far ends") << QList<float>{2, -big, 2, big} << QPoint(305, 10);
    QTest::newRow("horizontal with far ends") << QList<float>{-big, 4, big, 4} << QPoint(10, 111);
    QTest::newRow("diagonal to a far end") << QList<float>{0, 0, big, big} << QPoint(262, 194);
    QTest::newRow("diagonal from a far end") << QList<float>{-big, big, 0, 0} << QPoint(174, 194);
}

void TestPicture::shouldDrawFarOutLinesThroughTheirPixels()
{
    QFETCH(QList<float>, ends);
    QFETCH(QPoint, through);

    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawLine(ends[0], ends[1], ends[2], ends[3], red);
    });
    // Within a pixel of where the line passes.
    QVERIFY(redAround(through) > 0);
}

void TestPicture::shouldRunLinesWithBothEndsFarOutInPlace_data()
{
    QTest::addColumn<QList<float>>("ends");

    // The distance between these ends is twice the largest float, so a difference taken in single
    // precision would be infinite.
    QTest::newRow("diagonal with both ends far") << QList<float>{-big, -big, big, big};
    // The ends differ by more than eight orders of magnitude but both lie on y = x, so the line
    // must still pass through the origin.
    QTest::newRow("diagonal with uneven far ends") << QList<float>{1e30f, 1e30f, -big, -big};
}

void TestPicture::shouldRunLinesWithBothEndsFarOutInPlace()
{
    QFETCH(QList<float>, ends);

    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawLine(ends[0], ends[1], ends[2], ends[3], red);
    });
    // Both ends far out on y = x: the line runs where the points (-4, -4), (0, 0) and
    // (4, 4) are drawn, within a pixel.
    SketchCanvas markers;
    // The same size as the picture under test, so that a position found in one image means the
    // same place in the other.
    markers.picture().resize(m_picture->size());
    markers.picture().show();
    QVERIFY(QTest::qWaitForWindowExposed(&markers.picture()));
    markers.draw([&](Canvas &session) {
        setWorld(session);
        for (const float t : {-4.0f, 0.0f, 4.0f})
            session.DrawPoint(t, t, red);
    });
    const qreal ratio = markers.scene().image().devicePixelRatio();
    int onTheLine = 0;
    int marked = 0;
    // Steps by the ratio to look at one device pixel of each logical one; a marker of 2 × 2 device
    // pixels is then counted once, not four times.
    for (int y = 0; y < markers.scene().image().height(); y += int(ratio))
        for (int x = 0; x < markers.scene().image().width(); x += int(ratio)) {
            if (markers.scene().image().pixel(x, y) != red)
                continue;
            ++marked;
            onTheLine += redAround(QPoint(x, y) / ratio) > 0;
        }
    // Without this, markers that were not drawn at all would go unnoticed as the cause of a
    // failure in the next check.
    QCOMPARE(marked, 3);
    QCOMPARE(onTheLine, 3);
}

void TestPicture::shouldDrawNothingOfLinesOutsideTheWindow_data()
{
    QTest::addColumn<QList<float>>("ends");

    QTest::newRow("vertical at the largest single") << QList<float>{big, -8, big, 8};
    QTest::newRow("vertical left of the window") << QList<float>{-6, -8, -6, 8};
    // On this line x + y is the largest float, while inside the window it is at most 5 + 8 = 13.
    QTest::newRow("diagonal far past the window") << QList<float>{big, 0, 0, big};
    // The other end, (0, 0), is in the middle of the window, yet nothing may be drawn, not even a
    // part up to the edge.
    QTest::newRow("infinite end") << QList<float>{0, 0, std::numeric_limits<float>::infinity(), 0};
    QTest::newRow("nan end") << QList<float>{std::numeric_limits<float>::quiet_NaN(), 0, 1, 1};
}

void TestPicture::shouldDrawNothingOfLinesOutsideTheWindow()
{
    QFETCH(QList<float>, ends);

    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        session.DrawLine(ends[0], ends[1], ends[2], ends[3], red);
    });
    QCOMPARE(count(red), 0);
}

void TestPicture::shouldPrintNumbersFromTheirTopLeftCorner()
{
    // A red band under the text shows which pixels the text leaves untouched.
    const QPoint origin(218, 222);
    m_canvas->draw([&](Canvas &session) {
        setWorld(session);
        // Steps of 0.01 are about 0.28 of a pixel, so the lines leave no row out. They cover rows
        // 222 to 244 and columns 218 to 305, more than the 40 × 20 pixels in which the text is
        // expected.
        for (float y = -0.01f; y > -0.8f; y -= 0.01f)
            session.DrawLine(0.0f, y, 2.0f, y, red);
        // Sets the corner from which the number is printed; it must follow the band, whose lines
        // would otherwise cover it.
        session.DrawPoint(0.0f, 0.0f);
        session.PrintNumber(-7);
    });
    const qreal ratio = image().devicePixelRatio();
    const QRect text(origin * ratio, QSize(40, 20) * ratio);
    int dark = 0;
    int redLeft = 0;
    for (int y = 0; y < image().height(); ++y) {
        for (int x = 0; x < image().width(); ++x) {
            const QRgb p = image().pixel(x, y);
            // Pure red has a red part of 255 and white has 255 in both, so neither the band nor
            // the background counts as dark.
            const bool isDark = qRed(p) < 128 && qGreen(p) < 128;
            if (isDark) {
                QVERIFY2(text.contains(x, y), qPrintable(QString("dark at %1,%2").arg(x).arg(y)));
                ++dark;
            }
            redLeft += text.contains(x, y) && p == red;
        }
    }
    QVERIFY(dark > 10);
    // The text's rectangle holds 800 logical pixels. Had the number been printed on a filled
    // background, the red between and around its glyphs would be gone.
    QVERIFY(redLeft > 100);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
