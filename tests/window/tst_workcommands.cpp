// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work saved and opened again, as a user meets it: the canvas reopened pixel for pixel
// (shaded figures and graphs taken back included), the boxes as saved and the result box as
// at the start; the question before more than one graph is replaced; a file dropped on the
// window; and every file that cannot be opened refused with the window as it was.

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include "core/document/workfile.h"
#include "core/window/canvascommands.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Runs whole program windows through saving work, opening it again, refusing bad files and taking
// dropped ones, with data rows built for each program in the shared list. Most tests draw graphs
// in a ProgramWindow, act through the CanvasCommands found under its form, and take a Shown
// snapshot before and after, which compareShown matches field by field. Files live in a
// QTemporaryDir local to the test, so no test depends on what another has written. Message boxes
// are met in two ways: a MessageCatcher for warnings, and a timer started beforehand for the
// question, which holds up the call that raises it.
class TestWorkCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProgramWindows(); }
    // Qt Test calls init() before each data row, not once for the class, so the check is set up
    // afresh for every row.
    void init() { failOnUnexpectedWarnings(); }

    // Qt Test pairs a test with its rows by the _data suffix, so the two names must be changed
    // together.
    void shouldReopenTheCanvasPixelForPixel_data();
    void shouldReopenTheCanvasPixelForPixel();
    void shouldRefuseAndChangeNothing_data();
    void shouldRefuseAndChangeNothing();
    void shouldAskBeforeReplacingMoreThanOneGraph_data() { addProgramRows(); }
    void shouldAskBeforeReplacingMoreThanOneGraph();
    void shouldOpenAFileDroppedOnTheWindow_data() { addProgramRows(); }
    void shouldOpenAFileDroppedOnTheWindow();
    void shouldSaveUnderTheProgramsExtension_data();
    void shouldSaveUnderTheProgramsExtension();
    void shouldWarnWhyTheWorkWasNotSaved_data() { addProgramRows(); }
    void shouldWarnWhyTheWorkWasNotSaved();
};

namespace {

// The search by type goes through the form's whole tree of children. It gives null when there is
// no such object, and the callers use the result without a check, so the form must own one.
CanvasCommands *commandsOf(const ProgramWindow &window)
{
    return window.form()->findChild<CanvasCommands *>();
}

// The inputs of graphs whose area is shown, and of one whose area is not, for each program.
QStringList someGraph(const QString &program)
{
    return program == "areaplot" ? QStringList{"1", "0", "-1", "-2", "2"}
                                 : QStringList{"1", "0", "-4", "1", "2"};
}

QStringList otherGraph(const QString &program)
{
    return program == "areaplot" ? QStringList{"-0.5", "1", "3", "-4", "0.5"}
                                 : QStringList{"-1", "2", "3", "0", "1"};
}

QStringList thirdGraph(const QString &program)
{
    return program == "areaplot" ? QStringList{"0.2", "-1", "2", "-5", "5"}
                                 : QStringList{"0.5", "0", "-2", "1", "0"};
}

// What a window shows and holds: the drawn image in device pixels, the canvas on the
// screen, the boxes' texts, the result box, and how many graphs it keeps.
struct Shown {
    // Converted to one pixel format by shownBy(), because QImage's comparison also takes the
    // format into account.
    QImage image;
    QImage screen;
    QStringList boxes;
    QString result;
    // Zero is a valid state, reached when graphs are taken back down to nothing; the reopening
    // test then skips its last steps.
    std::size_t graphs = 0;
};

Shown shownBy(const ProgramWindow &window)
{
    QStringList boxes;
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        boxes << window.box(name)->text();
    return {.image = window.scene().image().convertToFormat(QImage::Format_RGB32),
            .screen = shown(window),
            .boxes = boxes,
            .result = window.result(),
            .graphs = window.picture()->document()->records().size()};
}

// The sizes are compared first, so that a mismatch reports both sizes instead of a bare "false". A
// failed check returns from this function alone: the row is marked as failed, but the calling test
// goes on.
void compareShown(const Shown &actual, const Shown &expected)
{
    QCOMPARE(actual.image.size(), expected.image.size());
    QVERIFY(actual.image == expected.image);
    QVERIFY(actual.screen == expected.screen);
    QCOMPARE(actual.boxes, expected.boxes);
    QCOMPARE(actual.result, expected.result);
    QCOMPARE(actual.graphs, expected.graphs);
}

// Replaces whatever the file held. Failure ends the whole program through qFatal, since the checks
// that follow would say nothing about a file that was not prepared. Empty data passes: zero bytes
// written equals a size of zero.
void writeBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

void TestWorkCommands::shouldReopenTheCanvasPixelForPixel_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("history");
    // Four histories for each program. They leave 1, 2, 2 and 0 graphs: the third draws three and
    // takes one back, the fourth draws two and takes both back.
    for (const QString &program : programs)
        for (const char *history : {"one graph", "shaded, then drawn over", "shaded, then undone",
                                    "undone down to nothing"})
            QTest::newRow(qPrintable(program + ", " + history)) << program << history;
}

