// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/referencetable.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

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
    void shouldCopyTheReferenceSolution_data();
    void shouldCopyTheReferenceSolution();
    void shouldOfferTheSolutionOnceAGraphIsDrawn_data();
    void shouldOfferTheSolutionOnceAGraphIsDrawn();
    void shouldReadEachBoxAsItsQuantityInAnyFocusOrder_data();
    void shouldReadEachBoxAsItsQuantityInAnyFocusOrder();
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
        // Column 1 of a reference row holds the five typed texts joined by spaces, so "1 0 0 0 3"
        // becomes five entries, one per box. The expected area sits in a different column for each
        // kind of row, which is why the caller passes it.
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
    // The catcher is set up before the graph command and lives to the end of the test, so its
    // count covers both commands. It must still be empty after the graph, which ties a later
    // message to the area command.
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

// The boxes are filled but the graph command is never given, so a zero here shows that the area
// does not come from the text in the boxes.
void TestFormulaWindow::shouldShowZeroBeforeAnyGraph()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(firstGraph[program].first);
    window.area();
    // Expected results carry a leading space, and it is part of the comparison.
    QCOMPARE(window.result(), " 0");
}

void TestFormulaWindow::shouldComputeFromTheLastGraphOnly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("result");

    // 5·(6³ − 5³)/3 + 5·(6² − 5²)/2 + 5·(6 − 5) = 455/3 + 55/2 + 5
    QTest::newRow("areaplot") << "areaplot" << QStringList{"5", "5", "5", "5", "6"} << " 184.1667";
    // The parabola x² meets the line y = x at 0 and 1, and the area between them is 1/2 − 1/3 =
    // 1/6.
    QTest::newRow("crossplot") << "crossplot" << QStringList{"1", "0", "0", "1", "0"}
                               << " 0.1666667";
}

// Types a second set of values without drawing it and expects the first area still, then draws and
// expects the new one. For areaplot the result goes from 9 to 184.1667 only after the second
// graph.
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
        // The first three boxes are a, b and c in both programs. Boxes 4 and 5 are x0 and xn in
        // areaplot but k and m in crossplot, so the row names and messages for them depend on this
        // flag.
        const bool area = program == "areaplot";
        const auto row = [&](const char *name, int box, const QString &text,
                             const QString &message) {
            QTest::addRow("%s: %s", qPrintable(program), name) << program << box << text << message;
        };
        row("empty a", 1, "", "Поле a пусто");
        row("letters in b", 2, "abc", "В поле b не число: «abc»");
        // The tags are expected literally between the quotation marks, neither stripped nor
        // escaped.
        row("markup in c is shown as typed", 3, "<b>1</b>", "«<b>1</b>»");
        row(area ? "group separator in x0" : "group separator in k", 4, "1,000",
            area ? "В поле x0 не число" : "В поле k не число");
        // Qt's own text-to-number conversion accepts "inf" as a valid number, so a successful
        // conversion alone is not enough to pass this row.
        row(area ? "infinity in xn" : "infinity in m", 5, "inf",
            area ? "В поле xn не число" : "В поле m не число");
        // The largest finite single is about 3.4e38. Both 1e39 and -4e38 lie beyond it yet fit
        // easily in a double, so these rows expect the range message and not the one for text that
        // is no number.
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
    const QImage before = window.scene().image();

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
    QCOMPARE(window.scene().image(), before);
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

    // Each input fits a single, but the area does not: 3e38·5³/3 is 1.25e40.
    QTest::newRow("areaplot") << "areaplot" << QStringList{"3e38", "0", "0", "0", "5"};
    // The curve x² − 8e37 crosses zero near ±8.9e18, and the area between it and the axis is about
    // 9.5e56.
    QTest::newRow("crossplot") << "crossplot" << QStringList{"1", "0", "-8e37", "0", "0"};
}

// Shows a valid area first, so that the empty result at the end proves the old number was removed
// and not merely that none was ever written.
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
    // Created only after the second graph, so the single message counted below belongs to the area
    // command.
    MessageCatcher catcher;
    window.area();
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith("Площадь слишком велика"), qPrintable(catcher.texts[0]));
    QCOMPARE(window.result(), "");
}

void TestFormulaWindow::shouldCopyTheReferenceSolution_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("expected");

    for (const QString &program : programs)
        for (QStringList row : Reference::solutions(program)) {
            // The order of these two calls matters: the first entry is the row's name, the second
            // the typed texts, and what remains is the expected solution, one entry per line. The
            // loop works on its own copy of the row, so the reference table is left intact.
            const QString name = row.takeFirst();
            const QStringList typed = row.takeFirst().split(QLatin1Char(' '));
            QTest::addRow("%s: %s", qPrintable(program), qPrintable(name))
                << program << typed << row;
        }
}

void TestFormulaWindow::shouldCopyTheReferenceSolution()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(typed);
    MessageCatcher catcher;
    window.graph();
    window.area();
    command(window, "copySolution")->trigger();
    // The clipboard owns this object, so it is read here before anything else can replace the
    // contents.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Comparing line by line also catches a stray final newline, which would add an empty entry.
    QCOMPARE(copied->text().split(QLatin1Char('\n')), expected);
    QVERIFY2(copied->html().contains(QStringLiteral("<p>f(x) = a·x<sup>2</sup>")),
             qPrintable(copied->html()));
    // The last line ends in the number the result box shows, or is the warning that says
    // why it shows none.
    if (window.result().isEmpty())
        QCOMPARE(catcher.texts, QStringList{expected.last()});
    else
        QVERIFY2(expected.last().endsWith(QStringLiteral(" = ") + window.result().trimmed()),
                 qPrintable(expected.last() + QStringLiteral(" | ") + window.result()));
    // A screen reader reads the same solution in the result box's description.
    QCOMPARE(window.box("Text6")->accessibleDescription(), copied->text());
}

