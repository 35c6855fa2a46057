// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QTest>

class TestAreaplotWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shouldDrawGridParabolaAndBounds();
    void shouldPaintOverEarlierGraphs();
    void shouldReadTheUsersDecimalSeparator();
    void shouldDrawWhatIsVisibleOfHugeParabolas();
};

void TestAreaplotWindow::initTestCase()
{
    prepareProgramWindows();
}

void TestAreaplotWindow::init()
{
    failOnUnexpectedWarnings();
}

void TestAreaplotWindow::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestAreaplotWindow::shouldDrawGridParabolaAndBounds()
{
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Active));
    window.type({"1", "0", "0", "0", "3"});
    window.graph();

    const QImage &image = window.scene().image();
    const WorldMap map = window.scene().worldMap();
    // The bound at 3 is a red line across the full height; the one at 0 covers the y-axis.
    QCOMPARE(window.redInColumn(3.0f), image.height());
    QCOMPARE(window.redInColumn(0.0f), image.height());
    // Points of y = x² inside the window, none above it.
    for (const float x : {-2.8f, -2.0f, -1.0f, 0.5f, 1.0f, 2.0f, 2.8f})
        QVERIFY2(window.redNear(x, x * x), qPrintable(QString::number(x)));
    QVERIFY(!window.redNear(-4.0f, 0.5f, 3));
    // The x-axis in the foreground colour, with the label of tick 1 below it.
    const int axisRow = map.toPixel(0, 0)->y();
    QCOMPARE(image.pixel(map.toPixel(-4.5, 0)->x(), axisRow), Canvas::foreground);
    QCOMPARE(image.pixel(map.toPixel(4.5, 0)->x(), axisRow), Canvas::foreground);
    const QPoint tick = *map.toPixel(1.0, 0.0);
    int labelPixels = 0;
    for (int y = tick.y() + 1; y < tick.y() + 15; ++y)
        for (int x = tick.x(); x < tick.x() + 20; ++x)
            labelPixels += qGray(image.pixel(x, y)) < 128;
    QVERIFY(labelPixels > 5);
}

void TestAreaplotWindow::shouldPaintOverEarlierGraphs()
{
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Active));
    window.type({"1", "0", "0", "-4", "1"});
    window.graph();
    window.type({"0", "0", "-2", "2", "4"});
    window.graph();

    QVERIFY(window.redNear(2.0f, 4.0f));
    QVERIFY(window.redNear(-3.0f, -2.0f));
    // The second grid's axis and labels cross the first bound lines here and there.
    const int height = window.scene().image().height();
    for (const float bound : {-4.0f, 1.0f})
        QVERIFY(window.redInColumn(bound) > height - 20);
    for (const float bound : {2.0f, 4.0f})
        QCOMPARE(window.redInColumn(bound), height);
}

void TestAreaplotWindow::shouldReadTheUsersDecimalSeparator()
{
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Active));
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    window.type({"1,5", "0.5", "0", "0", "2"});
    window.graph();
    window.area();
    QCOMPARE(window.result(), " 5");
}

void TestAreaplotWindow::shouldDrawWhatIsVisibleOfHugeParabolas()
{
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Active));
    // f(−5) = 0 is on the canvas; right of −5 the ordinates grow beyond the single range
    // and are skipped, and the command still goes on to draw the bounds.
    MessageCatcher catcher;
    // a = 2^124 and b = 5·a, both exact singles.
    window.type({"21267647932558653966460912964485513216",
                 "106338239662793269832304564822427566080", "0", "-1", "1"});
    window.graph();
    QVERIFY(catcher.texts.isEmpty());
    QVERIFY(window.redNear(-5.0f, 0.0f, 0));
    QCOMPARE(window.redInColumn(-1.0f), window.scene().image().height());
}

QTEST_MAIN(TestAreaplotWindow)
#include "tst_areaplotwindow.moc"
