// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/commandline.h"
#include "core/startup/qtoptions.h"
#include "core/startup/startuptexts.h"

#include <QTest>

// Checks what a program decides from its arguments and environment before it opens a window: which
// language it speaks, whether it starts, or with which status and text it ends. Each table slot
// lists arguments and "NAME=value" entries, and the test slot of the same name without _data turns
// the entries into an environment and compares the result row by row. The real environment plays
// no part, so a row must state each variable it depends on. Further tables check the pieces by
// themselves: how unprintable text is shown, how Qt options are split from their values, and how
// the session tried is described.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void shouldChooseLanguage_data();
    void shouldChooseLanguage();
    void shouldOpenWindow_data();
    void shouldOpenWindow();
    void shouldEndEarly_data();
    void shouldEndEarly();
    void shouldListWhatItAccepts();
    void shouldShowWhatCannotBeSeen_data();
    void shouldShowWhatCannotBeSeen();
    void shouldSplitQtOptions_data();
    void shouldSplitQtOptions();
    void shouldNameTheSessionTried_data();
    void shouldNameTheSessionTried();
};

namespace {

// The English and Russian summaries differ, so the help texts expected below also prove which
// language was chosen. The short name is what starts each error message and the usage line.
const ProgramInfo areaplot = {"areaplot", "org.calculusplots.areaplot", "Площадь под параболой",
                              "Plot it.", "Построить."};

// An environment from "NAME=value" entries, and nothing else.
QProcessEnvironment environment(const QStringList &entries)
{
    // Starts empty, so nothing leaks in from the machine that runs the tests. Each entry is cut at
    // its first "=" only: "QT_QPA_PLATFORM=linuxfb:fb=/dev/null" gives the value
    // "linuxfb:fb=/dev/null", and "LC_ALL=" sets an empty value rather than leaving the name out.
    QProcessEnvironment result;
    for (const QString &entry : entries)
        result.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return result;
}

// With no locale variable set, messages are English and codes for unprintable characters use plain
// "<" and ">".
const QStringList x11 = {QStringLiteral("DISPLAY=:0")};
// The UTF-8 locale keeps the messages English but lets the codes use "⟨" and "⟩", so rows that
// expect those brackets need this list and not the one above.
const QStringList x11Utf8 = {QStringLiteral("DISPLAY=:0"), QStringLiteral("LANG=C.UTF-8")};

} // namespace

// The rows pin an order of precedence: LC_ALL, then LC_MESSAGES, then LANG name the locale, and
// LANGUAGE may then override its language. Whatever they say, Russian needs a UTF-8 codeset.
void TestCommandLine::shouldChooseLanguage_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("russian");

    QTest::newRow("nothing set") << QStringList() << false;
    QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"} << true;
    QTest::newRow("LANG Russian, codeset written utf8") << QStringList{"LANG=ru_RU.utf8"} << true;
    // Without UTF-8 the terminal could not show the Russian texts, which are UTF-8.
    QTest::newRow("LANG bare language") << QStringList{"LANG=ru"} << false;
    QTest::newRow("LANG Russian in KOI8-R") << QStringList{"LANG=ru_RU.KOI8-R"} << false;
    // LANGUAGE asks for Russian here, but it carries no codeset of its own; the one in LANG still
    // decides whether the texts can be shown.
    QTest::newRow("LANGUAGE Russian in a Latin-1 locale")
        << QStringList{"LANG=en_US.ISO-8859-1", "LANGUAGE=ru"} << false;
    QTest::newRow("LANG Russian of Ukraine") << QStringList{"LANG=ru_UA.UTF-8"} << true;
    QTest::newRow("LANG English") << QStringList{"LANG=en_GB.UTF-8"} << false;
    QTest::newRow("LANG C") << QStringList{"LANG=C.UTF-8"} << false;
    QTest::newRow("not a prefix match") << QStringList{"LANG=rup_RO"} << false;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ru_RU.UTF-8"} << true;
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LC_ALL=de_DE.UTF-8"} << false;
    QTest::newRow("LC_ALL Russian over English LANG")
        << QStringList{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"} << true;
    // An empty variable must fall through to the next one. Taken at its word, it would hide the
    // Russian LANG.
    QTest::newRow("empty LC_ALL is unset") << QStringList{"LC_ALL=", "LANG=ru_RU.UTF-8"} << true;
    QTest::newRow("numbers alone do not count")
        << QStringList{"LANG=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8"} << false;
    // The list is read from the left for the first language the program has: "de" is skipped, and
    // "ru" comes before "en". In the next row "en_GB" comes first and beats both the later "ru"
    // and the Russian LANG.
    QTest::newRow("LANGUAGE prefers Russian")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de:ru:en"} << true;
    QTest::newRow("LANGUAGE prefers English")
        << QStringList{"LANG=ru_RU.UTF-8", "LANGUAGE=en_GB:ru"} << false;
    // Neither entry is a language the program has, so the choice falls back to the locale, here
    // Russian.
    QTest::newRow("LANGUAGE without either")
        << QStringList{"LANG=ru_RU.UTF-8", "LANGUAGE=de:fr"} << true;
    QTest::newRow("LANGUAGE ignored in the C locale")
        << QStringList{"LANG=C", "LANGUAGE=ru"} << false;
}