void TestFormulaWindow::shouldOfferTheSolutionOnceAGraphIsDrawn_data()
{
    // Programs without a first graph are left out, because the test types one and compares its
    // area. Looking up a missing key in the constant hash would give empty texts.
    addProgramRows([](const QString &program) { return firstGraph.contains(program); });
}

void TestFormulaWindow::shouldOfferTheSolutionOnceAGraphIsDrawn()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QLineEdit *box = window.box("Text6");
    const QString description = box->accessibleDescription();
    // The result box's menu: its own editing commands, then the solution's copy.
    const auto resultMenu = [box] {
        // Headless, a menu cannot be raised or take the keyboard, and says so.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // An ignored message that never arrives fails the test, so these two are announced
            // only on the platform that prints them, and again for each menu opened.
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
            QTest::ignoreMessage(QtWarningMsg,
                                 "This plugin does not support grabbing the keyboard");
        }
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                box->mapToGlobal(QPoint(4, 4)));
        // The event is delivered before this call returns, so a menu the box pops up is already
        // the active popup on the next line. If there is none, the list stays empty and the size
        // check after the first call fails.
        QApplication::sendEvent(box, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList items;
        bool enabled = false;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>{}) {
            // Qt may put the shortcut after a tab in an action's text, so "&Copy\tCtrl+C" is cut
            // to "&Copy".
            if (!action->isSeparator())
                items << action->text().section(QLatin1Char('\t'), 0, 0);
            if (action->objectName() == QLatin1String("copySolution"))
                enabled = action->isEnabled();
        }
        // Left open, this menu could still be the active popup when the next call looks for its
        // own.
        if (menu)
            menu->close();
        return std::pair{items, enabled};
    };
    const auto [before, enabledBefore] = resultMenu();
    QVERIFY2(before.size() > 2 && before.last() == QStringLiteral("Копировать решение"),
             qPrintable(before.join(QStringLiteral(" | "))));
    QVERIFY2(before.contains(QStringLiteral("&Copy")) || before.contains(QStringLiteral("Copy")),
             qPrintable(before.join(QStringLiteral(" | "))));
    QVERIFY(!enabledBefore);
    QVERIFY(!command(window, "copySolution")->isEnabled());

    // A graph's solution is copied, and told to a screen reader by the result box, once the
    // area command shows the area it ends in.
    window.type(firstGraph[program].first);
    window.graph();
    // Drawing alone must leave both the command and the menu entry disabled and the description
    // unchanged; only the area command below switches them over.
    QVERIFY(!command(window, "copySolution")->isEnabled());
    QVERIFY(!resultMenu().second);
    QCOMPARE(box->accessibleDescription(), description);
    window.area();
    QVERIFY(command(window, "copySolution")->isEnabled());
    QVERIFY(resultMenu().second);
    QCOMPARE(window.result(), firstGraph[program].second);
    QVERIFY2(box->accessibleDescription().endsWith(QStringLiteral(" = ") +
                                                   firstGraph[program].second.trimmed()),
             qPrintable(box->accessibleDescription()));
}

void TestFormulaWindow::shouldReadEachBoxAsItsQuantityInAnyFocusOrder_data()
{
    addProgramRows([](const QString &program) { return firstGraph.contains(program); });
}

// The boxes' order in the layout table is their focus order only: with the input rows in
// the opposite order, the same texts in the same boxes give the same area.
void TestFormulaWindow::shouldReadEachBoxAsItsQuantityInAnyFocusOrder()
{
    QFETCH(QString, program);
    PlotProgram reordered = *plotProgramNamed(program);
    std::vector<ControlSpec> rows(reordered.layout.begin(), reordered.layout.end());
    std::vector<std::size_t> inputs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].role == ControlSpec::Input)
            inputs.push_back(i);
    }
    QVERIFY(inputs.size() > 1);
    // Each box holds a quantity of its own, by which the program takes its value.
    QStringList quantities;
    for (const std::size_t i : inputs)
        quantities << QString::fromUtf8(rows[i].quantity);
    QVERIFY(!quantities.contains(QString()));
    QCOMPARE(quantities.removeDuplicates(), 0);
    for (std::size_t i = 0, j = inputs.size() - 1; i < j; ++i, --j)
        std::swap(rows[inputs[i]], rows[inputs[j]]);
    reordered.layout = rows;
    FormulaWindow window(reordered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto &[typed, area] = firstGraph[program];
    for (qsizetype i = 0; i < typed.size(); ++i)
        window.findChild<QLineEdit *>(QStringLiteral("Text%1").arg(i + 1))->setText(typed[i]);
    window.findChild<QPushButton *>("Command1")->click();
    window.findChild<QPushButton *>("Command4")->click();
    QCOMPARE(window.findChild<QLineEdit *>("Text6")->text(), area);
}

// Supplies main with an application object for the widgets. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFormulaWindow)
#include "tst_formulawindow.moc"
