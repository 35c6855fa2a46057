// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QTest>

// crossplot's window: the graph command marks where the parabola and the line meet (once,
// where a = 0 makes the parabola a straight line), and the area command shows the area
// between the meeting points or says why there is none, leaving no earlier area behind.
class TestCrossplotWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldMarkWhereTheCurvesMeet();
    void shouldMarkWhereTwoLinesMeet_data();
    void shouldMarkWhereTwoLinesMeet();
    void shouldShowTheAreaBetweenTheMeetingPoints();
    void shouldSayWhyThereIsNoArea_data();
    void shouldSayWhyThereIsNoArea();
};

namespace {

// The columns of the canvas, in logical pixels, that are red from its top to its bottom.
QList<int> fullHeightRedColumns(const QImage &image)
{
    const qreal ratio = image.devicePixelRatio();
    QList<int> columns;
    for (int x = 0; x < image.width(); x += int(ratio)) {
        bool red = true;
        for (int y = 0; y < image.height() && red; ++y)
            red = image.pixel(x, y) == 0xffff0000;
        if (red)
            columns << int(x / ratio);
    }
    return columns;
}

// Columns that are red nearly all the way down: a later grid's axis and labels may
// cover a few pixels of an earlier vertical line.
int verticalRedLines(const QImage &image)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            red += image.pixel(x, y) == 0xffff0000;
        columns += red > image.height() * 9 / 10;
    }
    return columns;
}

} // namespace

void TestCrossplotWindow::initTestCase()
{
    prepareProgramWindows();
}

void TestCrossplotWindow::init()
{
    failOnUnexpectedWarnings();
}

void TestCrossplotWindow::shouldMarkWhereTheCurvesMeet()
{
    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    window.type({"1", "0", "0", "0", "4"});
    window.graph();

    const int height = window.scene().image().height();
    QCOMPARE(window.redInColumn(-2.0f), height);
    QCOMPARE(window.redInColumn(2.0f), height);
    QCOMPARE(verticalRedLines(window.scene().image()), 2);
    // The line y = 4 as a row of points, the parabola through the meeting points.
    for (const float x : {-4.9f, -3.0f, 0.0f, 3.0f, 4.9f})
        QVERIFY(window.redNear(x, 4.0f, 0));
    QVERIFY(window.redNear(1.0f, 1.0f));
    QVERIFY(window.redNear(-2.5f, 6.25f));
}

void TestCrossplotWindow::shouldMarkWhereTwoLinesMeet_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("columns");

    // By hand: 43.6 columns a unit of x from column 0 at x = -5, to the nearest column.
    QTest::newRow("meeting at x = -1") << QStringList{"0", "1", "0", "2", "1"} << QList<int>{174};
    QTest::newRow("meeting at x = 2.5")
        << QStringList{"0", "-1", "1", "1", "-4"} << QList<int>{327};
    QTest::newRow("meeting on the left edge")
        << QStringList{"0", "0", "0", "1", "5"} << QList<int>{0};
    QTest::newRow("meeting on the right edge")
        << QStringList{"0", "0", "0", "1", "-5"} << QList<int>{436};
    QTest::newRow("meeting outside the window")
        << QStringList{"0", "1", "0", "0", "100"} << QList<int>{};
    QTest::newRow("parallel lines") << QStringList{"0", "1", "0", "1", "2"} << QList<int>{};
    QTest::newRow("one line twice") << QStringList{"0", "1", "2", "1", "2"} << QList<int>{};
    // A true parabola keeps its two meeting lines, at -1 and 3, and nothing at -1.5, where
    // the line would meet the parabola's linear part.
    QTest::newRow("a = 1 meets the line twice")
        << QStringList{"1", "0", "0", "2", "3"} << QList<int>{174, 349};
}

void TestCrossplotWindow::shouldMarkWhereTwoLinesMeet()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, columns);

    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    MessageCatcher catcher;
    window.type(texts);
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    QCOMPARE(fullHeightRedColumns(window.scene().image()), columns);
}

void TestCrossplotWindow::shouldShowTheAreaBetweenTheMeetingPoints()
{
    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    // y = 2x + 3 meets y = x² at -1 and 3, and the area between them is
    // [x² + 3x − x³/3] from -1 to 3 = 9 − (−5/3) = 32/3; -1.5, where the line would meet
    // b·x + c alone, is no bound.
    MessageCatcher catcher;
    window.type({"1", "0", "0", "2", "3"});
    window.graph();
    window.area();
    QCOMPARE(window.result(), " 10.66667");
    QCOMPARE(catcher.texts, QStringList());
}