void TestCommandLine::shouldChooseLanguage()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, russian);
    QCOMPARE(prefersRussian(environment(entries)), russian);
}

void TestCommandLine::shouldOpenWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("workFile");

    // The one argument is the work file the window opens; checking it is the window's.
    QTest::newRow("a work file") << QStringList{"урок 1.areaplot"} << x11 << "урок 1.areaplot";
    QTest::newRow("a file that does not exist") << QStringList{"graph.txt"} << x11 << "graph.txt";
    QTest::newRow("a work file among Qt's options")
        << QStringList{"-style", "fusion", "w.areaplot", "-reverse"} << x11 << "w.areaplot";
    QTest::newRow("a work file whose name looks like an option, after --")
        << QStringList{"--", "--help"} << x11 << "--help";
    QTest::newRow("no argument, X11") << QStringList() << x11 << QString();
    QTest::newRow("no argument, Wayland")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=w-0"} << QString();
    QTest::newRow("offscreen, no display")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=offscreen"} << QString();
    QTest::newRow("offscreen with plugin options")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=offscreen:fontconfig"} << QString();
    QTest::newRow("a list with a platform that needs no display")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=xcb;minimal"} << QString();
    QTest::newRow("-platform on the command line")
        << QStringList{"-platform", "offscreen"} << QStringList() << QString();
    QTest::newRow("--platform=") << QStringList{"--platform=vnc"} << QStringList() << QString();
    QTest::newRow("-display on the command line")
        << QStringList{"-display", ":1"} << QStringList() << QString();
    // An option that takes a value takes the next argument, whatever it is.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-style", "--help"} << x11 << QString();
    QTest::newRow("Qt's style options")
        << QStringList{"-style", "fusion", "-reverse", "-stylesheet=a.qss"} << x11 << QString();
    QTest::newRow("Qt's window options")
        << QStringList{"-qwindowgeometry", "900x700+0+0", "-qwindowtitle", "T"} << x11 << QString();
    // Qt itself says whether it has a plugin it does not know here.
    QTest::newRow("a platform Qt may not have, no display")
        << QStringList{"-platform", "bogus"} << QStringList() << QString();
    QTest::newRow("a framebuffer platform, no display")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/dev/null"} << QString();
    QTest::newRow("an empty -platform, no display")
        << QStringList{"-platform", ""} << QStringList() << QString();
    // xcb reads DISPLAY when -display is empty.
    QTest::newRow("an empty -display with DISPLAY set")
        << QStringList{"-display", ""} << x11 << QString();
#ifdef Q_OS_WIN
    // Windows has no display server to miss.
    QTest::newRow("Windows, no display") << QStringList() << QStringList() << QString();
    QTest::newRow("Windows, no display, in Russian")
        << QStringList() << QStringList{"LANG=ru_RU.UTF-8"} << QString();
#endif
}

void TestCommandLine::shouldOpenWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(QString, workFile);
    const StartRequest start = checkStart(areaplot, arguments, environment(entries));
    QVERIFY2(!start.early, qPrintable(start.early ? start.early->standardError : QString()));
    QCOMPARE(start.workFile, workFile);
}