void TestWorkCommands::shouldReopenTheCanvasPixelForPixel()
{
    QFETCH(QString, program);
    QFETCH(QString, history);
    QTemporaryDir dir;
    const QString path = dir.filePath("урок 1." + program);

    ProgramWindow saved(program);
    QVERIFY(saved.show(ProgramWindow::Exposed));
    // Set before the first area command, so that the command shades the figure as well as finding
    // its area.
    command(saved, "shadeFigure")->setChecked(true);
    saved.type(someGraph(program));
    saved.graph();
    if (history != "one graph") {
        saved.area(); // shades the first figure
        saved.type(otherGraph(program));
        saved.graph();
    }
    // The third graph is drawn, has its area command run and is then taken back, so neither it nor
    // its shading may turn up in the reopened window.
    if (history == "shaded, then undone") {
        saved.type(thirdGraph(program));
        saved.graph();
        saved.area();
        command(saved, "undoGraph")->trigger();
    }
    if (history == "undone down to nothing") {
        command(saved, "undoGraph")->trigger();
        command(saved, "undoGraph")->trigger();
    }
    // Typed and not drawn, in the user's own way.
    saved.box("Text5")->setText("1,5 и ещё");
    // Saved after the box was changed, so the file has to carry "1,5 и ещё" as plain text, though
    // it is no number.
    commandsOf(saved)->saveWorkAs(path);
    const Shown before = shownBy(saved);

    ProgramWindow opened(program);
    QVERIFY(opened.show(ProgramWindow::Exposed));
    commandsOf(opened)->openWorkFile(path);
    // Lets events already queued, repaints among them, be handled before the canvas is captured.
    QCoreApplication::processEvents();
    // A copy, because before.graphs is still needed below to decide whether there is a last graph
    // to work on.
    Shown expected = before;
    expected.result.clear(); // the result box as at the start
    compareShown(shownBy(opened), expected);
    QCOMPARE(opened.picture()->accessibleDescription(), saved.picture()->accessibleDescription());

    // The last graph is the last one drawn: the area command, and taking graphs back, work
    // on it at once, as in the window it was saved from.
    if (before.graphs == 0)
        return;
    saved.area();
    opened.area();
    QCOMPARE(opened.result(), saved.result());
    command(saved, "undoGraph")->trigger();
    command(opened, "undoGraph")->trigger();
    // The images are compared only after both windows have taken the last graph back. There is no
    // conversion here, so the pixel formats must match too.
    QVERIFY(opened.scene().image() == saved.scene().image());
}

