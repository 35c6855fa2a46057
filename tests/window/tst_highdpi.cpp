// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <map>

// Run at several QT_SCALE_FACTOR values: the layout scales with the screen, captions fit
// their controls, and what the canvas draws stays crisp and in place.
class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldScaleTheLayout_data();
    void shouldScaleTheLayout();
    void shouldNotCutCaptions_data();
    void shouldNotCutCaptions();
    void shouldDrawCrispPointsAndLinesInPlace();
    void shouldDrawOnTheWorldsEdges();
    void shouldDrawBothEdgesEquallyWide_data();
    void shouldDrawBothEdgesEquallyWide();
    void shouldShowFocusWithoutTintingTheGraph_data();
    void shouldShowFocusWithoutTintingTheGraph();
};

namespace {

constexpr QRgb red = 0xffff0000;

// Device pixels that a logical span [from, from + 1) covers at a ratio.
std::pair<int, int> devicePixels(int from, qreal ratio)
{
    return {int(std::floor(from * ratio)), int(std::floor((from + 1) * ratio))};
}

// The logical pixel whose device pixels hold device pixel d.
int logicalOf(int d, qreal ratio)
{
    const int guess = int(d / ratio);
    return devicePixels(guess + 1, ratio).first <= d ? guess + 1 : guess;
}

} // namespace

void TestHighDpi::initTestCase()
{
    prepareProgramWindows();
    qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").constData());
}

void TestHighDpi::init()
{
    failOnUnexpectedWarnings();
}

void TestHighDpi::shouldScaleTheLayout_data()
{
    addProgramRows();
}

void TestHighDpi::shouldScaleTheLayout()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));

    QWidget *form = window.form();
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(form->devicePixelRatioF(), ratio);
    // Logical sizes stay those of the layout table; device pixels grow with the ratio.
    QCOMPARE(form->size(), QSize(824, 687));
    const Picture *picture = window.picture();
    QCOMPARE(picture->size(), QSize(441, 449));
    QCOMPARE(picture->document()->scene().image().size(), picture->areaSize() * ratio);
    const QImage shown = form->grab().toImage();
    QCOMPARE(shown.size(), QSize(824, 687) * ratio);
}

void TestHighDpi::shouldNotCutCaptions_data()
{
    addProgramRows();
}

void TestHighDpi::shouldNotCutCaptions()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));

    for (const QLabel *label : window.form()->findChildren<QLabel *>()) {
        // A caption on one line must fit with its ink; one that wraps, with its lines.
        const QFontMetricsF metrics(label->font());
        const QRectF room = label->contentsRect();
        const bool oneLine = metrics.horizontalAdvance(label->text()) <= room.width();
        const QRectF needed =
            oneLine
                ? metrics.tightBoundingRect(label->text())
                : metrics.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QString("%1 needs %2 × %3 in %4 × %5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
    for (const QPushButton *button : window.form()->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect needed =
            QFontMetrics(button->font())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
        QVERIFY2(room.contains(needed), qPrintable(button->objectName()));
    }
}

void TestHighDpi::shouldDrawCrispPointsAndLinesInPlace()
{
    // The line y = 4 meets the parabola y = x² at x = ±2.
    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type({"1", "0", "0", "0", "4"});
    window.graph();

    const Picture *picture = window.picture();
    const QImage &image = picture->document()->scene().image();
    const qreal ratio = image.devicePixelRatio();
    const WorldMap map = picture->document()->scene().worldMap();

    // Every red device pixel belongs to a logical pixel that is red all over: no blur,
    // no half-pixel offsets.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != red)
                continue;
            const QPoint logical(logicalOf(x, ratio), logicalOf(y, ratio));
            const auto [x0, x1] = devicePixels(logical.x(), ratio);
            const auto [y0, y1] = devicePixels(logical.y(), ratio);
            for (int yy = y0; yy < std::min(y1, image.height()); ++yy)
                for (int xx = x0; xx < std::min(x1, image.width()); ++xx)
                    QVERIFY2(image.pixel(xx, yy) == red,
                             qPrintable(QString("blurred at %1,%2").arg(xx).arg(yy)));
        }

    // The row of the line, and the vertical lines at the meeting abscissas.
    const auto [rowTop, rowBottom] = devicePixels(map.toPixel(0, 4)->y(), ratio);
    for (const double x : {-4.5, -3.0, 3.0, 4.5}) {
        const auto [left, right] = devicePixels(map.toPixel(x, 4)->x(), ratio);
        QCOMPARE(image.pixel(left, rowTop), red);
        QCOMPARE(image.pixel(right - 1, rowBottom - 1), red);
        QVERIFY(image.pixel(left, rowTop - 1) != red);
        QVERIFY(image.pixel(left, rowBottom) != red);
    }
    for (const double x : {-2.0, 2.0}) {
        const auto [left, right] = devicePixels(map.toPixel(x, 0)->x(), ratio);
        int redRows = 0;
        for (int y = 0; y < image.height(); ++y)
            redRows += image.pixel(left, y) == red && image.pixel(right - 1, y) == red;
        QCOMPARE(redRows, image.height());
        QVERIFY(image.pixel(left - 1, image.height() * 3 / 4) != red);
        QVERIFY(image.pixel(right, image.height() * 3 / 4) != red);
    }
}

