// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work file without a window: its fixed first bytes, every reference row's inputs and
// the boxes' texts read back bit for bit, and every kind of file that cannot be opened
// refused with its reason and nothing of it taken.

#include "core/document/workfile.h"
#include "support/referencetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

// Round-trips work files of areaplot and crossplot through workfile::data and workfile::read, and
// checks the exact words of refusal for damaged or foreign input. Qt Test runs each private slot,
// first calling the slot of the same name ending in _data, where there is one, to fill its table,
// so such a pair must be renamed together. The helpers below build a format and a work and turn
// them into bytes; the tests read those bytes back or first spoil them by replacing text. Those
// replacements rely on the numbers in oneGraph() and on the writer's exact spacing. The tests
// share only constants, so they can run in any order.
class TestWorkFile : public QObject {
    Q_OBJECT

private slots:
    void shouldBeginWithTheProgramsFixedBytes_data();
    void shouldBeginWithTheProgramsFixedBytes();
    void shouldWriteTheDocumentedExample();
    void shouldReadBackEveryReferenceRowBitForBit_data();
    void shouldReadBackEveryReferenceRowBitForBit();
    void shouldReadBackTheBoxesAsTheyStand_data();
    void shouldReadBackTheBoxesAsTheyStand();
    void shouldReadAFileIndentedOtherwise();
    void shouldRefuse_data();
    void shouldRefuse();
    void shouldRefuseEveryCutOfAFile();
    void shouldRefuseMoreGraphsThanAFileHolds();
    void shouldRefuseFilesThatCannotBeRead_data();
    void shouldRefuseFilesThatCannotBeRead();
    void shouldRefuseAFileLargerThanAnyWorkUnread();
};

namespace {

// Must stay above areaplot: both are initialised at start-up in the order they are defined, and
// formatOf() copies this list into the format.
const QStringList programs{"areaplot", "crossplot"};

// The order of the quantities matters: the tests list boxes and graph values by position, so
// position 3 is x0 for areaplot and k for crossplot. Any name other than areaplot gets crossplot's
// quantities. The limit of 100,000 characters is met exactly by one row of the box test and passed
// by one character in a row of shouldRefuse_data().
workfile::Format formatOf(const QString &program)
{
    return {.program = program,
            .programs = programs,
            .quantities = program == "areaplot" ? QStringList{"a", "b", "c", "x0", "xn"}
                                                : QStringList{"a", "b", "c", "k", "m"},
            .longestBoxText = 100'000};
}

const workfile::Format areaplot = formatOf("areaplot");

// Pairs the values with the format's quantities by position. QList::value() gives 0 past the end,
// so a list that is too short leaves the remaining quantities at 0, and values beyond the last
// quantity are ignored.
KeptGraph graphOf(const workfile::Format &format, const QList<float> &values, bool shaded)
{
    KeptGraph graph{.inputs = {}, .shaded = shaded};
    for (qsizetype i = 0; i < format.quantities.size(); ++i)
        graph.inputs.set(format.quantities[i], values.value(i));
    return graph;
}

// The sound work that the refusal tests spoil. Its numbers appear literally in the patterns of
// withValueOfB() and shouldRefuse_data(), so a change here must be made there too.
workfile::Work oneGraph()
{
    return {.boxes = {"1", "0", "-4", "-2", "2"},
            .graphs = {graphOf(areaplot, {1, 0, -4, -2, 2}, true)}};
}

QByteArray written(const workfile::Work &work, const workfile::Format &format = areaplot)
{
    // A refusal to write ends the whole run through qFatal, since QVERIFY returns without a value
    // and so does not fit a function that returns bytes. Tests that expect the writer to refuse
    // must call workfile::data themselves.
    const workfile::Writing writing = workfile::data(format, work);
    if (!writing.refusal.isEmpty())
        qFatal("not written: %s", qPrintable(writing.refusal));
    return writing.data;
}

// A file of areaplot with the given text in place of its one graph's value of b.
QByteArray withValueOfB(const QByteArray &value)
{
    // The value is raw JSON, so the caller supplies any quotes: 0 gives the number "b": 0, while
    // "abc" with its quotes gives a string. The long pattern matches only the graph, which stands
    // on one line; in the boxes a line end follows each comma. If the pattern no longer matched,
    // the file would stay sound and the refusal rows using it would fail.
    QByteArray data = written(oneGraph());
    return data.replace(R"("b": "0", "c": "-4", "x0": "-2", "xn": "2", "shaded")",
                        R"("b": )" + value + R"(, "c": "-4", "x0": "-2", "xn": "2", "shaded")");
}

} // namespace

void TestWorkFile::shouldBeginWithTheProgramsFixedBytes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("first");
    // The bytes the system's file type knows the file by.
    QTest::newRow("areaplot") << "areaplot"
                              << QByteArray(
                                     "{\n    \"format\": \"areaplot\",\n    \"version\": 1,\n");
    QTest::newRow("crossplot") << "crossplot"
                               << QByteArray(
                                      "{\n    \"format\": \"crossplot\",\n    \"version\": 1,\n");
}