// The kind is matched word for word in the test to choose how the file is spoiled; a kind without
// a branch there would leave the good file in place. The reason is just the start of the
// explanation, as more may follow it.
void TestWorkCommands::shouldRefuseAndChangeNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QString noFile = "такого файла нет";
    for (const QString &program : programs) {
        const QString other = program == "areaplot" ? "crossplot" : "areaplot";
        const auto row = [&](const char *kind, const QString &reason) {
            QTest::newRow(qPrintable(program + ", " + kind)) << program << kind << reason;
        };
        row("no such file", "такого файла нет");
        row("a folder", "это папка, а не файл");
        row("empty", "файл пуст");
        row("a picture", "это не файл работы программы " + program);
        row("the other program's", "это работа программы " + other + ": откройте её в " + other);
        row("a later version", "файл записан более новой версией программы");
        row("cut short", "файл обрывается: он записан не до конца");
        row("a value that is not a number", "значение b графика 2 — не число: «1e»");
        row("a value beyond the single range",
            "значение b графика 2 вне пределов допустимых чисел: «-4e38»");
        // The count is the one graph of the good file plus 10,000 copies. The thousands are set
        // off by no-break spaces, which an ordinary space would not match.
        row("more graphs than a file holds",
            "графиков в файле: 10\u00a0001, а файл работы хранит не больше 10\u00a0000");
        row("a figure shaded that shows no area",
            "у графика 2 закрашена фигура, площади которой программа не находит");
    }
}