void TestCommandLine::shouldEndEarly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString help = QStringLiteral("Usage: areaplot [options] [FILE]\nPlot it.\nThe program "
                                        "opens its window, with the work saved in FILE "
                                        "(NAME.areaplot) if one is given.\n");
    const QString russianHelp = QStringLiteral("Использование: areaplot [параметры] [ФАЙЛ]\n"
                                               "Построить.\nПрограмма открывает своё окно, а "
                                               "если задан ФАЙЛ (ИМЯ.areaplot), то и "
                                               "сохранённую в нём работу.\n");
    const QString version = QStringLiteral("areaplot 1.0\n");
    const QStringList russian = {"LANG=ru_RU.UTF-8"};
    const QStringList noDisplay = {"LANG=C.UTF-8", "QT_QPA_PLATFORM=xcb"};

    QTest::newRow("--help") << QStringList{"--help"} << x11 << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << x11 << 0 << help << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << x11 << 0 << help << QString();
    QTest::newRow("--help without a display")
        << QStringList{"--help"} << QStringList() << 0 << help << QString();
    QTest::newRow("--help in Russian")
        << QStringList{"--help"} << russian << 0 << russianHelp << QString();
    QTest::newRow("help wins over the platform")
        << QStringList{"-platform", "xcb", "--help"} << QStringList() << 0 << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0 << version
                               << QString();
    QTest::newRow("-v in Russian") << QStringList{"-v"} << russian << 0 << version << QString();

    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--bogus' (see areaplot --help)\n");
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '-x' (see areaplot --help)\n");
    QTest::newRow("unknown option with a value")
        << QStringList{"--size=3"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--size' (see areaplot --help)\n");
    QTest::newRow("unknown option before --help")
        << QStringList{"--bogus", "--help"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--bogus' (see areaplot --help)\n");
    QTest::newRow("unknown option without a display")
        << QStringList{"--bogus"} << QStringList() << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--bogus' (see areaplot --help)\n");
    QTest::newRow("unknown option in Russian")
        << QStringList{"--bogus"} << russian << 2 << QString()
        << QStringLiteral("areaplot: неизвестный параметр «--bogus» (справка: areaplot --help)\n");
    QTest::newRow("a second argument")
        << QStringList{"w.areaplot", "graph.txt"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unexpected argument 'graph.txt' (see areaplot --help)\n");
    QTest::newRow("a second argument after --")
        << QStringList{"--", "w.areaplot", "--help"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unexpected argument '--help' (see areaplot --help)\n");
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-platform' needs a value (see areaplot --help)\n");
    QTest::newRow("value given to --help")
        << QStringList{"--help=all"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '--help' takes no value (see areaplot --help)\n");
    QTest::newRow("the last of several options without its value")
        << QStringList{"-style", "fusion", "--display"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '--display' needs a value (see areaplot --help)\n");
    QTest::newRow("value given to a Qt flag")
        << QStringList{"-platform", "xcb", "-reverse=1"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-reverse' takes no value (see areaplot --help)\n");
    QTest::newRow("value given to -v")
        << QStringList{"-v=2"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-v' takes no value (see areaplot --help)\n");
    // Of several misused options, the one the parser met last is named.
    QTest::newRow("a flag given a value, then a Qt option without its value")
        << QStringList{"-h=1", "-platform"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-platform' needs a value (see areaplot --help)\n");
    QTest::newRow("two Qt flags given values")
        << QStringList{"-reverse=2", "-sync=1"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-sync' takes no value (see areaplot --help)\n");
    QTest::newRow("a misused option before --, a misused-looking argument after")
        << QStringList{"-h=1", "--", "-v=1"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-h' takes no value (see areaplot --help)\n");
    QTest::newRow("a misused-looking value of a Qt option")
        << QStringList{"-platform", "-h=1", "-reverse=1"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-reverse' takes no value (see areaplot --help)\n");
    QTest::newRow("a misused option, then a misused-looking value of a Qt option")
        << QStringList{"-reverse=1", "-platform", "-h=1"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: option '-reverse' takes no value (see areaplot --help)\n");
    QTest::newRow("unknown option after a misused one")
        << QStringList{"-h=1", "--bogus"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--bogus' (see areaplot --help)\n");
    QTest::newRow("unknown option after an argument that ends like it")
        << QStringList{"xbogus", "-bogus"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '-bogus' (see areaplot --help)\n");
    QTest::newRow("option without its value, in Russian")
        << QStringList{"-platform"} << russian << 2 << QString()
        << QStringLiteral("areaplot: параметру «-platform» нужно значение "
                          "(справка: areaplot --help)\n");

#ifndef Q_OS_WIN
    // Only where windows need a display server.
    const QString noSession =
        QStringLiteral("areaplot: cannot open the window: there is no graphical session "
                       "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    QTest::newRow("no display") << QStringList() << QStringList() << 1 << QString() << noSession;
    QTest::newRow("empty DISPLAY") << QStringList() << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="}
                                   << 1 << QString() << noSession;
    QTest::newRow("xcb without a display")
        << QStringList() << noDisplay << 1 << QString() << noSession;
    QTest::newRow("-platform xcb over offscreen")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 1
        << QString() << noSession;
    QTest::newRow("wayland without a display")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland"} << 1 << QString() << noSession;
    QTest::newRow("an empty -display without DISPLAY")
        << QStringList{"-display", ""} << QStringList() << 1 << QString() << noSession;
    QTest::newRow("a list of platforms that all need a display")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb"} << 1 << QString()
        << noSession;
#endif

    // What the user typed is quoted in one line, with what cannot be seen as codes.
    QTest::newRow("an option with a line feed")
        << QStringList{"--a\nb"} << x11Utf8 << 2 << QString()
        << QStringLiteral("areaplot: unknown option '--a⟨U+000A⟩b' (see areaplot --help)\n");
    QTest::newRow("an argument with a carriage return and an escape sequence")
        << QStringList{"w.areaplot", "ok\rno\x1b[2J"} << x11Utf8 << 2 << QString()
        << QStringLiteral(
               "areaplot: unexpected argument 'ok⟨U+000D⟩no⟨U+001B⟩[2J' (see areaplot --help)\n");
    QTest::newRow("an option with a tab, in Russian")
        << QStringList{"--a\tb"} << russian << 2 << QString()
        << QStringLiteral("areaplot: неизвестный параметр «--a⟨U+0009⟩b» "
                          "(справка: areaplot --help)\n");
    // In KOI8-R the bytes 0xF0 0xD2 are «Пр»: they go back as they came.
    QTest::newRow("bytes under a KOI8-R locale")
        << QStringList{"w.areaplot", QString::fromLatin1("\xf0\xd2\x1b")}
        << QStringList{"DISPLAY=:0", "LANG=ru_RU.KOI8-R"} << 2 << QString()
        << QString::fromLatin1(
               "areaplot: unexpected argument '\xf0\xd2<U+001B>' (see areaplot --help)\n");
    QTest::newRow("a value without its option, in the C locale")
        << QStringList{"-style", "fusion", "w.areaplot", "a\nb"} << x11 << 2 << QString()
        << QStringLiteral("areaplot: unexpected argument 'a<U+000A>b' (see areaplot --help)\n");

#ifndef Q_OS_WIN
    QTest::newRow("no display in Russian")
        << QStringList() << russian << 1 << QString()
        << QStringLiteral("areaplot: не удаётся открыть окно: нет графического сеанса "
                          "(не заданы ни DISPLAY, ни WAYLAND_DISPLAY)\n");
#endif
}

void TestCommandLine::shouldEndEarly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const std::optional<EarlyExit> early =
        checkStart(areaplot, arguments, environment(entries)).early;
    QVERIFY(early);
    QCOMPARE(early->status, status);
    QCOMPARE(early->standardError, error);
    // The help's first lines are the usage and the summary; the rest is checked below.
    QCOMPARE(early->standardOutput.left(output.size()), output);
    QCOMPARE(early->standardOutput.isEmpty(), output.isEmpty());
}

void TestCommandLine::shouldListWhatItAccepts()
{
    for (const QStringList &entries : {x11, QStringList{"LANG=ru_RU.UTF-8"}}) {
        const std::optional<EarlyExit> early =
            checkStart(areaplot, {QStringLiteral("--help")}, environment(entries)).early;
        QVERIFY(early);
        const QString &help = early->standardOutput;
        for (const char *word :
             {"-h, --help", "-v, --version", "-platform", "-style", "man areaplot"})
            QVERIFY2(help.contains(QLatin1String(word)), word);
        // Qt's own options pass on unlisted, as Qt's help leaves them out too.
        QVERIFY(!help.contains(QLatin1String("-qwindowgeometry")));
        QVERIFY(!help.contains(QLatin1String("-widgetcount")));
    }
}

// With unicode true, the text is judged by whole characters and codes stand in "⟨⟩". With false,
// each character stands for one byte in an unknown codeset, and codes stand in "<>".
void TestCommandLine::shouldShowWhatCannotBeSeen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("-platform") << true << QStringLiteral("-platform");
    QTest::newRow("Cyrillic") << QStringLiteral("Пр") << true << QStringLiteral("Пр");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << true << QStringLiteral("a⟨U+000A⟩b");
    QTest::newRow("delete") << QStringLiteral("\x7f") << true << QStringLiteral("⟨U+007F⟩");
    QTest::newRow("C1 control CSI")
        << QStringLiteral("\u009b") << true << QStringLiteral("⟨U+009B⟩");
    QTest::newRow("zero-width space")
        << QStringLiteral("a\u200bb") << true << QStringLiteral("a⟨U+200B⟩b");
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202e") << true << QStringLiteral("⟨U+202E⟩");
    QTest::newRow("line separator")
        << QStringLiteral("\u2028") << true << QStringLiteral("⟨U+2028⟩");
    // Decoding has already replaced the bad byte with U+FFFD, so the code shows that character and
    // not the byte 0xFF.
    QTest::newRow("a byte that was not UTF-8")
        << QString::fromUtf8("\xff") << true << QStringLiteral("⟨U+FFFD⟩");
    // Stored as two UTF-16 units. Read one at a time, they would be lone surrogates instead of a
    // single printable character.
    QTest::newRow("a character beyond the BMP")
        << QStringLiteral("\U0001F600") << true << QStringLiteral("\U0001F600");
    // The two units must be joined before the character is judged and its number written, here
    // with five digits instead of four.
    QTest::newRow("a format character beyond the BMP")
        << QStringLiteral("\U000E0001") << true << QStringLiteral("⟨U+E0001⟩");
    QTest::newRow("no-break space")
        << QStringLiteral("1\u00a02") << true << QStringLiteral("1⟨U+00A0⟩2");
    QTest::newRow("ideographic space")
        << QStringLiteral("\u3000x") << true << QStringLiteral("⟨U+3000⟩x");
    // Unicode classes this one as a letter and the Braille pattern below as a symbol, so a test
    // for spaces and control characters alone would let both through as blanks.
    QTest::newRow("Hangul filler")
        << QStringLiteral("\u3164") << true << QStringLiteral("⟨U+3164⟩");
    QTest::newRow("empty Braille pattern")
        << QStringLiteral("-\u2800") << true << QStringLiteral("-⟨U+2800⟩");
    // It follows a visible "1", yet gets a code, unlike the accent on "e" further down: it draws
    // nothing itself and only changes how the "1" may look.
    QTest::newRow("variation selector")
        << QStringLiteral("1\ufe0f") << true << QStringLiteral("1⟨U+FE0F⟩");
    // With no letter before it, the mark would attach to whatever the message prints there, such
    // as the opening quote.
    QTest::newRow("combining mark at the start")
        << QStringLiteral("\u0301x") << true << QStringLiteral("⟨U+0301⟩x");
    // The mark has lost its base, since the character before it became a code. Left as it is, it
    // would land on the closing bracket.
    QTest::newRow("combining mark after a code")
        << QStringLiteral("\u200b\u0301") << true << QStringLiteral("⟨U+200B⟩⟨U+0301⟩");
    // The bytes 0xCC 0x81 are valid UTF-8 for U+0301, so only 0xFF is replaced, and the mark after
    // it must become a code too.
    QTest::newRow("combining mark after a byte that was not UTF-8")
        << QString::fromUtf8("\xff\xcc\x81") << true << QStringLiteral("⟨U+FFFD⟩⟨U+0301⟩");
    QTest::newRow("combining mark on a letter stays")
        << QStringLiteral("e\u0301") << true << QStringLiteral("e\u0301");
    QTest::newRow("bytes: escape") << QStringLiteral("\x1b") << false << QStringLiteral("<U+001B>");
    // As a byte, 0xA0 may be a visible character in the user's codeset, so it stays, although the
    // same number as a Unicode character gets a code above.
    QTest::newRow("bytes: a no-break space stays")
        << QString::fromLatin1("1\xa0") << false << QString::fromLatin1("1\xa0");
    QTest::newRow("bytes from 0x80 up stay")
        << QString::fromLatin1("\x9b\xf0") << false << QString::fromLatin1("\x9b\xf0");
}

void TestCommandLine::shouldShowWhatCannotBeSeen()
{
    QFETCH(QString, text);
    QFETCH(bool, unicode);
    QFETCH(QString, shown);
    QCOMPARE(visibleText(text, unicode), shown);
}

// An option of Qt that takes a value is turned from one argument, "-name=value", into two.
// Everything else must come back unchanged and in the same order.
void TestCommandLine::shouldSplitQtOptions_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArrayList>("split");

    QTest::newRow("nothing") << QByteArrayList() << QByteArrayList();
    QTest::newRow("-platform=") << QByteArrayList{"-platform=offscreen"}
                                << QByteArrayList{"-platform", "offscreen"};
    QTest::newRow("--display=") << QByteArrayList{"--display=:1"}
                                << QByteArrayList{"--display", ":1"};
    // Only the first "=" separates; later ones belong to the value.
    QTest::newRow("a value with =")
        << QByteArrayList{"-stylesheet=a=b.qss"} << QByteArrayList{"-stylesheet", "a=b.qss"};
    // The empty value must remain as an argument of its own, or the option would take the next
    // argument as its value.
    QTest::newRow("an empty value")
        << QByteArrayList{"-platform="} << QByteArrayList{"-platform", ""};
    QTest::newRow("already two") << QByteArrayList{"-platform", "xcb"}
                                 << QByteArrayList{"-platform", "xcb"};
    // A flag takes no value, so there is nothing to split off. Cutting it would turn "1" into a
    // stray argument and lose the message about -reverse.
    QTest::newRow("a flag keeps its =, for the error")
        << QByteArrayList{"-reverse=1"} << QByteArrayList{"-reverse=1"};
    QTest::newRow("own option") << QByteArrayList{"--help=all"} << QByteArrayList{"--help=all"};
    QTest::newRow("unknown option") << QByteArrayList{"--size=3"} << QByteArrayList{"--size=3"};
    QTest::newRow("not an option")
        << QByteArrayList{"platform=xcb"} << QByteArrayList{"platform=xcb"};
    // The "--" works as a border: the option before it is split, while the same form after it is
    // an ordinary argument and stays whole.
    QTest::newRow("after --") << QByteArrayList{"-style=fusion", "--", "-platform=xcb"}
                              << QByteArrayList{"-style", "fusion", "--", "-platform=xcb"};
}

void TestCommandLine::shouldSplitQtOptions()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArrayList, split);
    QCOMPARE(splitQtOptions(arguments), split);
}

void TestCommandLine::shouldNameTheSessionTried_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("session");

    QTest::newRow("DISPLAY") << QStringList() << QStringList{"DISPLAY=:5"}
                             << QStringLiteral("DISPLAY=:5");
    // The command line wins and is named as the source, so the user can see which setting to
    // change.
    QTest::newRow("-display over DISPLAY")
        << QStringList{"-display", ":158"} << QStringList{"DISPLAY=:5"}
        << QStringLiteral("-display :158");
    // Typed with two dashes but shown with one, whereas the messages about wrong options keep the
    // spelling that was typed.
    QTest::newRow("-display without DISPLAY")
        << QStringList{"--display", ":999"} << QStringList() << QStringLiteral("-display :999");
    QTest::newRow("the last -display") << QStringList{"-display", ":1", "-display", ":2"}
                                       << QStringList() << QStringLiteral("-display :2");
    QTest::newRow("an empty -display leaves DISPLAY")
        << QStringList{"-display", ""} << QStringList{"DISPLAY=:5"} << QStringLiteral("DISPLAY=:5");
    // The order is fixed: Wayland, then DISPLAY, then the platform. QT_QPA_PLATFORM is not
    // mentioned because -platform overrides it.
    QTest::newRow("all three, in order")
        << QStringList{"-platform", "wayland;xcb"}
        << QStringList{"DISPLAY=:5", "WAYLAND_DISPLAY=w", "QT_QPA_PLATFORM=xcb"}
        << QStringLiteral("WAYLAND_DISPLAY=w, DISPLAY=:5, -platform wayland;xcb");
    // The quotes make an empty value visible; without them the text would end after the option's
    // name.
    QTest::newRow("an empty -platform")
        << QStringList{"-platform", ""} << QStringList() << QStringLiteral("-platform ''");
    // Values get the same treatment as quoted arguments, and the UTF-8 locale in this row is what
    // selects the "⟨⟩" brackets.
    QTest::newRow("a display with a line feed")
        << QStringList{"-display", ":1\n"} << QStringList{"LANG=C.UTF-8"}
        << QStringLiteral("-display :1⟨U+000A⟩");
}

void TestCommandLine::shouldNameTheSessionTried()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(QString, session);
    QCOMPARE(describeSession(arguments, environment(entries)), session);
}

// Runs with a core application only, so the tests themselves need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
