// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

// The keyboard and the clipboard in both windows, as users expect them of a desktop
// program: Enter presses the focused button and nothing else, and a paste is never cut.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name and runs them in this order. initTestCase runs once and
    // init before each data row. A slot ending in _data fills the table for the test of the same
    // name, so the two must be renamed together.
    void initTestCase();
    void init();
    void shouldPressTheFocusedButton_data();
    void shouldPressTheFocusedButton();
    void shouldPressNothingWithEnterInATextBox_data();
    void shouldPressNothingWithEnterInATextBox();
    void shouldTakeAPasteWhole_data();
    void shouldTakeAPasteWhole();
    void shouldReadAPastedTextWhole_data();
    void shouldReadAPastedTextWhole();
    void shouldRefuseAnOverlongEdit_data();
    void shouldRefuseAnOverlongEdit();
    void shouldRefuseAnOverlongKeyboardPasteUntaken_data();
    void shouldRefuseAnOverlongKeyboardPasteUntaken();
    void shouldKeepALongTextTheProgramSets_data();
    void shouldKeepALongTextTheProgramSets();
};

namespace {

// Object names of the push buttons that the tests spy on. A button missing here could be pressed
// by a stray Enter without any test noticing.
constexpr std::array buttons{"Command1", "Command4", "Command3"};

// A key together with its modifiers, because the keypad's Enter differs from the main one in both:
// Key_Enter with KeypadModifier against Key_Return with none. It stays a plain aggregate so that
// rows can brace-initialise it and a test data column can default-construct and copy it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The texts of a figure whose area is 9 (areaplot) or 32/3 (crossplot); none for another
// program, which the tests of a figure do not cover.
QStringList figure(const QString &program)
{
    // y = x² from 0 to 3 encloses 3³/3 = 9.
    if (program == "areaplot")
        return {"1", "0", "0", "0", "3"};
    // y = x² and the level line y = 4 meet at x = ±2, which gives 4·4 − 2·2³/3 = 32/3, shown as
    // 10.66667.
    if (program == "crossplot")
        return {"1", "0", "0", "0", "4"};
    // The data functions that need a known area test for this empty list and add no rows for such
    // a program.
    return {};
}

// The ways a user puts a text into a box at once.
enum class Entry { CtrlV, ShiftInsert, ContextMenu, MiddleClick, Drop, InputMethod };

// Puts text into edit as a user does in the way named.
void enter(QLineEdit *edit, Entry entry, const QString &text)
{
    // Each way is one single edit from the box's point of view, so a length limit meets the whole
    // text at once and not character by character. The clipboard or the selection must be filled
    // before the key, menu action or click that reads it.
    switch (entry) {
    case Entry::CtrlV:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_V));
        break;
    case Entry::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
        break;
    case Entry::ContextMenu: {
        // The menu the box pops up on a right click, without showing it: the offscreen
        // platform warns about popups.
        QGuiApplication::clipboard()->setText(text);
        // createStandardContextMenu() leaves the menu to its caller, so the unique_ptr deletes it,
        // along with the actions it owns, once the paste has been triggered.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        // Matched by its beginning, since the action's text may go on with a tab and the shortcut.
        // The match relies on Qt's own untranslated English captions.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
            return action->text().startsWith("&Paste");
        });
        // A failing QVERIFY returns from this helper only, not from the test that called it. A
        // caller must look at QTest::currentTestFailed() before it goes on.
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        break;
    }
    case Entry::MiddleClick:
        // A middle click pastes the primary selection, a buffer apart from the clipboard that not
        // every platform has. The test using this way asks supportsSelection() first.
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton);
        break;
    case Entry::Drop: {
        // The events only point to this object and do not own it. It may live on the stack because
        // sendEvent() delivers before it returns; posting the events instead would leave them with
        // a dangling pointer.
        QMimeData data;
        data.setText(text);
        const QPoint centre = edit->rect().center();
        // A drop follows a drag that has entered the widget, so the enter event is sent first, as
        // in a real drag.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    case Entry::InputMethod: {
        // A commit string with no preedit text before it arrives as finished input, without any
        // key press.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(edit, &event);
        break;
    }
    }
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace, and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Key)
Q_DECLARE_METATYPE(Entry)

void TestKeyboard::initTestCase()
{
    prepareProgramWindows();
}

void TestKeyboard::init()
{
    // Set anew for each data row, so an unexpected warning fails the row in which it appears.
    failOnUnexpectedWarnings();
}