void TestWorkCommands::shouldRefuseAndChangeNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("работа." + program);

    // A good file of two graphs, and the window's own work, which must stay.
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(someGraph(program));
    window.graph();
    // Saved while the window holds one graph. The rows that need a second graph in the file have
    // secondWithB make it from this one.
    commandsOf(window)->saveWorkAs(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    // A second graph, a result and a half-typed box give the window something of each kind that a
    // refused file could wrongly disturb.
    window.type(otherGraph(program));
    window.graph();
    window.area();
    window.box("Text1")->setText("набрано");
    const Shown before = shownBy(window);

    const QString other = program == "areaplot" ? "crossplot" : "areaplot";
    // The second graph of the good file, with its value of b replaced by text.
    const auto secondWithB = [&](const QByteArray &b) {
        QByteArray data = good;
        // Starting the search at "graphs" keeps an earlier object with the same indent from being
        // taken for the first graph. The graph ends at the first closing brace, so this relies on
        // its having no nested braces.
        const qsizetype graph = data.indexOf("\"graphs\"");
        const qsizetype line = data.indexOf("        {", graph);
        const QByteArray first = data.mid(line, data.indexOf('}', line) + 1 - line);
        QByteArray second = first;
        // Six is the length of the key with its colon, space and opening quote, so bAt is the
        // first character of the value. The replacement runs up to the closing quote: "1e" goes in
        // without touching the quotes.
        const qsizetype bAt = second.indexOf("\"b\": \"") + 6;
        second.replace(bAt, second.indexOf('"', bAt) - bAt, b);
        // QByteArray replaces each occurrence, which is right here because the good file holds
        // this graph once. The changed copy comes second, so the messages must speak of graph 2.
        return data.replace(first, first + ",\n" + second);
    };
    if (kind == "a folder") {
        // The file has to go first, as a folder cannot be made under a name already in use.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(dir.path()).mkdir("работа." + program));
    } else if (kind == "no such file") {
        QVERIFY(QFile::remove(path));
    } else if (kind == "empty") {
        writeBytes(path, {});
    } else if (kind == "a picture") {
        writeBytes(path, QByteArray("\x89PNG\r\n\x1a\n", 8));
    } else if (kind == "the other program's") {
        // The file keeps this program's extension and only its content names the other program, so
        // the refusal must come from reading it. The copy is needed because replace() edits in
        // place and good is const.
        writeBytes(path, QByteArray(good).replace("\"" + program.toUtf8() + "\"",
                                                  "\"" + other.toUtf8() + "\""));
    } else if (kind == "a later version") {
        writeBytes(path, QByteArray(good).replace("\"version\": 1", "\"version\": 2"));
    } else if (kind == "cut short") {
        writeBytes(path, good.left(good.size() - 12));
    } else if (kind == "a value that is not a number") {
        writeBytes(path, secondWithB("1e"));
    } else if (kind == "a value beyond the single range") {
        // The largest finite single is about 3.4e38, so -4e38 is a well-formed number that still
        // lies out of range.
        writeBytes(path, secondWithB("-4e38"));
    } else if (kind == "more graphs than a file holds") {
        QByteArray data = good;
        const qsizetype line = data.indexOf("        {");
        const QByteArray graph = data.mid(line, data.indexOf('}', line) + 1 - line);
        QByteArray graphs = graph;
        // Starts at 1 because graphs already holds one: 10,000 rounds make 10,001, one above the
        // limit.
        for (int i = 1; i <= 10'000; ++i)
            graphs += ",\n" + graph;
        writeBytes(path, data.replace(graph, graphs));
    } else if (kind == "a figure shaded that shows no area") {
        // A graph that shows no area: areaplot's bounds beyond the single range in the
        // integral, crossplot's line that never meets the parabola.
        const QByteArray none = program == "areaplot" ? "3e38" : "-100";
        QByteArray data = secondWithB("0");
        // The last match belongs to the second graph. Fifteen is the length of the key together
        // with "false", so the whole pair is exchanged.
        const qsizetype last = data.lastIndexOf("\"shaded\": false");
        data.replace(last, 15, "\"shaded\": true");
        const QByteArray key = program == "areaplot" ? "\"xn\": \"" : "\"m\": \"";
        // Looked up after the shading was changed, since "true" is one byte shorter than "false"
        // and moves what follows it.
        const qsizetype at = data.lastIndexOf(key) + key.size();
        data.replace(at, data.indexOf('"', at) - at, none);
        writeBytes(path, data);
    }

    // Must exist before the file is opened, so that it is there to meet the warning box.
    MessageCatcher catcher;
    commandsOf(window)->openWorkFile(path);
    QTRY_COMPARE(catcher.texts.size(), 1);
    // One title in the list also shows that the file was refused without the question about
    // replacing, which the window's two graphs would otherwise call for.
    QCOMPARE(catcher.titles, QStringList{"Работа не открыта"});
    const QString said = catcher.texts.first();
    const QString start =
        "Не удалось открыть работу из файла «" + QDir::toNativeSeparators(path) + "»: " + reason;
    QVERIFY2(said.startsWith(start), qPrintable(said));
    QVERIFY2(said.endsWith(". Построенные графики и поля остались как были."), qPrintable(said));
    QCOMPARE(catcher.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    compareShown(shownBy(window), before);
}

void TestWorkCommands::shouldAskBeforeReplacingMoreThanOneGraph()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    const QString path = dir.filePath("w." + program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(thirdGraph(program));
    window.graph();
    commandsOf(window)->saveWorkAs(path);
    const Shown one = shownBy(window);

    window.type(someGraph(program));
    window.graph();
    const Shown two = shownBy(window);
    QStringList asked;
    QString defaultAnswer;
    // «Нет», as Enter gives it: nothing changes.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked << box->windowTitle() + ": " + box->text();
        defaultAnswer = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    commandsOf(window)->openWorkFile(path);
    // The answers are checked outside the timer's function: if no box had come up, the list would
    // be empty and fail here.
    QCOMPARE(asked, QStringList{"Открыть работу: Графиков на холсте: 2. Заменить их графиками из "
                                "файла?"});
    QCOMPARE(defaultAnswer, "Нет");
    compareShown(shownBy(window), two);

    // «Да»: the file's one graph.
    QTimer::singleShot(50, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Found by its text rather than its place, since the order of buttons differs between
        // platforms. The click closes the box and lets openWorkFile return.
        for (QAbstractButton *button : box->buttons())
            if (button->text() == "Да")
                button->click();
    });
    commandsOf(window)->openWorkFile(path);
    compareShown(shownBy(window), one);

    // One graph on the canvas is replaced without a question.
    commandsOf(window)->openWorkFile(path);
    compareShown(shownBy(window), one);
}

void TestWorkCommands::shouldOpenAFileDroppedOnTheWindow()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    const QString path = dir.filePath("брошенный." + program);
    ProgramWindow saved(program);
    QVERIFY(saved.show(ProgramWindow::Exposed));
    saved.type(someGraph(program));
    saved.graph();
    commandsOf(saved)->saveWorkAs(path);

    // Dropped on the canvas, and on a text box, which would otherwise take the name as text.
    for (const char *target : {"Picture1", "Text2"}) {
        ProgramWindow window(program);
        QVERIFY(window.show(ProgramWindow::Exposed));
        QWidget *on = window.form()->findChild<QWidget *>(target);
        const QString before = window.box("Text2")->text();
        QMimeData data;
        // The drag carries the path both as a URL and as text, as otherwise a text box would have
        // nothing to insert and the check on Text2 would prove little.
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Sent straight to the widget, with no real drag. The enter event comes first, as in Qt a
        // widget gets the drop only after accepting the drag.
        QApplication::sendEvent(on, &enter);
        QVERIFY2(enter.isAccepted(), target);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &drop);
        QVERIFY(drop.isAccepted());
        // The box took nothing of the drag as text.
        QCOMPARE(window.box("Text2")->text(), before);
        // Waits, because the work may be opened after the drop event has returned. Text2 is
        // compared with the saved window's only once the graph is there.
        QTRY_COMPARE(window.picture()->document()->records().size(), 1u);
        QVERIFY(window.scene().image() == saved.scene().image());
        QCOMPARE(window.box("Text2")->text(), saved.box("Text2")->text());
    }
}

