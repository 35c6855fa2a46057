// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QTest>

// crossplot at the edge of the single range: the area command says what went wrong,
// whether the meeting points or the area itself are beyond the range.
class TestCrossplotRange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldSayWhatIsBeyondTheRange_data();
    void shouldSayWhatIsBeyondTheRange();
};

void TestCrossplotRange::initTestCase()
{
    prepareProgramWindows();
}

void TestCrossplotRange::init()
{
    failOnUnexpectedWarnings();
}

void TestCrossplotRange::shouldSayWhatIsBeyondTheRange_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");

    const QString meetingPoints = "Точки пересечения прямой и параболы нельзя вычислить в "
                                  "пределах допустимых чисел: %1. Площадь не вычислена.";
    // D = 1.6e77 overflows a single, but the meeting points are ±1 and the area,
    // 4/3 · 2e38, would fit.
    QTest::newRow("discriminant beyond")
        << QStringList{"2e38", "0", "-2e38", "0", "0"}
        << meetingPoints.arg("дискриминант D больше 3.4028235e+38");
    QTest::newRow("discriminant beyond, line not through the vertex")
        << QStringList{"3e38", "1", "0", "0", "3e38"}
        << meetingPoints.arg("дискриминант D больше 3.4028235e+38");
    // D = 1, but the roots are 0 and 1/1.4e-45.
    QTest::newRow("meeting point beyond")
        << QStringList{"1e-45", "0", "0", "1", "0"}
        << meetingPoints.arg("абсцисса точки пересечения по модулю больше 3.4028235e+38");
    // A discriminant below the range is negative: the curves do not meet at all.
    QTest::newRow("discriminant below the range")
        << QStringList{"2e38", "0", "2e38", "0", "0"}
        << "Прямая и парабола не ограничивают никакой фигуры: площадь между ними не определена.";
    // Meeting points within the range, an area beyond it.
    QTest::newRow("area beyond")
        << QStringList{"1", "0", "-8e37", "0", "0"}
        << "Площадь слишком велика по модулю и не может быть показана: допустимы числа от "
           "-3.4028235e+38 до 3.4028235e+38.";
}

void TestCrossplotRange::shouldSayWhatIsBeyondTheRange()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);

    ProgramWindow window("crossplot");
    QVERIFY(window.show(ProgramWindow::Exposed));

    // A figure before leaves its area in the box; it must not stand beside the new graph.
    window.type({"1", "0", "0", "0", "4"});
    window.graph();
    window.area();
    QCOMPARE(window.result(), " 10.66667");

    MessageCatcher catcher;
    window.type(texts);
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    window.area();
    QCOMPARE(catcher.texts, QStringList{message});
    QCOMPARE(catcher.titles, QStringList{"Ошибка вычисления"});
    QCOMPARE(window.result(), "");
}

QTEST_MAIN(TestCrossplotRange)
#include "tst_crossplotrange.moc"