void TestHighDpi::shouldDrawOnTheWorldsEdges()
{
    // The parabola y = -8 along the bottom edge, the bounds x0 = -5 and xn = 5 along the
    // left and right edges: each fills the outermost device pixels of the drawing area,
    // those that rounding its size up at a fractional scale added included.
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type({"0", "0", "-8", "-5", "5"});
    window.graph();

    const QImage &image = window.scene().image();
    const qreal ratio = image.devicePixelRatio();
    const int lastColumn = devicePixels(436, ratio).first;
    const int lastRow = devicePixels(444, ratio).first;
    for (int y = 0; y < image.height(); ++y)
        for (const int x : {0, int(ratio) - 1, lastColumn, image.width() - 1})
            QVERIFY2(image.pixel(x, y) == red, qPrintable(QString("at %1,%2").arg(x).arg(y)));
    for (int x = 0; x < image.width(); ++x)
        for (const int y : {lastRow, image.height() - 1})
            QVERIFY2(image.pixel(x, y) == red, qPrintable(QString("at %1,%2").arg(x).arg(y)));
}

void TestHighDpi::shouldDrawBothEdgesEquallyWide_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("vertical");

    // Parabolas far above the window leave only the bounds; a level parabola runs along
    // the top or the bottom edge.
    QTest::newRow("x0 = -5 and xn = 5") << QStringList{"0", "0", "100", "-5", "5"} << true;
    QTest::newRow("y = 8 and y = -8") << QStringList{"0", "0", "8", "0", "0"} << false;
}

void TestHighDpi::shouldDrawBothEdgesEquallyWide()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, vertical);

    // By hand: the drawing area is 437 × 445 logical pixels. At 1.5 the image is rounded up
    // to 656 × 668 device pixels, so the last column from ⌊436 · 1.5⌋ = 654 and the last row
    // from ⌊444 · 1.5⌋ = 666 hold two device pixels each; at 1 and 2 a logical pixel is one
    // and two device pixels wide. The line along the first column and row is as wide.
    const std::map<QString, int> edgeWidths{{"1", 1}, {"1.5", 2}, {"2", 2}};
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    if (!edgeWidths.contains(scale))
        QSKIP(qPrintable("no hand-derived edge width at scale factor " + scale));
    const int width = edgeWidths.at(scale);

    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(texts);
    window.graph();
    if (!vertical) {
        window.type({"0", "0", "-8", "0", "0"});
        window.graph();
    }

    // Red device pixels counted inwards from each edge, along a row (or a column) that no
    // axis, tick or number crosses: y = -4.5 is row 347, x = -2.5 column 109.
    const QImage image = window.scene().image();
    const qreal ratio = image.devicePixelRatio();
    const int across = devicePixels(vertical ? 347 : 109, ratio).first;
    const int length = vertical ? image.width() : image.height();
    const auto isRed = [&](int along) {
        return (vertical ? image.pixel(along, across) : image.pixel(across, along)) == red;
    };
    int fromStart = 0;
    while (fromStart < length && isRed(fromStart))
        ++fromStart;
    int fromEnd = 0;
    while (fromEnd < length && isRed(length - 1 - fromEnd))
        ++fromEnd;
    QCOMPARE(fromStart, width);
    QCOMPARE(fromEnd, width);
}

void TestHighDpi::shouldShowFocusWithoutTintingTheGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        // The graph and the way by Tab to the canvas are those of these two windows.
        for (const QString &program : QStringList{"areaplot", "crossplot"})
            QTest::newRow(qPrintable(program + ' ' + style)) << program << style;
}

void TestHighDpi::shouldShowFocusWithoutTintingTheGraph()
{
    QFETCH(QString, program);
    QFETCH(QString, style);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    Picture *picture = window.picture();
    const std::unique_ptr<QStyle> look(QStyleFactory::create(style));
    picture->setStyle(look.get());
    QVERIFY(window.show(ProgramWindow::Active));
    window.type({"1", "0", "0", "0", "4"});
    window.graph();

    // The canvas takes the focus as a user gives it, by Tab from the last coefficient box
    // over the graph button.
    window.box("Text3")->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = picture->grab().toImage();
    QTest::keyClick(window.box("Text3"), Qt::Key_Tab);
    QTest::keyClick(window.button("Command1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    const QImage focused = picture->grab().toImage();

    // What is drawn is shown as it is, pixel for pixel; the focus shows outside it.
    const qreal ratio = focused.devicePixelRatio();
    const QRect area(picture->contentsRect().topLeft() * ratio,
                     picture->document()->scene().image().size());
    QCOMPARE(focused.copy(area), picture->document()->scene().image());
    QCOMPARE(unfocused.copy(area), picture->document()->scene().image());
    QVERIFY(focused != unfocused);

    QTest::keyClick(picture, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != picture);
    QCOMPARE(picture->grab().toImage(), unfocused);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