void TestWorkCommands::shouldSaveUnderTheProgramsExtension_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    for (const QString &program : programs) {
        const QString other = program == "areaplot" ? "crossplot" : "areaplot";
        const auto row = [&](const char *name, const QString &typed, const QString &saved) {
            QTest::newRow(qPrintable(program + ", " + name)) << program << typed << saved;
        };
        row("no extension", "урок", "урок." + program);
        // The ".5" must not pass for an extension: the name becomes "парабола a=1.5.areaplot" in
        // areaplot.
        row("a period in the name", "парабола a=1.5", "парабола a=1.5." + program);
        // The period already typed is used, so the name does not end up with two.
        row("ending in a period", "урок.", "урок." + program);
        row("the program's, in capitals", "урок." + program.toUpper(), "урок." + program.toUpper());
        // Kept, for the save to refuse rather than make "урок.png.areaplot".
        row("the other program's", "урок." + other, "урок." + other);
        row("a picture's", "урок.png", "урок.png");
    }
}

void TestWorkCommands::shouldSaveUnderTheProgramsExtension()
{
    QFETCH(QString, program);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    ProgramWindow window(program);
    // Only the name is worked out; nothing is written, so the window need not be shown.
    QCOMPARE(commandsOf(window)->savedWorkName(typed), saved);
}

void TestWorkCommands::shouldWarnWhyTheWorkWasNotSaved()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(someGraph(program));
    window.graph();

    // An old file stays whole when the save fails: here the name asks for a picture.
    const QString picture = dir.filePath("урок.png");
    // Known content under the refused name, so that the end of the test can tell an untouched file
    // from a rewritten one.
    writeBytes(picture, "old");
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {picture,
         "расширение «.png» — не расширение работы: работа сохраняется в файлы ." + program},
#ifndef Q_OS_WIN
        // In the words of the system's error; Windows' come through Qt.
        {dir.filePath("нет/урок." + program),
         "папки «" + QDir::toNativeSeparators(dir.filePath("нет")) + "» нет"},
#endif
    };
    for (const auto &[path, reason] : cases) {
        // A new catcher for each case keeps the expected count at one.
        MessageCatcher catcher;
        commandsOf(window)->saveWorkAs(path);
        QTRY_COMPARE(catcher.texts.size(), 1);
        QCOMPARE(catcher.titles, QStringList{"Работа не сохранена"});
        QCOMPARE(catcher.texts.first(), "Не удалось сохранить работу в файл «" +
                                            QDir::toNativeSeparators(path) + "»: " + reason +
                                            ". Построенные графики остались на месте.");
    }
    QFile old(picture);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), "old");
    // The folder lists the old file alone, so a failed save must not leave a partly written file
    // beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"урок.png"});
}

QTEST_MAIN(TestWorkCommands)
#include "tst_workcommands.moc"