void TestKeyboard::shouldPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Key>("key");

    const std::array<std::pair<const char *, Key>, 3> keys{{
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
    }};
    // Nine rows for each program that has a figure: three buttons by three keys.
    for (const QString &program : programs)
        if (!figure(program).isEmpty())
            for (const char *button : buttons)
                for (const auto &[name, key] : keys)
                    QTest::addRow("%s, %s, %s", qPrintable(program), button, name)
                        << program << button << key;
}

// Spies on all the buttons at once, gives one of them the focus and sends a single key. The
// focused button must then have been clicked exactly once and the others not at all, which also
// rules out a key handled twice.
void TestKeyboard::shouldPressTheFocusedButton()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(Key, key);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(figure(program));
    // The area is taken from the last graph, so without one Command4 would show 0. Drawing here,
    // before the picture below is taken, keeps this graph out of the later comparison of pictures.
    if (button == "Command4")
        window.graph();
    // Held by value, so that it keeps the old pixels when the key press draws a new graph.
    const QImage before = window.scene().image();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    // A QSignalSpy can be neither copied nor moved, hence the pointers. The spies are made after
    // the preparatory graph so that they count the key press alone, and in the order of buttons,
    // so that the index i below fits both.
    for (const char *name : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(window.button(name), &QPushButton::clicked));
    QPushButton *focused = window.button(qPrintable(button));
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        QCOMPARE(clicks[i]->count(), button == buttons[i] ? 1 : 0);
    // The press did what the button does.
    QCOMPARE(window.scene().image() != before, button == "Command1");
    // The space in front of the number belongs to the text the result box shows.
    if (button == "Command4")
        QCOMPARE(window.result(), program == "areaplot" ? " 9" : " 10.66667");
}

void TestKeyboard::shouldPressNothingWithEnterInATextBox_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Key>("key");

    // Every text box of each program's layout, the inputs and the result.
    for (const PlotProgram *description : plotPrograms())
        for (const ControlSpec &spec : description->layout) {
            // The layout lists controls of other kinds too, and only a text box can be looked up
            // with window.box().
            if (spec.kind != ControlSpec::TextBox)
                continue;
            const QString program = QString::fromLatin1(description->info.command);
            QTest::addRow("%s, %s, Enter", qPrintable(program), spec.name)
                << program << QString::fromLatin1(spec.name) << Key{Qt::Key_Return, Qt::NoModifier};
            QTest::addRow("%s, %s, keypad Enter", qPrintable(program), spec.name)
                << program << QString::fromLatin1(spec.name)
                << Key{Qt::Key_Enter, Qt::KeypadModifier};
        }
}

// Types a figure where the program has one, so that a button pressed by mistake leaves a trace: a
// graph would change the picture, and an area would fill the result box.
void TestKeyboard::shouldPressNothingWithEnterInATextBox()
{
    QFETCH(QString, program);
    QFETCH(QString, box);
    QFETCH(Key, key);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(figure(program));
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char *name : buttons)
        clicks.push_back(std::make_unique<QSignalSpy>(window.button(name), &QPushButton::clicked));
    // Taken after typing, so a difference later can come only from the key.
    const QImage before = window.scene().image();
    QLineEdit *edit = window.box(qPrintable(box));
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);

    QTest::keyClick(edit, key.key, key.modifiers);
    for (const auto &spy : clicks)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(window.scene().image(), before);
    // Even without a graph the area command writes " 0", so an empty box shows that the command
    // did not run.
    QCOMPARE(window.result(), "");
    QVERIFY(window.form()->isVisible());
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestKeyboard::shouldTakeAPasteWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QKeySequence>("paste");
    QTest::addColumn<QString>("result");

    // The pasted text reads as 1, the value a already has in the figure, so the expected results
    // are the areas of figure() unchanged.
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    const QKeySequence shiftInsert(Qt::SHIFT | Qt::Key_Insert);
    QTest::newRow("areaplot, a, Ctrl+V") << "areaplot"
                                         << "Text1" << ctrlV << " 9";
    QTest::newRow("areaplot, a, Shift+Insert") << "areaplot"
                                               << "Text1" << shiftInsert << " 9";
    QTest::newRow("crossplot, a, Ctrl+V") << "crossplot"
                                          << "Text1" << ctrlV << " 10.66667";
}

// Guards against QLineEdit's default maximum length of 32,767, at which a longer paste is silently
// cut. Cut there, this text would be nothing but zeros, and areaplot would show 0 where 9 is
// expected.
void TestKeyboard::shouldTakeAPasteWhole()
{
    QFETCH(QString, program);
    QFETCH(QString, box);
    QFETCH(QKeySequence, paste);
    QFETCH(QString, result);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(figure(program));
    // 39,991 characters that read as 1; their first 32,767 would read as 0.
    const QString one = QString(39990, '0') + "1";
    QLineEdit *edit = window.box(qPrintable(box));
    // Emptied first, so that the box ends up with the pasted text alone and can be compared with
    // it exactly.
    edit->clear();
    edit->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(one);
    QTest::keySequence(edit, paste);
    // The sizes come first so that a cut paste fails with two short numbers, not with a dump of
    // some 40,000 characters.
    QCOMPARE(edit->text().size(), one.size());
    QCOMPARE(edit->text(), one);

    MessageCatcher catcher;
    window.graph();
    window.area();
    QCOMPARE(catcher.texts, QStringList());
    QCOMPARE(window.result(), result);
}

