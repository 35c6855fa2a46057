// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/formdriver.h"
#include "support/messagecatcher.h"
#include "support/testsupport.h"

#include "core/window/fonts.h"
#include "crossplot/form1.h"

#include <QTest>

class TestCrossplotWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shouldMarkWhereTheCurvesMeet();
    void shouldSayWhenNoFigureIsEnclosed_data();
    void shouldSayWhenNoFigureIsEnclosed();
    void shouldRefuseAbscissasBeyondTheSingleRange();

private:
    // Graphs the texts and asks for the area; returns the messages shown on the way.
    QStringList graphAndArea(const QStringList &texts);
    int verticalRedLines() const;

    crossplot::Form1 *m_form = nullptr;
    std::unique_ptr<FormDriver> m_driver;
};

void TestCrossplotWindow::initTestCase()
{
    installFontSubstitutes();
    QLocale::setDefault(QLocale::c());
}

void TestCrossplotWindow::init()
{
    failOnUnexpectedWarnings();
    m_form = new crossplot::Form1;
    m_driver = std::make_unique<FormDriver>(m_form);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void TestCrossplotWindow::cleanup()
{
    m_driver.reset();
    delete m_form;
}

QStringList TestCrossplotWindow::graphAndArea(const QStringList &texts)
{
    MessageCatcher catcher;
    m_driver->type(texts);
    m_driver->graph();
    m_driver->area();
    return catcher.texts;
}

// Columns that are red nearly all the way down: a later grid's axis and labels may
// cover a few pixels of an earlier vertical line.
int TestCrossplotWindow::verticalRedLines() const
{
    const QImage &image = m_driver->picture()->image();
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
    m_driver->type({"1", "0", "0", "0", "4"});
    m_driver->graph();

    const int height = m_driver->picture()->image().height();
    QCOMPARE(m_driver->redInColumn(-2.0f), height);
    QCOMPARE(m_driver->redInColumn(2.0f), height);
    QCOMPARE(verticalRedLines(), 2);
    // The line y = 4 as a row of points, the parabola through the meeting points.
    for (const float x : {-4.9f, -3.0f, 0.0f, 3.0f, 4.9f})
        QVERIFY(m_driver->redNear(x, 4.0f, 0));
    QVERIFY(m_driver->redNear(1.0f, 1.0f));
    QVERIFY(m_driver->redNear(-2.5f, 6.25f));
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

    // An earlier figure leaves its abscissas behind; they must not be combined with the
    // new coefficients.
    graphAndArea({"1", "0", "0", "0", "4"});
    QCOMPARE(m_driver->result(), " 10.66667");
    const QImage before = m_driver->picture()->image();

    const QStringList messages = graphAndArea(texts);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Прямая и парабола не ограничивают"), qPrintable(messages[0]));
    QCOMPARE(m_driver->result(), "");
    // The grid and both curves are drawn, and no vertical line but where two lines cross.
    QVERIFY(m_driver->picture()->image() != before);
    QCOMPARE(verticalRedLines(), 2 + newLines);
    QVERIFY(m_form->isVisible());
}

void TestCrossplotWindow::shouldRefuseAbscissasBeyondTheSingleRange()
{
    // With a this small one meeting point lies beyond the largest single.
    const QStringList messages = graphAndArea({"1e-45", "0", "0", "1", "0"});
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith("Точки пересечения прямой и параболы нельзя вычислить"),
             qPrintable(messages[0]));
    QCOMPARE(m_driver->result(), "");
    QCOMPARE(verticalRedLines(), 0);
}

QTEST_MAIN(TestCrossplotWindow)
#include "tst_crossplotwindow.moc"