void TestCrossplotWindow::shouldSayWhyThereIsNoArea_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("newLines");
    QTest::addColumn<QString>("message");

    const QString noFigure =
        "Прямая и парабола не ограничивают никакой фигуры: площадь между ними не определена.";
    QTest::newRow("line below the parabola")
        << QStringList{"1", "0", "1", "0", "0"} << 0 << noFigure;
    // A discriminant below the range is negative: the curves do not meet at all.
    QTest::newRow("discriminant below the range")
        << QStringList{"2e38", "0", "2e38", "0", "0"} << 0 << noFigure;

    // With a = 0 two straight lines enclose no figure, wherever they meet; two that cross
    // in the window are marked where they meet.
    QTest::newRow("a = 0: two lines crossing at x = -1")
        << QStringList{"0", "1", "0", "2", "1"} << 1 << noFigure;
    QTest::newRow("a = 0: two lines crossing at x = 2.5")
        << QStringList{"0", "-1", "1", "1", "-4"} << 1 << noFigure;
    QTest::newRow("a = 0: crossing on the left edge")
        << QStringList{"0", "0", "0", "1", "5"} << 1 << noFigure;
    QTest::newRow("a = 0: crossing on the right edge")
        << QStringList{"0", "0", "0", "1", "-5"} << 1 << noFigure;
    QTest::newRow("a = 0: crossing outside the window")
        << QStringList{"0", "1", "0", "0", "100"} << 0 << noFigure;
    QTest::newRow("a = 0: parallel lines") << QStringList{"0", "1", "0", "1", "2"} << 0 << noFigure;
    QTest::newRow("a = 0: one line twice") << QStringList{"0", "1", "2", "1", "2"} << 0 << noFigure;

    // At the edge of the single range the message says what is beyond it: the meeting
    // points, which are then not marked, or the area itself.
    const QString meetingPoints = "Точки пересечения прямой и параболы нельзя вычислить в "
                                  "пределах допустимых чисел: %1. Площадь не вычислена.";
    // D = 1.6e77 overflows a single, but the meeting points are ±1 and the area,
    // 4/3 · 2e38, would fit.
    QTest::newRow("discriminant beyond")
        << QStringList{"2e38", "0", "-2e38", "0", "0"} << 0
        << meetingPoints.arg("дискриминант D больше 3.4028235e+38");
    QTest::newRow("discriminant beyond, line not through the vertex")
        << QStringList{"3e38", "1", "0", "0", "3e38"} << 0
        << meetingPoints.arg("дискриминант D больше 3.4028235e+38");
    // D = 1, but the roots are 0 and 1/1.4e-45: with a this small one meeting point lies
    // beyond the largest single.
    QTest::newRow("meeting point beyond")
        << QStringList{"1e-45", "0", "0", "1", "0"} << 0
        << meetingPoints.arg("абсцисса точки пересечения по модулю больше 3.4028235e+38");
    // Meeting points within the range, at ±8.9e18, far outside the window; an area beyond
    // it.
    QTest::newRow("area beyond")
        << QStringList{"1", "0", "-8e37", "0", "0"} << 0
        << "Площадь слишком велика по модулю и не может быть показана: допустимы числа от "
           "-3.4028235e+38 до 3.4028235e+38.";
}

void TestCrossplotWindow::shouldSayWhyThereIsNoArea()
{
    QFETCH(QStringList, texts);
    QFETCH(int, newLines);
    QFETCH(QString, message);

    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    // An earlier figure leaves its area in the box and its abscissas behind; neither may
    // be combined with the new figure.
    window.type({"1", "0", "0", "0", "4"});
    window.graph();
    window.area();
    QCOMPARE(window.result(), " 10.66667");
    const QImage before = window.scene().image();

    // The grid and both curves are drawn, and no vertical line but where two lines cross.
    MessageCatcher catcher;
    window.type(texts);
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    QVERIFY(window.scene().image() != before);
    QCOMPARE(verticalRedLines(window.scene().image()), 2 + newLines);

    window.area();
    QCOMPARE(catcher.texts, QStringList{message});
    QCOMPARE(catcher.titles, QStringList{"Ошибка вычисления"});
    QCOMPARE(window.result(), "");
    QVERIFY(window.form()->isVisible());
}

QTEST_MAIN(TestCrossplotWindow)
#include "tst_crossplotwindow.moc"