void TestKeyboard::shouldReadAPastedTextWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");

    // The messages are given only up to the first digits of the quoted text and are matched as a
    // beginning.
    QTest::newRow("areaplot, x0, not a number") << "areaplot"
                                                << "Text4"
                                                << "В поле x0 не число: «1000";
    QTest::newRow("crossplot, m, not a number") << "crossplot"
                                                << "Text5"
                                                << "В поле m не число: «1000";
}

// The text is 40,001 characters long, under the limit for an edit, so the box takes it and the
// refusal comes from reading it. Had the final x been lost, the message would be about a number
// too large, not about something that is no number.
void TestKeyboard::shouldReadAPastedTextWhole()
{
    QFETCH(QString, program);
    QFETCH(QString, box);
    QFETCH(QString, message);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(figure(program));
    // A number that is too large in its first 40,000 characters, but not a number whole.
    const QString notANumber = "1" + QString(39999, '0') + "x";
    QLineEdit *edit = window.box(qPrintable(box));
    edit->clear();
    edit->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(notANumber);
    QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(edit->text().size(), notANumber.size());
    QCOMPARE(edit->text(), notANumber);

    // The figure is refused whole, so the area is still that of no graph.
    MessageCatcher catcher;
    window.graph();
    window.area();
    // One message for two commands: the graph is refused, while the area after it shows its 0
    // without complaint.
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts[0].startsWith(message), qPrintable(catcher.texts[0]));
    QCOMPARE(window.result(), " 0");
}

void TestKeyboard::shouldRefuseAnOverlongEdit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Six ways by six texts make 36 rows for each program with a figure.
    const std::array<std::pair<const char *, Entry>, 6> entries{{
        {"Ctrl+V", Entry::CtrlV},
        {"Shift+Insert", Entry::ShiftInsert},
        {"context menu", Entry::ContextMenu},
        {"middle click", Entry::MiddleClick},
        {"drop", Entry::Drop},
        {"input method", Entry::InputMethod},
    }};
    // The longest a box takes is 100,000 characters, a surrogate pair as one, and the box
    // already holds one.
    const QString tenMillionDigits = "1." + QString(9999997, '0');
    // With the one character in the box, this and the digits above come to 9,999,999 + 1 =
    // 10,000,000, the count named in the message.
    const QString tenMillionLetters(9999999, 'x');
    // 2 + 99,998 characters and the one in the box make 100,001. The next text is one shorter and
    // lands on 100,000 exactly.
    const QString overLimit = "1." + QString(99998, '0');
    const QString atLimit = "1." + QString(99997, '0');
    // 99,999 pairs are 199,998 UTF-16 units but count as 99,999 characters, so with the one in the
    // box they just fit. A limit counted by QString::size() would wrongly refuse them.
    const QString pairsAtLimit = QString::fromUtf8("\U0001D465").repeated(99999);
    const QString pairsOverLimit = pairsAtLimit + "1";
    const QString refused = "Текст в поле %1 не изменён: он стал бы слишком длинным "
                            "(знаков: %2, а допустимо не больше 100\u00a0000).";
    for (const QString &program : programs) {
        if (figure(program).isEmpty())
            continue;
        // Both boxes hold a single character in the figure, 0 for x0 and 4 for m, which the counts
        // above rely on.
        const QString box = program == "areaplot" ? "Text4" : "Text5";
        const QString quantity = program == "areaplot" ? "x0" : "m";
        for (const auto &[name, entry] : entries) {
            // An empty message marks a text the box must accept.
            const auto row = [&](const char *what, const QString &text, const QString &message) {
                QTest::addRow("%s, %s, %s", qPrintable(program), name, what)
                    << program << box << entry << text << message;
            };
            row("10^7 digits", tenMillionDigits, refused.arg(quantity, "10\u00a0000\u00a0000"));
            row("10^7 letters", tenMillionLetters, refused.arg(quantity, "10\u00a0000\u00a0000"));
            row("one over the limit", overLimit, refused.arg(quantity, "100\u00a0001"));
            row("at the limit", atLimit, QString());
            row("pairs over the limit", pairsOverLimit, refused.arg(quantity, "100\u00a0001"));
            row("pairs at the limit", pairsAtLimit, QString());
        }
    }
}

