// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include "crossplot/form1.h"
#include "crossplot/intersection.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <limits>

// crossplot with a = 0: the parabola is a straight line, which meets the other line once
// unless the two are parallel, and encloses no figure with it.
class TestCrossplotLines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldFindWhereTwoLinesMeet_data();
    void shouldFindWhereTwoLinesMeet();
    void shouldMarkWhereTwoLinesMeet_data();
    void shouldMarkWhereTwoLinesMeet();

private:
    // The columns of the canvas that are red from its top to its bottom.
    static QList<int> fullHeightRedColumns(const ProgramWindow &window);
};

void TestCrossplotLines::initTestCase()
{
    prepareProgramWindows();
}

void TestCrossplotLines::init()
{
    failOnUnexpectedWarnings();
}

QList<int> TestCrossplotLines::fullHeightRedColumns(const ProgramWindow &window)
{
    const QImage &image = window.picture()->image();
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

void TestCrossplotLines::shouldFindWhereTwoLinesMeet_data()
{
    QTest::addColumn<QList<float>>("bckm");
    QTest::addColumn<std::optional<float>>("x");

    const float big = 3e38f;
    QTest::newRow("crossing left of the axis")
        << QList<float>{1, 0, 2, 1} << std::optional<float>(-1.0f);
    QTest::newRow("crossing at the origin")
        << QList<float>{1, 0, -1, 0} << std::optional<float>(0.0f);
    // 1/3 rounded to a single is 0x3EAAAAAB.
    QTest::newRow("a third, rounded to a single")
        << QList<float>{3, 0, 0, 1}
        << std::optional<float>(std::bit_cast<float>(std::uint32_t{0x3EAAAAAB}));
    // m − c is 6e38, beyond the single range, but the quotient 7.5e37 is a single.
    QTest::newRow("differences taken in double")
        << QList<float>{4, -big, -4, big} << std::optional<float>(7.5e37f);
    QTest::newRow("parallel lines") << QList<float>{1, 0, 1, 2} << std::optional<float>();
    QTest::newRow("one line twice") << QList<float>{1, 2, 1, 2} << std::optional<float>();
    QTest::newRow("slopes zero and minus zero are parallel")
        << QList<float>{0, 0, -0.0f, 1} << std::optional<float>();
    QTest::newRow("meeting beyond the single range")
        << QList<float>{std::numeric_limits<float>::denorm_min(), 0, 0, 1}
        << std::optional<float>();
}

void TestCrossplotLines::shouldFindWhereTwoLinesMeet()
{
    QFETCH(QList<float>, bckm);
    QFETCH(std::optional<float>, x);

    QCOMPARE(linesMeetAt(bckm[0], bckm[1], bckm[2], bckm[3]), x);
}

void TestCrossplotLines::shouldMarkWhereTwoLinesMeet_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("area");

    // By hand: 43.6 columns a unit of x from column 0 at x = -5, to the nearest column.
    // An empty area means the area command says that no figure is enclosed.
    QTest::newRow("meeting at x = -1")
        << QStringList{"0", "1", "0", "2", "1"} << QList<int>{174} << "";
    QTest::newRow("meeting at x = 2.5")
        << QStringList{"0", "-1", "1", "1", "-4"} << QList<int>{327} << "";
    QTest::newRow("meeting on the left edge")
        << QStringList{"0", "0", "0", "1", "5"} << QList<int>{0} << "";
    QTest::newRow("meeting on the right edge")
        << QStringList{"0", "0", "0", "1", "-5"} << QList<int>{436} << "";
    QTest::newRow("meeting outside the window")
        << QStringList{"0", "1", "0", "0", "100"} << QList<int>{} << "";
    QTest::newRow("parallel lines") << QStringList{"0", "1", "0", "1", "2"} << QList<int>{} << "";
    QTest::newRow("one line twice") << QStringList{"0", "1", "2", "1", "2"} << QList<int>{} << "";
    // A true parabola keeps its two meeting lines, at -1 and 3, and nothing at -1.5, where
    // the line would meet the parabola's linear part.
    QTest::newRow("a = 1 meets the line twice")
        << QStringList{"1", "0", "0", "2", "3"} << QList<int>{174, 349} << " 10.66667";
}

void TestCrossplotLines::shouldMarkWhereTwoLinesMeet()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, columns);
    QFETCH(QString, area);

    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Active));

    MessageCatcher catcher;
    window.type(texts);
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    QCOMPARE(fullHeightRedColumns(window), columns);

    window.area();
    if (!area.isEmpty()) {
        QCOMPARE(window.result(), area);
        QCOMPARE(catcher.texts, QStringList());
        return;
    }
    // Two lines enclose no figure, wherever they meet.
    QTRY_COMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith("Прямая и парабола не ограничивают"),
             qPrintable(catcher.texts[0]));
    QCOMPARE(window.result(), "");
}

QTEST_MAIN(TestCrossplotLines)
#include "tst_crossplotlines.moc"
