// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formdriver.h"
#include "messagecatcher.h"
#include "testsupport.h"

#include "areaplot/form1.h"
#include "core/fonts.h"

#include <QTest>

// Drives the integral window as a user would and checks the pixels on its canvas, the text of its
// result box and the message boxes it raises. init() builds a fresh form and driver for each test
// and each data row, and cleanup() destroys them, so no graph carries over. Texts are typed in the
// order a, b, c, x0, xn. The graph command stores those values and the area command works from the
// stored ones, so a test of the result types, graphs and only then asks for the area.
class TestAreaplotWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shouldDrawGridParabolaAndBounds();
    void shouldPaintOverEarlierGraphs();
    void shouldShowTheIntegral_data();
    void shouldShowTheIntegral();
    void shouldShowZeroBeforeAnyGraph();
    void shouldComputeFromTheLastGraphOnly();
    void shouldReadTheUsersDecimalSeparator();
    void shouldRefuseBadInput_data();
    void shouldRefuseBadInput();
    void shouldDrawWhatIsVisibleOfHugeParabolas();
    void shouldRefuseAnAreaBeyondTheSingleRange();

private:
    areaplot::Form1 *m_form = nullptr;
    std::unique_ptr<FormDriver> m_driver;
};

void TestAreaplotWindow::initTestCase()
{
    installFontSubstitutes();
    // The expected results are written with a decimal point, so the tests must not depend on the
    // machine's own locale.
    QLocale::setDefault(QLocale::c());
}

void TestAreaplotWindow::init()
{
    // Qt Test drops these patterns when a test function ends, so they are set here again and not
    // once in initTestCase().
    failOnUnexpectedWarnings();
    m_form = new areaplot::Form1;
    m_driver = std::make_unique<FormDriver>(m_form);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestAreaplotWindow::cleanup()
{
    // The driver was built on the form's plain pointer, so it goes before the form does.
    m_driver.reset();
    delete m_form;
    // A failed check returns from the test at once, so a locale changed there is put back here,
    // where it happens either way.
    QLocale::setDefault(QLocale::c());
}

void TestAreaplotWindow::shouldDrawGridParabolaAndBounds()
{
    // The window spans −5 to 5 across and −8 to 8 up, so y = x² leaves it near x = ±2.83. The
    // outermost points checked below, at ±2.8, have y = 7.84 and are just inside.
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
    // At x = −4 the parabola is at 16, far above the window, and neither bound is near, so nothing
    // red belongs here.
    QVERIFY(!m_driver->redNear(-4.0f, 0.5f, 3));
    // The x-axis in the foreground colour, with the label of tick 1 below it.
    const int axisRow = map.toPixel(0, 0)->y();
    // ±4.5 lie between two ticks and clear of the bounds and the curve, so only the axis itself
    // can colour these pixels.
    QCOMPARE(image.pixel(map.toPixel(-4.5, 0)->x(), axisRow), Picture::foreground);
    QCOMPARE(image.pixel(map.toPixel(4.5, 0)->x(), axisRow), Picture::foreground);
    const QPoint tick = *map.toPixel(1.0, 0.0);
    int labelPixels = 0;
    // Counts dark pixels in a box 20 wide and 14 high, starting one row below the axis. Red has a
    // grey value of 87 and would count as dark too, but the parabola never goes below the axis.
    for (int y = tick.y() + 1; y < tick.y() + 15; ++y)
        for (int x = tick.x(); x < tick.x() + 20; ++x)
            labelPixels += qGray(image.pixel(x, y)) < 128;
    QVERIFY(labelPixels > 5);
}

void TestAreaplotWindow::shouldPaintOverEarlierGraphs()
{
    m_driver->type({"1", "0", "0", "-4", "1"});
    m_driver->graph();
    // With a = b = 0 the second curve is the level line y = −2. At x = −3 the first parabola is at
    // 9, outside the window, so red near (−3, −2) can only be the new curve.
    m_driver->type({"0", "0", "-2", "2", "4"});
    m_driver->graph();

    QVERIFY(m_driver->redNear(2.0f, 4.0f));
    QVERIFY(m_driver->redNear(-3.0f, -2.0f));
    // The second grid's axis and labels cross the first bound lines here and there.
    const int height = m_driver->picture()->image().height();
    // Up to 19 pixels of each older line may be covered.
    for (const float bound : {-4.0f, 1.0f})
        QVERIFY(m_driver->redInColumn(bound) > height - 20);
    // A graph command draws its bounds after its grid, so the newest lines have no gaps.
    for (const float bound : {2.0f, 4.0f})
        QCOMPARE(m_driver->redInColumn(bound), height);
}

void TestAreaplotWindow::shouldShowTheIntegral_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("result");

    // A result that is not negative starts with a space where the minus sign would stand, and
    // numbers are shown to seven significant digits.
    QTest::newRow("x squared from 0 to 3") << QStringList{"1", "0", "0", "0", "3"} << " 9";
    QTest::newRow("two thirds") << QStringList{"1", "-2", "1", "0", "2"} << " 0.6666667";
    QTest::newRow("below the axis") << QStringList{"-1", "0", "0", "0", "3"} << "-9";
    QTest::newRow("swapped bounds") << QStringList{"1", "0", "0", "3", "0"} << "-9";
    QTest::newRow("bounds beyond the window")
        << QStringList{"1", "0", "0", "0", "10"} << " 333.3333";
}

