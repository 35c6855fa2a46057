// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QTest>

class TestCrossplotWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldMarkWhereTheCurvesMeet();
    void shouldSayWhenNoFigureIsEnclosed_data();
    void shouldSayWhenNoFigureIsEnclosed();
    void shouldRefuseAbscissasBeyondTheSingleRange();

private:
    // Graphs the texts and asks for the area; returns the messages shown on the way.
    static QStringList graphAndArea(const ProgramWindow &window, const QStringList &texts);
    static int verticalRedLines(const ProgramWindow &window);
};

void TestCrossplotWindow::initTestCase()
{
    prepareProgramWindows();
}

void TestCrossplotWindow::init()
{
    failOnUnexpectedWarnings();
}

QStringList TestCrossplotWindow::graphAndArea(const ProgramWindow &window, const QStringList &texts)
{
    MessageCatcher catcher;
    window.type(texts);
    window.graph();
    window.area();
    return catcher.texts;
}

// Columns that are red nearly all the way down: a later grid's axis and labels may
// cover a few pixels of an earlier vertical line.
int TestCrossplotWindow::verticalRedLines(const ProgramWindow &window)
{
    const QImage &image = window.picture()->image();
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            red += image.pixel(x, y) == 0xffff0000;
        columns += red > image.height() * 9 / 10;
    }
    return columns;
}

void TestCrossplotWindow::shouldMarkWhereTheCurvesMeet()
{
    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    window.type({"1", "0", "0", "0", "4"});
    window.graph();

    const int height = window.picture()->image().height();
    QCOMPARE(window.redInColumn(-2.0f), height);
    QCOMPARE(window.redInColumn(2.0f), height);
    QCOMPARE(verticalRedLines(window), 2);
    // The line y = 4 as a row of points, the parabola through the meeting points.
    for (const float x : {-4.9f, -3.0f, 0.0f, 3.0f, 4.9f})
        QVERIFY(window.redNear(x, 4.0f, 0));
    QVERIFY(window.redNear(1.0f, 1.0f));
    QVERIFY(window.redNear(-2.5f, 6.25f));
}

void TestCrossplotWindow::shouldSayWhenNoFigureIsEnclosed_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("newLines");

    QTest::newRow("line below the parabola") << QStringList{"1", "0", "1", "0", "0"} << 0;
    // Two straight lines that cross are marked where they meet, at x = -1.
    QTest::newRow("a = 0: two crossing lines") << QStringList{"0", "1", "0", "2", "1"} << 1;
    QTest::newRow("a = 0: one line twice") << QStringList{"0", "1", "2", "1", "2"} << 0;
}

void TestCrossplotWindow::shouldSayWhenNoFigureIsEnclosed()
{
    QFETCH(QStringList, texts);
    QFETCH(int, newLines);

    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    // An earlier figure leaves its abscissas behind; they must not be combined with the
    // new coefficients.
    graphAndArea(window, {"1", "0", "0", "0", "4"});
    QCOMPARE(window.result(), " 10.66667");
    const QImage before = window.picture()->image();

    const QStringList messages = graphAndArea(window, texts);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Прямая и парабола не ограничивают"), qPrintable(messages[0]));
    QCOMPARE(window.result(), "");
    // The grid and both curves are drawn, and no vertical line but where two lines cross.
    QVERIFY(window.picture()->image() != before);
    QCOMPARE(verticalRedLines(window), 2 + newLines);
    QVERIFY(window.form()->isVisible());
}

void TestCrossplotWindow::shouldRefuseAbscissasBeyondTheSingleRange()
{
    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    // With a this small one meeting point lies beyond the largest single.
    const QStringList messages = graphAndArea(window, {"1e-45", "0", "0", "1", "0"});
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Точки пересечения прямой и параболы нельзя вычислить"),
             qPrintable(messages[0]));
    QCOMPARE(window.result(), "");
    QCOMPARE(verticalRedLines(window), 0);
}

QTEST_MAIN(TestCrossplotWindow)
#include "tst_crossplotwindow.moc"