void TestWorkFile::shouldBeginWithTheProgramsFixedBytes()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, first);
    const workfile::Format format = formatOf(program);
    // Two very different works, one with no graphs and one with a quote to escape, a negative zero
    // and the smallest subnormal single (1e-45f rounds to it), show that the first bytes do not
    // depend on the content.
    for (const workfile::Work &work :
         {workfile::Work{.boxes = {"", "", "", "", ""}, .graphs = {}},
          workfile::Work{.boxes = {"\"", "", "", "", ""},
          .graphs = {graphOf(format, {-0.0f, 1e-45f, 1, 2, 3}, false)}}})
        QVERIFY(written(work, format).startsWith(first));
}

void TestWorkFile::shouldWriteTheDocumentedExample()
{
    // The example of docs/workfile.md, byte for byte.
    const workfile::Work work{.boxes = {"1", "0", "-4", "-2", "2,5"},
                              .graphs = {graphOf(areaplot, {1, 0, -4, -2, 2}, true),
                                         graphOf(areaplot, {-0.5f, 1, 3, -4, 0.1f}, false)}};
    // Boxes are kept as typed, so "2,5" retains its comma, while graph values are written as
    // numbers with a point and in their shortest form: 0.1f gives "0.1", not the longer decimal
    // expansion of the single. The last box and the first graph's xn differ on purpose, as the
    // boxes need not match any graph.
    QCOMPARE(written(work), QByteArray(R"({
    "format": "areaplot",
    "version": 1,
    "boxes": {
        "a": "1",
        "b": "0",
        "c": "-4",
        "x0": "-2",
        "xn": "2,5"
    },
    "graphs": [
        {"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2", "shaded": true},
        {"a": "-0.5", "b": "1", "c": "3", "x0": "-4", "xn": "0.1", "shaded": false}
    ]
}
)"));
    // Compares an optional with a work, so a refused file, which holds no work, fails here as
    // well.
    QCOMPARE(workfile::read(areaplot, written(work)).work, work);
}

void TestWorkFile::shouldReadBackEveryReferenceRowBitForBit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<float>>("values");
    for (const QStringList &row : Reference::rows("integral"))
        QTest::newRow(Reference::rowName(row).constData())
            << "areaplot" << Reference::singles(row[2]);
    for (const QStringList &row : Reference::rows("meeting"))
        QTest::newRow(Reference::rowName(row).constData())
            << "crossplot" << Reference::singles(row[2]);
    // The singles whose shortest text, read as a double and then narrowed, rounds twice to
    // another single; the extremes of the range; both zeros.
    QTest::newRow("double rounding")
        << "areaplot" << QList<float>{7.038531e-26f, -7.038531e-26f, 0, -0.0f, 1};
    // FLT_MIN is the smallest normal single and denorm_min() the smallest of all, so the row
    // covers both ends of the range and the subnormals, where digits are easily lost.
    QTest::newRow("extremes") << "crossplot"
                              << QList<float>{FLT_MAX, -FLT_MAX, FLT_MIN,
                                              std::numeric_limits<float>::denorm_min(),
                                              -std::numeric_limits<float>::denorm_min()};
}