void TestAreaplotWindow::shouldShowTheIntegral()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, result);

    m_driver->type(texts);
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), result);
}

void TestAreaplotWindow::shouldShowZeroBeforeAnyGraph()
{
    // Were the boxes read directly, x² + 2x + 3 from 4 to 5 would give about 32.33. Zero shows
    // that the stored values, still all 0, are used.
    m_driver->type({"1", "2", "3", "4", "5"});
    m_driver->area();
    QCOMPARE(m_driver->result(), " 0");
}

void TestAreaplotWindow::shouldComputeFromTheLastGraphOnly()
{
    m_driver->type({"1", "0", "0", "0", "3"});
    m_driver->graph();
    m_driver->type({"5", "5", "5", "5", "6"});
    m_driver->area();
    QCOMPARE(m_driver->result(), " 9");
    // Graphing the texts already in the boxes stores them: 5·91/3 + 5·11/2 + 5 = 184.1667.
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), " 184.1667");
}

void TestAreaplotWindow::shouldReadTheUsersDecimalSeparator()
{
    // The form already exists at this point, so the test passes only if the locale is looked up
    // later than construction. Comma and point are both accepted here: 1.5·8/3 + 0.5·4/2 = 5.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_driver->type({"1,5", "0.5", "0", "0", "2"});
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), " 5");
}

void TestAreaplotWindow::shouldRefuseBadInput_data()
{
    // The box number counts from 1, as in the names Text1 to Text5. The message column holds only
    // a part that the shown text must contain.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty a") << 1 << ""
                             << "Поле a пусто";
    QTest::newRow("letters in b") << 2 << "abc"
                                  << "В поле b не число: «abc»";
    QTest::newRow("markup in c is shown as typed") << 3 << "<b>1</b>"
                                                   << "«<b>1</b>»";
    QTest::newRow("group separator in x0") << 4 << "1,000"
                                           << "В поле x0 не число";
    QTest::newRow("infinity in xn") << 5 << "inf"
                                    << "В поле xn не число";
    QTest::newRow("beyond the single range in a") << 1 << "1e39"
                                                  << "Число в поле a слишком велико по модулю";
    QTest::newRow("negative beyond in xn") << 5 << "-4e38"
                                           << "Число в поле xn слишком велико по модулю";
}

void TestAreaplotWindow::shouldRefuseBadInput()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, message);

    m_driver->type({"1", "0", "0", "0", "3"});
    m_driver->graph();
    // A copy by value: QImage shares its pixels until one side is painted on, so this keeps the
    // state before the refused command.
    const QImage before = m_driver->picture()->image();

    // The other four texts are valid and differ from the first graph's. If any of them were stored
    // before the bad one is found, the area at the end would no longer be 9.
    QStringList texts{"2", "2", "2", "-1", "1"};
    texts[box - 1] = text;
    m_driver->type(texts);
    {
        MessageCatcher catcher;
        m_driver->graph();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains(message), qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.icons[0], QMessageBox::Warning);
        QCOMPARE(catcher.titles[0], "Ошибка ввода");
    }
    QCOMPARE(m_driver->picture()->image(), before);
    QLineEdit *bad = m_driver->box(qPrintable(QString("Text%1").arg(box)));
    // The user can type the correction straight away, because the faulty box has the focus and its
    // whole text is selected.
    QCOMPARE(m_form->focusWidget(), bad);
    QCOMPARE(bad->selectedText(), text);
    // Nothing was stored: the area is still that of the first graph.
    m_driver->area();
    QCOMPARE(m_driver->result(), " 9");
    QVERIFY(m_form->isVisible());
}

void TestAreaplotWindow::shouldDrawWhatIsVisibleOfHugeParabolas()
{
    // f(−5) = 0 is on the canvas; right of −5 the ordinates grow beyond the single range
    // and are skipped, and the command still goes on to draw the bounds.
    MessageCatcher catcher;
    // a = 2^124 and b = 5·a, both exact singles.
    m_driver->type({"21267647932558653966460912964485513216",
                    "106338239662793269832304564822427566080", "0", "-1", "1"});
    // f(x) = a·x·(x + 5), and 2^124 is a sixteenth of 2^128, where singles end. The ordinates
    // therefore leave the range once x·(x + 5) reaches about 16, near x = 2.2. As b is exactly
    // 5·a, f(−5) cancels to exactly 0.
    m_driver->graph();
    QVERIFY(catcher.texts.isEmpty());
    QVERIFY(m_driver->redNear(-5.0f, 0.0f, 0));
    QCOMPARE(m_driver->redInColumn(-1.0f), m_driver->picture()->image().height());
}

void TestAreaplotWindow::shouldRefuseAnAreaBeyondTheSingleRange()
{
    // A first area puts 9 in the result box, so the empty text at the end proves that a refusal
    // clears an older result.
    m_driver->type({"1", "0", "0", "0", "3"});
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), " 9");

    // 3e38 is itself a valid single, so the graph is accepted; only the area, 3e38·125/3 =
    // 1.25e40, is out of range.
    m_driver->type({"3e38", "0", "0", "0", "5"});
    m_driver->graph();
    MessageCatcher catcher;
    m_driver->area();
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith("Площадь слишком велика"), qPrintable(catcher.texts[0]));
    QCOMPARE(m_driver->result(), "");
}

// Widgets need the QApplication that this main() creates.
QTEST_MAIN(TestAreaplotWindow)
#include "tst_areaplotwindow.moc"