void TestKeyboard::shouldRefuseAnOverlongEdit()
{
    QFETCH(QString, program);
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);

    // Skipped before a window is made, since without a primary selection there is nothing for the
    // click to paste.
    if (entry == Entry::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste with a middle click");
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(figure(program));
    QLineEdit *edit = window.box(qPrintable(box));
    edit->setFocus(Qt::TabFocusReason);
    // Focus given by Tab selects the whole text, and an entry would then replace the one character
    // instead of adding to it. The text one over the limit would come to 100,000 and be accepted.
    edit->end(false);
    const QString before = edit->text();

    MessageCatcher catcher;
    enter(edit, entry, text);
    // A failure inside enter() ended only that helper, so the test has to stop itself here.
    if (QTest::currentTestFailed())
        return;
    if (message.isEmpty()) {
        // Both sizes are in UTF-16 units, so the sum holds for surrogate pairs as well. The place
        // of the new text is left open, because a click or a drop may choose it.
        QCOMPARE(edit->text().size(), before.size() + text.size());
        QVERIFY(edit->text().contains(text));
    } else {
        QCOMPARE(edit->text(), before);
    }
    // The warning comes once the edit is undone, and the window goes on answering.
    QCoreApplication::processEvents();
    edit->repaint();
    QCoreApplication::processEvents();
    // Comparing whole lists also catches a second warning for the same edit.
    QCOMPARE(catcher.texts, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(catcher.titles, QStringList{"Ошибка ввода"});
    // An accepted text has changed the figure, so the known area below applies only after a
    // refusal, when the box has its old value back.
    if (message.isEmpty())
        return;
    window.graph();
    window.area();
    QCOMPARE(window.result(), program == "areaplot" ? " 9" : " 10.66667");
}

void TestKeyboard::shouldRefuseAnOverlongKeyboardPasteUntaken_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("message");

    const QString refused = "Текст в поле a не изменён: он стал бы слишком длинным "
                            "(знаков: %1, а допустимо не больше 100\u00a0000).";
    // No program is left out here, because the test draws nothing and uses only the first box, a.
    for (const QString &program : programs) {
        QTest::addRow("%s, Ctrl+V", qPrintable(program))
            << program << Entry::CtrlV << QString() << refused.arg("10\u00a0000\u00a0003");
        QTest::addRow("%s, Shift+Insert", qPrintable(program))
            << program << Entry::ShiftInsert << QString() << refused.arg("10\u00a0000\u00a0003");
        // The selected text is replaced and so does not count: 10,000,000 pasted characters over a
        // selected 2.5 stay 10,000,000, while without a selection its three characters are added.
        QTest::addRow("%s, Ctrl+V over a selection", qPrintable(program))
            << program << Entry::CtrlV << "2.5" << refused.arg("10\u00a0000\u00a0000");
    }
}

void TestKeyboard::shouldRefuseAnOverlongKeyboardPasteUntaken()
{
    QFETCH(QString, program);
    QFETCH(Entry, entry);
    QFETCH(QString, selected);
    QFETCH(QString, message);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    QLineEdit *edit = window.box("Text1");
    edit->setFocus(Qt::TabFocusReason);
    edit->setText("2.5");
    // Comes after setFocus() and setText(), both of which change the selection. A length of 0
    // selects nothing and leaves 2.5 to be added to.
    edit->setSelection(0, int(selected.size()));
    // QLineEdit emits inputRejected when it turns input away itself, so a count of zero shows that
    // the paste was stopped before the box.
    QSignalSpy rejected(edit, &QLineEdit::inputRejected);

    // A paste from the keyboard that is too long by itself never reaches the box: the box
    // neither takes it nor has to undo it.
    MessageCatcher catcher;
    enter(edit, entry, QString(10000000, '7'));
    QCOMPARE(edit->text(), "2.5");
    QCoreApplication::processEvents();
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(catcher.texts, QStringList{message});
}

void TestKeyboard::shouldKeepALongTextTheProgramSets_data()
{
    addProgramRows();
}

// The limit applies to what a user enters, not to setText(), so the text must stay whole and raise
// no message.
void TestKeyboard::shouldKeepALongTextTheProgramSets()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    // One over the most a user may put into a box.
    const QString text(100001, '1');
    MessageCatcher catcher;
    window.box("Text1")->setText(text);
    // The warning about an edit may come only through the event loop, so pending events are run
    // before concluding that there is none.
    QCoreApplication::processEvents();
    QCOMPARE(window.box("Text1")->text(), text);
    QCOMPARE(catcher.texts, QStringList());
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
