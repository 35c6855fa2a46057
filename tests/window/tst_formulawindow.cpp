// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/referencetable.h"
#include "support/testsupport.h"

#include <QTest>

// What both windows do alike, driven as a user does: the area of what was typed, exactly
// as the reference computes it; an area only from the last graph; and bad input refused
// with a message, the focus on the bad box and nothing stored or drawn.
class TestFormulaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldShowTheReferenceArea_data();
    void shouldShowTheReferenceArea();
    void shouldShowZeroBeforeAnyGraph_data();
    void shouldShowZeroBeforeAnyGraph();
    void shouldComputeFromTheLastGraphOnly_data();
    void shouldComputeFromTheLastGraphOnly();
    void shouldRefuseBadInput_data();
    void shouldRefuseBadInput();
    void shouldRefuseAnAreaBeyondTheSingleRange_data();
    void shouldRefuseAnAreaBeyondTheSingleRange();
};

namespace {

// A first graph for each program and the area it shows.
const QHash<QString, QPair<QStringList, QString>> firstGraph{
    {"areaplot", {{"1", "0", "0", "0", "3"}, " 9"}},
    {"crossplot", {{"1", "0", "0", "0", "4"}, " 10.66667"}},
};

} // namespace

void TestFormulaWindow::initTestCase()
{
    prepareProgramWindows();
}

void TestFormulaWindow::init()
{
    failOnUnexpectedWarnings();
}

void TestFormulaWindow::shouldShowTheReferenceArea_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("result");

    // The integral rows for areaplot; the meeting rows for crossplot, whose area is refused
    // where the curves enclose no figure within the single range.
    const auto add = [](const QString &program, const QString &kind, int textColumn) {
        for (const QStringList &row : Reference::rows(kind))
            QTest::addRow("%s: %s", qPrintable(program), Reference::rowName(row).constData())
                << program << row[1].split(' ') << Reference::text(row[textColumn]);
    };
    add("areaplot", "integral", 4);
    add("crossplot", "meeting", 8);
}

void TestFormulaWindow::shouldShowTheReferenceArea()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);
    QFETCH(QString, result);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(texts);
    MessageCatcher catcher;
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    window.area();
    QCOMPARE(window.result(), result);
    // No area to show is said in a message.
    QCOMPARE(catcher.texts.size(), result.isEmpty() ? 1 : 0);
    QVERIFY(window.form()->isVisible());
}

void TestFormulaWindow::shouldShowZeroBeforeAnyGraph_data()
{
    addProgramRows();
}

void TestFormulaWindow::shouldShowZeroBeforeAnyGraph()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(firstGraph[program].first);
    window.area();
    QCOMPARE(window.result(), " 0");
}

void TestFormulaWindow::shouldComputeFromTheLastGraphOnly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("result");

    // 5·(6³ − 5³)/3 + 5·(6² − 5²)/2 + 5·(6 − 5) = 455/3 + 55/2 + 5
    QTest::newRow("areaplot") << "areaplot" << QStringList{"5", "5", "5", "5", "6"} << " 184.1667";
    QTest::newRow("crossplot") << "crossplot" << QStringList{"1", "0", "0", "1", "0"}
                               << " 0.1666667";
}

void TestFormulaWindow::shouldComputeFromTheLastGraphOnly()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);
    QFETCH(QString, result);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(firstGraph[program].first);
    window.graph();
    window.type(texts);
    window.area();
    QCOMPARE(window.result(), firstGraph[program].second);
    window.graph();
    window.area();
    QCOMPARE(window.result(), result);
}

void TestFormulaWindow::shouldRefuseBadInput_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    for (const QString &program : programs) {
        // The boxes and quantities below are those of the programs with a first graph.
        if (!firstGraph.contains(program))
            continue;
        const bool area = program == "areaplot";
        const auto row = [&](const char *name, int box, const QString &text,
                             const QString &message) {
            QTest::addRow("%s: %s", qPrintable(program), name) << program << box << text << message;
        };
        row("empty a", 1, "", "Поле a пусто");
        row("letters in b", 2, "abc", "В поле b не число: «abc»");
        row("markup in c is shown as typed", 3, "<b>1</b>", "«<b>1</b>»");
        row(area ? "group separator in x0" : "group separator in k", 4, "1,000",
            area ? "В поле x0 не число" : "В поле k не число");
        row(area ? "infinity in xn" : "infinity in m", 5, "inf",
            area ? "В поле xn не число" : "В поле m не число");
        row("beyond the single range in a", 1, "1e39", "Число в поле a слишком велико по модулю");
        row(area ? "negative beyond in xn" : "negative beyond in m", 5, "-4e38",
            area ? "Число в поле xn слишком велико по модулю"
                 : "Число в поле m слишком велико по модулю");
    }
}

void TestFormulaWindow::shouldRefuseBadInput()
{
    QFETCH(QString, program);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, message);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(firstGraph[program].first);
    window.graph();
    const QImage before = window.picture()->scene().image();

    QStringList texts{"-1", "0", "9", "-1", "1"};
    texts[box - 1] = text;
    window.type(texts);
    {
        MessageCatcher catcher;
        window.graph();
        QCOMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts[0].contains(message), qPrintable(catcher.texts[0]));
        QCOMPARE(catcher.icons[0], QMessageBox::Warning);
        QCOMPARE(catcher.titles[0], "Ошибка ввода");
    }
    QCOMPARE(window.picture()->scene().image(), before);
    QLineEdit *bad = window.box(qPrintable(QString("Text%1").arg(box)));
    QCOMPARE(window.form()->focusWidget(), bad);
    QCOMPARE(bad->selectedText(), text);
    // Nothing was stored: the area is still that of the first graph.
    window.area();
    QCOMPARE(window.result(), firstGraph[program].second);
    QVERIFY(window.form()->isVisible());
}

void TestFormulaWindow::shouldRefuseAnAreaBeyondTheSingleRange_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("areaplot") << "areaplot" << QStringList{"3e38", "0", "0", "0", "5"};
    QTest::newRow("crossplot") << "crossplot" << QStringList{"1", "0", "-8e37", "0", "0"};
}

void TestFormulaWindow::shouldRefuseAnAreaBeyondTheSingleRange()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);

    // No stale number may stand beside the new figure.
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(firstGraph[program].first);
    window.graph();
    window.area();
    QCOMPARE(window.result(), firstGraph[program].second);
    window.type(texts);
    window.graph();
    MessageCatcher catcher;
    window.area();
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith("Площадь слишком велика"), qPrintable(catcher.texts[0]));
    QCOMPARE(window.result(), "");
}

QTEST_MAIN(TestFormulaWindow)
#include "tst_formulawindow.moc"