void TestWorkFile::shouldReadBackEveryReferenceRowBitForBit()
{
    QFETCH(QString, program);
    QFETCH(QList<float>, values);
    const workfile::Format format = formatOf(program);
    const workfile::Work work{.boxes = {"", "", "", "", ""},
                              .graphs = {graphOf(format, values, false)}};
    const workfile::Reading reading = workfile::read(format, written(work, format));
    QVERIFY2(reading.work, qPrintable(reading.refusal));
    QCOMPARE(reading.work->graphs.size(), 1u);
    // The bits are compared as hex text because QCOMPARE on two floats accepts nearly equal
    // values, and a plain == does not tell -0 from 0. A row may hold no more values than the
    // format has quantities, since both are indexed by i.
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(Reference::hex(reading.work->graphs[0].inputs.value(format.quantities[i])),
                 Reference::hex(values[i]));
}

void TestWorkFile::shouldReadBackTheBoxesAsTheyStand_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << "abc";
    QTest::newRow("a decimal comma") << "1,5";
    QTest::newRow("quotes and backslashes") << R"("a\" \\ \u0041)";
    QTest::newRow("control characters") << QString("a\nb\tc\rd\x01\x1f\x7f");
    QTest::newRow("Cyrillic and a minus sign") << QString("два −3");
    QTest::newRow("a character beyond the BMP") << QString::fromUtf8("x\xf0\x9f\x99\x82y");
    // A lone surrogate has no UTF-8 form, and a plain conversion would put a replacement character
    // in its place; it survives only if the file holds it as an escape.
    QTest::newRow("half of a pair alone") << QString(QChar(0xd83d)) + "x";
    QTest::newRow("the longest text a box takes") << QString(100'000, QChar(0x1));
}

void TestWorkFile::shouldReadBackTheBoxesAsTheyStand()
{
    QFETCH(QString, text);
    workfile::Work work = oneGraph();
    // Only the box of x0 changes; comparing the whole list afterwards also shows that its
    // neighbours are left alone.
    work.boxes[3] = text;
    const workfile::Reading reading = workfile::read(areaplot, written(work));
    QVERIFY2(reading.work, qPrintable(reading.refusal));
    QCOMPARE(reading.work->boxes, work.boxes);
}

void TestWorkFile::shouldReadAFileIndentedOtherwise()
{
    // As another program rewrites it: keys in another order, one per line, tabs, CRLF, a
    // key of its own, and a value written with a plus sign, which a box takes too.
    const QByteArray data = "{\r\n\t\"graphs\": [\r\n\t\t{\r\n\t\t\t\"shaded\": false,\r\n"
                            "\t\t\t\"xn\": \"2\", \"x0\": \"-2\", \"c\": \"+4\", \"b\": \"0\", "
                            "\"a\": \"1\", \"colour\": \"red\"\r\n\t\t}\r\n\t],\r\n"
                            "\t\"boxes\": {\"xn\": \"\", \"x0\": \"\", \"c\": \"\", \"b\": \"\", "
                            "\"a\": \"7\"},\r\n\t\"version\": 1, \"format\": \"areaplot\"\r\n}";
    const workfile::Reading reading = workfile::read(areaplot, data);
    QVERIFY2(reading.work, qPrintable(reading.refusal));
    // The boxes come back in the order of the format's quantities, not in that of the file, where
    // xn stands first and a last.
    QCOMPARE(reading.work->boxes, (QStringList{"7", "", "", "", ""}));
    QCOMPARE(reading.work->graphs, std::vector{graphOf(areaplot, {1, 0, 4, -2, 2}, false)});
}

