// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/referencetable.h"
#include "support/testsupport.h"

#include "core/window/fonts.h"

#include <QTest>

// What both windows do alike, driven as a user does: the area of what was typed, exactly
// as the reference computes it; an area only from the last graph; and bad input refused
// with a message, the focus on the bad box and nothing stored or drawn.
class TestFormulaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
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

private:
    // Opens the program's window, active, for the running test.
    void open(const QString &program);

    std::unique_ptr<QWidget> m_form;
    std::unique_ptr<FormDriver> m_driver;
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
    installFontSubstitutes();
}

void TestFormulaWindow::init()
{
    failOnUnexpectedWarnings();
    QLocale::setDefault(QLocale::c());
}

void TestFormulaWindow::cleanup()
{
    m_driver.reset();
    m_form.reset();
    QLocale::setDefault(QLocale::c());
}

void TestFormulaWindow::open(const QString &program)
{
    QVERIFY(openProgramWindow(program, m_form, m_driver));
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

    open(program);
    m_driver->type(texts);
    MessageCatcher catcher;
    m_driver->graph();
    QCOMPARE(catcher.texts, QStringList());
    m_driver->area();
    QCOMPARE(m_driver->result(), result);
    // No area to show is said in a message.
    QCOMPARE(catcher.texts.size(), result.isEmpty() ? 1 : 0);
    QVERIFY(m_form->isVisible());
}

void TestFormulaWindow::shouldShowZeroBeforeAnyGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("areaplot") << "areaplot";
    QTest::newRow("crossplot") << "crossplot";
}

void TestFormulaWindow::shouldShowZeroBeforeAnyGraph()
{
    QFETCH(QString, program);

    open(program);
    m_driver->type(firstGraph[program].first);
    m_driver->area();
    QCOMPARE(m_driver->result(), " 0");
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

    open(program);
    m_driver->type(firstGraph[program].first);
    m_driver->graph();
    m_driver->type(texts);
    m_driver->area();
    QCOMPARE(m_driver->result(), firstGraph[program].second);
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), result);
}

void TestFormulaWindow::shouldRefuseBadInput_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    for (const QString program : {"areaplot", "crossplot"}) {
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

    open(program);
    m_driver->type(firstGraph[program].first);
    m_driver->graph();
    const QImage before = m_driver->picture()->image();

    QStringList texts{"-1", "0", "9", "-1", "1"};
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
    QCOMPARE(m_form->focusWidget(), bad);
    QCOMPARE(bad->selectedText(), text);
    // Nothing was stored: the area is still that of the first graph.
    m_driver->area();
    QCOMPARE(m_driver->result(), firstGraph[program].second);
    QVERIFY(m_form->isVisible());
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
    open(program);
    m_driver->type(firstGraph[program].first);
    m_driver->graph();
    m_driver->area();
    QCOMPARE(m_driver->result(), firstGraph[program].second);
    m_driver->type(texts);
    m_driver->graph();
    MessageCatcher catcher;
    m_driver->area();
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith("Площадь слишком велика"), qPrintable(catcher.texts[0]));
    QCOMPARE(m_driver->result(), "");
}

QTEST_MAIN(TestFormulaWindow)
#include "tst_formulawindow.moc"
