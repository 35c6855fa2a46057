// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/formdriver.h"
#include "support/messagecatcher.h"
#include "support/testsupport.h"

#include "areaplot/form1.h"
#include "core/window/fonts.h"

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

private:
    areaplot::Form1 *m_form = nullptr;
    std::unique_ptr<FormDriver> m_driver;
};

void TestAreaplotWindow::initTestCase()
{
    installFontSubstitutes();
    QLocale::setDefault(QLocale::c());
}

void TestAreaplotWindow::init()
{
    failOnUnexpectedWarnings();
    m_form = new areaplot::Form1;
    m_driver = std::make_unique<FormDriver>(m_form);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestAreaplotWindow::cleanup()
{
    m_driver.reset();
    delete m_form;
    QLocale::setDefault(QLocale::c());
}

void TestAreaplotWindow::shouldDrawGridParabolaAndBounds()
{
    m_driver->type({"1", "0", "0", "0", "3"});
    m_driver->graph();

    const QImage &image = m_driver->picture()->image();
    const WorldMap map = m_driver->picture()->worldMap();
    // The bound at 3 is a red line across the full height; the one at 0 covers the y-axis.
    QCOMPARE(m_driver->redInColumn(3.0f), image.height());
    QCOMPARE(m_driver->redInColumn(0.0f), image.height());
    // Points of y = x² inside the window, none above it.
    for (const float x : {-2.8f, -2.0f, -1.0f, 0.5f, 1.0f, 2.0f, 2.8f})
        QVERIFY2(m_driver->redNear(x, x * x), qPrintable(QString::number(x)));
    QVERIFY(!m_driver->redNear(-4.0f, 0.5f, 3));
    // The x-axis in the foreground colour, with the label of tick 1 below it.
    const int axisRow = map.toPixel(0, 0)->y();
    QCOMPARE(image.pixel(map.toPixel(-4.5, 0)->x(), axisRow), Picture::foreground);
    QCOMPARE(image.pixel(map.toPixel(4.5, 0)->x(), axisRow), Picture::foreground);
    const QPoint tick = *map.toPixel(1.0, 0.0);
    int labelPixels = 0;
    for (int y = tick.y() + 1; y < tick.y() + 15; ++y)
        for (int x = tick.x(); x < tick.x() + 20; ++x)
            labelPixels += qGray(image.pixel(x, y)) < 128;
    QVERIFY(labelPixels > 5);
}

void TestAreaplotWindow::shouldPaintOverEarlierGraphs()
{
    m_driver->type({"1", "0", "0", "-4", "1"});
    m_driver->graph();
    m_driver->type({"0", "0", "-2", "2", "4"});
    m_driver->graph();

    QVERIFY(m_driver->redNear(2.0f, 4.0f));
    QVERIFY(m_driver->redNear(-3.0f, -2.0f));
    // The second grid's axis and labels cross the first bound lines here and there.
    const int height = m_driver->picture()->image().height();
    for (const float bound : {-4.0f, 1.0f})
        QVERIFY(m_driver->redInColumn(bound) > height - 20);
    for (const float bound : {2.0f, 4.0f})
        QCOMPARE(m_driver->redInColumn(bound), height);
}

void TestAreaplotWindow::shouldReadTheUsersDecimalSeparator()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_driver->type({"1,5", "0.5", "0", "0", "2"});
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), " 5");
}

void TestAreaplotWindow::shouldDrawWhatIsVisibleOfHugeParabolas()
{
    // f(−5) = 0 is on the canvas; right of −5 the ordinates grow beyond the single range
    // and are skipped, and the command still goes on to draw the bounds.
    MessageCatcher catcher;
    // a = 2^124 and b = 5·a, both exact singles.
    m_driver->type({"21267647932558653966460912964485513216",
                    "106338239662793269832304564822427566080", "0", "-1", "1"});
    m_driver->graph();
    QVERIFY(catcher.texts.isEmpty());
    QVERIFY(m_driver->redNear(-5.0f, 0.0f, 0));
    QCOMPARE(m_driver->redInColumn(-1.0f), m_driver->picture()->image().height());
}

QTEST_MAIN(TestAreaplotWindow)
#include "tst_areaplotwindow.moc"