void TestWorkFile::shouldRefuse_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    const QByteArray good = written(oneGraph());
    // Works on a copy and replaces every occurrence, so a pattern must be narrow enough for its
    // row. One that ends in a comma and a line end hits only the boxes, one with a space after the
    // comma only the graph. A pattern that matches nothing leaves a good file, and the row then
    // fails because the file is read.
    const auto replaced = [&](const char *from, const char *to) {
        return QByteArray(good).replace(from, to);
    };

    QTest::newRow("empty") << QByteArray() << "файл пуст";
    QTest::newRow("blanks") << QByteArray(" \n\t") << "файл пуст";
    // The length of 16 is given because the bytes contain zeros, at the first of which a plain C
    // string would end.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << "это не файл работы программы areaplot";
    QTest::newRow("plain text") << QByteArray("1 0 -4 -2 2\n")
                                << "это не файл работы программы areaplot";
    QTest::newRow("JSON, not an object")
        << QByteArray("[1, 2]") << "это не файл работы программы areaplot";
    QTest::newRow("an object without a format")
        << QByteArray(R"({"version": 1})") << "это не файл работы программы areaplot";
    QTest::newRow("another format")
        << replaced(R"("areaplot")", R"("gnuplot")") << "это не файл работы программы areaplot";
    // crossplot is in the format's list of programs, so the refusal names the program to open the
    // file in; gnuplot in the row above is not, and its file is simply not a work file.
    QTest::newRow("the other program's")
        << written({.boxes = {"", "", "", "", ""}, .graphs = {}}, formatOf("crossplot"))
        << "это работа программы crossplot: откройте её в crossplot";
    QTest::newRow("a later version")
        << replaced(R"("version": 1)", R"("version": 2)")
        << "файл записан более новой версией программы: в нём формат версии 2, а эта версия "
           "читает форматы до версии 1";
    // The number is far beyond any integer type, so it must still count as a later version and not
    // as a damaged one. The expected text stops after the first digit, which leaves open how the
    // rest is printed.
    QTest::newRow("a much later version")
        << replaced(R"("version": 1)", R"("version": 1e300)")
        << "файл записан более новой версией программы: в нём формат версии 1";
    QTest::newRow("no version") << replaced(R"("version": 1,)", "")
                                << "файл повреждён: нет номера версии формата";
    QTest::newRow("the version as a string") << replaced(R"("version": 1)", R"("version": "1")")
                                             << "файл повреждён: нет номера версии формата";
    QTest::newRow("version 0") << replaced(R"("version": 1)", R"("version": 0)")
                               << "файл повреждён: нет номера версии формата";
    QTest::newRow("version 1.5") << replaced(R"("version": 1)", R"("version": 1.5)")
                                 << "файл повреждён: нет номера версии формата";
    // The pattern stands in both the boxes and the graph, and the reader stops at the first. The
    // byte's number follows the expected words and is not checked.
    QTest::newRow("broken in the middle")
        << replaced(R"("c": "-4",)", R"("c" "-4",)") << "файл повреждён: запись нарушена у байта";
    QTest::newRow("no boxes") << replaced(R"("boxes")", R"("fields")")
                              << "файл повреждён: нет текстов полей (\"boxes\")";
    QTest::newRow("a box missing") << replaced(R"("x0": "-2",)"
                                               "\n",
                                               "")
                                   << "файл повреждён: нет текста поля x0";
    QTest::newRow("a box's text as a number") << replaced(R"("a": "1",)"
                                                          "\n",
                                                          R"("a": 1,)"
                                                          "\n")
                                              << "файл повреждён: нет текста поля a";
    // One character over the limit of 100,000; the number in the message is grouped with a
    // no-break space.
    QTest::newRow("a box longer than a box takes")
        << replaced(R"("a": "1",)"
                    "\n",
                    (R"("a": ")" + QByteArray(100'001, '7') +
                     R"(",)"
                     "\n")
                        .constData())
        << "текст поля a длиннее 100\u00a0000 знаков: поле столько не вмещает";
    QTest::newRow("no graphs") << replaced(R"("graphs")", R"("graph")")
                               << "файл повреждён: нет списка графиков (\"graphs\")";
    // Puts a list before the good graph, so the bad entry is the first one; graphs are numbered
    // from 1 in the messages.
    QTest::newRow("a graph that is a list")
        << replaced(R"({"a": "1", "b")", R"(["a", "1"], {"a": "1", "b")")
        << "файл повреждён: график 1 записан не как набор значений";
    QTest::newRow("a value missing")
        << replaced(R"("b": "0", )", "") << "файл повреждён: у графика 1 нет значения b";
    // Each value as the graph command reads its box.
    QTest::newRow("a value as a JSON number")
        << withValueOfB("0") << "файл повреждён: у графика 1 нет значения b";
    QTest::newRow("an empty value")
        << withValueOfB(R"("")") << "файл повреждён: у графика 1 пустое значение b";
    QTest::newRow("a value that is not a number")
        << withValueOfB(R"("abc")") << "значение b графика 1 — не число: «abc»";
    QTest::newRow("infinity") << withValueOfB(R"("inf")")
                              << "значение b графика 1 — не число: «inf»";
    QTest::newRow("not a number") << withValueOfB(R"("nan")")
                                  << "значение b графика 1 — не число: «nan»";
    QTest::newRow("a decimal comma")
        << withValueOfB(R"("1,5")") << "значение b графика 1 — не число: «1,5»";
    // The largest single is about 3.40282347e38, and texts up to about 3.40282357e38 still round
    // to it. 3.4028236e38 lies just past that point, so it is the nearest eight-digit text that
    // has to be refused.
    QTest::newRow("beyond the single range")
        << withValueOfB(R"("3.4028236e38")")
        << "значение b графика 1 вне пределов допустимых чисел: «3.4028236e38» (по модулю "
           "число не больше 3.4028235e+38)";
    QTest::newRow("far beyond, negative")
        << withValueOfB(R"("-1e39")") << "значение b графика 1 вне пределов допустимых чисел";
    QTest::newRow("shading not said") << replaced(R"(, "shaded": true)", "")
                                      << "файл повреждён: у графика 1 не сказано, закрашена ли "
                                         "фигура (\"shaded\")";
    QTest::newRow("shading as a string") << replaced(R"("shaded": true)", R"("shaded": "true")")
                                         << "файл повреждён: у графика 1 не сказано";
}

