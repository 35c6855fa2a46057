// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>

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
    QCOMPARE(picture->image().size(), picture->areaSize() * ratio);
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
    const QImage &image = picture->image();
    const qreal ratio = image.devicePixelRatio();
    const WorldMap map = picture->worldMap();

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

    const QImage &image = window.picture()->image();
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

void TestHighDpi::shouldShowFocusWithoutTintingTheGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        for (const QString &program : programs)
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
    const QRect area(picture->contentsRect().topLeft() * ratio, picture->image().size());
    QCOMPARE(focused.copy(area), picture->image());
    QCOMPARE(unfocused.copy(area), picture->image());
    QVERIFY(focused != unfocused);

    QTest::keyClick(picture, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != picture);
    QCOMPARE(picture->grab().toImage(), unfocused);
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