void TestWorkFile::shouldRefuse()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    const workfile::Reading reading = workfile::read(areaplot, data);
    QVERIFY(!reading.work);
    // Only the beginning is compared, so a row may leave out the end of a message, such as a byte
    // position or the quoted value.
    QVERIFY2(reading.refusal.startsWith(reason), qPrintable(reading.refusal));
}

void TestWorkFile::shouldRefuseEveryCutOfAFile()
{
    // A file written in part, cut after any of its bytes but the closing brace and the line
    // end after it.
    const QByteArray data =
        written({.boxes = {"1", "", "x\"y", "-2\x01", "2"},
                 .graphs = {graphOf(areaplot, {1, 0, -4, -2, 2}, true),
                            graphOf(areaplot, {-0.5f, 7.038531e-26f, 3, -4, 0.1f}, false)}});
    // Starts at 1 because an empty file has a refusal of its own. The quote, the control
    // character, the exponent and the words true and false make some cuts fall inside an escape, a
    // number or a keyword. Even the single byte of the opening brace must be reported as a cut
    // file, not as a foreign one.
    for (qsizetype length = 1; length < data.size() - 2; ++length) {
        const workfile::Reading reading = workfile::read(areaplot, data.left(length));
        QVERIFY2(!reading.work, qPrintable(QString::number(length)));
        QVERIFY2(
            reading.refusal == "файл обрывается: он записан не до конца",
            qPrintable(QStringLiteral("cut after %1 bytes: %2").arg(length).arg(reading.refusal)));
    }
}

void TestWorkFile::shouldRefuseMoreGraphsThanAFileHolds()
{
    workfile::Work work{.boxes = {"", "", "", "", ""}, .graphs = {}};
    // Exactly the largest number of graphs, which must still be both written and read.
    work.graphs.assign(workfile::largestGraphCount, graphOf(areaplot, {1, 2, 3, 4, 5}, false));
    const QByteArray most = written(work);
    const workfile::Reading reading = workfile::read(areaplot, most);
    QVERIFY2(reading.work, qPrintable(reading.refusal));
    QCOMPARE(reading.work->graphs.size(), workfile::largestGraphCount);

    QByteArray more = most;
    // The extra graph is put in as text because workfile::data refuses to write so many, and the
    // reader's own limit could not be reached otherwise. The pattern is the bracket that closes
    // the list of graphs, the only one on a line of its own.
    more.replace("\n    ]", ",\n        {\"a\": \"1\", \"b\": \"2\", \"c\": \"3\", \"x0\": \"4\", "
                            "\"xn\": \"5\", \"shaded\": false}\n    ]");
    QCOMPARE(workfile::read(areaplot, more).refusal,
             "графиков в файле: 10\u00a0001, а файл работы хранит не больше 10\u00a0000");
    // Nor is such a file written.
    work.graphs.push_back(work.graphs.front());
    const workfile::Writing writing = workfile::data(areaplot, work);
    QVERIFY(writing.data.isEmpty());
    QCOMPARE(writing.refusal,
             "графиков на холсте: 10\u00a0001, а файл работы хранит не больше 10\u00a0000");
}

void TestWorkFile::shouldRefuseFilesThatCannotBeRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << "missing"
                                  << "такого файла нет";
    QTest::newRow("a link to no file") << "dangling link"
                                       << "такого файла нет";
    QTest::newRow("a folder") << "folder"
                              << "это папка, а не файл";
    QTest::newRow("no permission") << "unreadable"
                                   << "нет права читать этот файл";
}

void TestWorkFile::shouldRefuseFilesThatCannotBeRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // The kind "missing" matches no branch below, so nothing is created at this path. The name has
    // Cyrillic letters, so the path is not plain ASCII either.
    const QString path = dir.filePath("урок.areaplot");
    if (kind == "dangling link") {
#ifdef Q_OS_WIN
        QSKIP("a link on Windows is a shortcut file, which is a file");
#endif
        QVERIFY(QFile::link(dir.filePath("gone.areaplot"), path));
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("урок.areaplot"));
    } else if (kind == "unreadable") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is a good work, so the permission is the only reason left to refuse the
        // file.
        file.write(written(oneGraph()));
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        // Opening the file is tried first, because some users can read it whatever its permissions
        // say, and for them the refusal cannot be brought about.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("this user reads files without the permission (root, or Windows)");
    }
    const workfile::Reading reading = workfile::readFile(areaplot, path);
    QVERIFY(!reading.work);
    QCOMPARE(reading.refusal, reason);
}

void TestWorkFile::shouldRefuseAFileLargerThanAnyWorkUnread()
{
    // A file just larger than the largest: a sparse file of blanks after a good work, which
    // QJsonDocument would read; it is refused by its size.
    QTemporaryDir dir;
    const QString path = dir.filePath("big.areaplot");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(written(oneGraph()));
    // One byte over the limit, which depends on the format. The good work at the start stays as it
    // was, so the words expected below can come only from the size.
    QVERIFY(file.resize(workfile::largestFileSize(areaplot) + 1));
    file.close();
    QVERIFY(workfile::readFile(areaplot, path)
                .refusal.startsWith("файл больше самого большого файла работы ("));
    // At the largest size it is read.
    QVERIFY(QFile::resize(path, workfile::largestFileSize(areaplot)));
    // resize() fills the new part with zero bytes, which JSON does not allow after the object, so
    // they are overwritten with spaces up to the last byte. ReadWrite is needed, since opening
    // with WriteOnly alone would empty the file and lose the work at its start.
    QFile blanks(path);
    QVERIFY(blanks.open(QIODevice::ReadWrite));
    // Writing the same work again gives the same bytes, so its size is where the padding begins.
    QVERIFY(blanks.seek(written(oneGraph()).size()));
    blanks.write(QByteArray(workfile::largestFileSize(areaplot) - blanks.pos(), ' '));
    blanks.close();
    const workfile::Reading reading = workfile::readFile(areaplot, path);
    QVERIFY2(reading.work, qPrintable(reading.refusal));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWorkFile)
#include "tst_workfile.moc"
