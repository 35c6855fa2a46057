// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startupguard.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// What Qt says while the platform opens is held back and said afterwards, as it was said.
class TestStartUpGuard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test, and for a test with a table around
    // each row, so the caught messages start empty.
    void init();
    void cleanup();
    void shouldHoldMessagesUntilItEnds();
    void shouldPassHeldMessagesOnWhenDestroyed();
    void shouldHoldWhatIsWrittenToStandardError();
    void shouldDropWhatWasHeldWithoutScreen();
    void shouldSayWhyThePlatformFailed_data();
    void shouldSayWhyThePlatformFailed();
    void shouldNameAPluginThatGaveUp_data();
    void shouldNameAPluginThatGaveUp();
    void shouldPassOnWhatWasHeldOnceTheWindowCanOpen();
};

namespace {

// A category other than "default" shows whether a held message keeps its category when it is
// passed on.
Q_LOGGING_CATEGORY(sample, "calculusplots.sample")

const ProgramInfo program{.command = "areaplot"};

// The messages that reach the handler in place before the guard, as type, category, text.
QStringList caught;

void catchMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The type is written as its number, so a warning "first" without a category of its own
    // becomes "1 default first". Category and text go into one arg call, so a percent sign in the
    // category cannot be taken for a place marker.
    caught << QStringLiteral("%1 %2 %3").arg(int(type)).arg(context.category, text);
}

QtMessageHandler testHandler = nullptr;

} // namespace

void TestStartUpGuard::init()
{
    caught.clear();
    // This must happen before a test creates its guard: held messages are expected to go to the
    // handler that the guard found in place. Qt Test's own handler is kept for cleanup.
    testHandler = qInstallMessageHandler(catchMessage);
}

void TestStartUpGuard::cleanup()
{
    // Runs after a failed test too, so Qt Test gets its handler back and can report later
    // messages.
    qInstallMessageHandler(testHandler);
}

void TestStartUpGuard::shouldHoldMessagesUntilItEnds()
{
    // From here until end() messages must stay with the guard, which the empty list below
    // confirms.
    StartUpGuard guard(program);
    qWarning("first");
    qCWarning(sample, "second");
    qCritical("third");
    QCOMPARE(caught, QStringList());

    guard.end();
    // Order, type and category have to be those of the original calls, not those of the moment of
    // release.
    const QStringList held = {
        QStringLiteral("%1 default first").arg(int(QtWarningMsg)),
        QStringLiteral("%1 calculusplots.sample second").arg(int(QtWarningMsg)),
        QStringLiteral("%1 default third").arg(int(QtCriticalMsg))};
    QCOMPARE(caught, held);

    // Afterwards messages pass at once, and ending again says nothing twice.
    qWarning("fourth");
    // A second end() must be harmless, because the destructor also ends the guard, as the next
    // test shows.
    guard.end();
    QCOMPARE(caught,
             held + QStringList{QStringLiteral("%1 default fourth").arg(int(QtWarningMsg))});
}

void TestStartUpGuard::shouldPassHeldMessagesOnWhenDestroyed()
{
    {
        // The inner block destroys the guard without a call to end(), as an early return would;
        // what was held must not be lost.
        StartUpGuard guard(program);
        qWarning("held");
        QCOMPARE(caught, QStringList());
    }
    QCOMPARE(caught, QStringList{QStringLiteral("%1 default held").arg(int(QtWarningMsg))});
    qWarning("after");
    // The count of two shows both that the later message passed at once and that the held one was
    // not repeated.
    QCOMPARE(caught.size(), 2);
}

namespace {

// The standard error goes to a file of the test's own while it lives.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        QVERIFY(m_file.open());
        // Text still in the stdio buffer belongs to the old target, so it is flushed before the
        // descriptor is changed.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        // Redirecting the descriptor and not the stderr stream also catches libraries that write
        // to descriptor 2 directly. The first target stays open as m_saved.
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        // The last buffered text must reach the file before the real standard error returns; the
        // spare descriptor is then closed so that it does not leak.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QByteArray written()
    {
        std::fflush(stderr);
        // The duplicated descriptor shares its position with the file. Reading from the start to
        // the end leaves it at the end, so later writes are appended and a second call returns
        // everything since the start.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    // Destroyed only after the destructor's body has put the standard error back, so the
    // descriptor does not go on pointing at the removed file.
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

void TestStartUpGuard::shouldHoldWhatIsWrittenToStandardError()
{
    // The capture has to come before the guard, so that the guard finds the file as the standard
    // error to return to; destruction then runs in the opposite order.
    CapturedStandardError captured;
    StartUpGuard guard(program);
    // As libwayland writes when XDG_RUNTIME_DIR is not set.
    std::fputs("error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n", stderr);
    // Nothing may arrive yet, although written() flushes the stream: the guard holds the
    // descriptor's output, not just the buffer.
    QCOMPARE(captured.written(), QByteArray());
    guard.end();
    QCOMPARE(captured.written(),
             QByteArray("error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"));
    // After end() writing goes straight through again, behind the released text.
    std::fputs("after\n", stderr);
    QVERIFY(captured.written().endsWith("environment.\nafter\n"));
}

void TestStartUpGuard::shouldDropWhatWasHeldWithoutScreen()
{
    // The test has no QGuiApplication, so no screen: as the framebuffer platform without a
    // framebuffer, which said so on the way.
    CapturedStandardError captured;
    StartUpGuard guard(program);
    qWarning("linuxfb: Failed to initialize screen");
    std::fputs("Unable to figure out framebuffer device. Specify it manually.\n", stderr);
    // A false result is more than an answer: the call discards what was held, writes one line of
    // its own and ends the guard.
    QVERIFY(!guard.screenFound());
    QCOMPARE(caught, QStringList());
    const QByteArray line = captured.written();
    // One line, opened by the command's name from the ProgramInfo and closed by the only line
    // break; its wording is left open.
    QVERIFY2(line.startsWith("areaplot: ") && line.endsWith("\n") && line.count('\n') == 1,
             line.constData());
    // The guard has ended: messages pass again, and the held ones are gone.
    guard.end();
    qWarning("after");
    QCOMPARE(caught, QStringList{QStringLiteral("%1 default after").arg(int(QtWarningMsg))});
}

void TestStartUpGuard::shouldSayWhyThePlatformFailed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("line");

    // The same names in the same order as in the fatal text of the test below, since the expected
    // line repeats that list.
    const QString plugins = QStringLiteral("wayland-egl, minimal, linuxfb, offscreen, xcb");
    const QStringList english = {QStringLiteral("LANG=C.UTF-8")};

    // Without a -platform argument the name comes from QT_QPA_PLATFORM. DISPLAY is set but does
    // not matter, because the plugin itself is missing.
    QTest::newRow("a plugin not installed")
        << QStringList() << QStringList{"LANG=C.UTF-8", "DISPLAY=:5", "QT_QPA_PLATFORM=bogus"}
        << QStringList{"Could not find the Qt platform plugin \"bogus\" in \"\""}
        << QStringLiteral("cannot open the window: the platform plugin 'bogus' is not available "
                          "(available platform plugins are: %1)")
               .arg(plugins);
    // The names in a list are separated by semicolons, and the first one is reported. The held
    // line about XDG_RUNTIME_DIR has no bearing on the failure and is passed over.
    QTest::newRow("the first of a list not installed")
        << QStringList{"-platform", "directfb;bogus"} << english
        << QStringList{"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'",
                       "Could not find the Qt platform plugin \"directfb\" in \"\"",
                       "Could not find the Qt platform plugin \"bogus\" in \"\""}
        << QStringLiteral("cannot open the window: the platform plugin 'directfb' is not "
                          "available (available platform plugins are: %1)")
               .arg(plugins);
    // Qt says nothing before its fatal message when -platform is empty.
    QTest::newRow("an empty -platform")
        << QStringList{"-platform", ""} << english << QStringList()
        << QStringLiteral("cannot open the window: the platform plugin '' is not available "
                          "(available platform plugins are: %1)")
               .arg(plugins);
    // The argument takes precedence over DISPLAY, so the line names -display :158 and not :5.
    QTest::newRow("a display that does not answer")
        << QStringList{"-display", ":158"} << QStringList{"LANG=C.UTF-8", "DISPLAY=:5"}
        << QStringList{"could not connect to display :158",
                       "Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                       "was found."}
        << QStringLiteral("cannot open the window: the graphical session cannot be reached "
                          "(-display :158)");
    // eglfs draws without a display server, so blaming the graphical session would mislead; the
    // plugin is named instead.
    QTest::newRow("a plugin without display server that fails")
        << QStringList() << QStringList{"LANG=C.UTF-8", "QT_QPA_PLATFORM=eglfs"}
        << QStringList{"Could not load the Qt platform plugin \"eglfs\" in \"\" even though it "
                       "was found."}
        << QStringLiteral("cannot open the window: the platform plugin 'eglfs' could not start");
    // The line lists the settings that led to this session, the platform variable among them, so
    // that the user can see what to change.
    QTest::newRow("a Wayland display that does not answer")
        << QStringList()
        << QStringList{"LANG=C.UTF-8", "WAYLAND_DISPLAY=w", "QT_QPA_PLATFORM=wayland"}
        << QStringList{"Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                       "was found."}
        << QStringLiteral("cannot open the window: the graphical session cannot be reached "
                          "(WAYLAND_DISPLAY=w, QT_QPA_PLATFORM=wayland)");
    // The language follows LANG in the environment passed in, not the locale of the process that
    // runs the test.
    QTest::newRow("a display that does not answer, in Russian")
        << QStringList() << QStringList{"LANG=ru_RU.UTF-8", "DISPLAY=:5"}
        << QStringList{"Could not load the Qt platform plugin \"xcb\" in \"\" even though it "
                       "was found."}
        << QStringLiteral("не удаётся открыть окно: графический сеанс недоступен (DISPLAY=:5)");
    QTest::newRow("a plugin not installed, in Russian")
        << QStringList() << QStringList{"LANG=ru_RU.UTF-8", "QT_QPA_PLATFORM=bogus"}
        << QStringList{"Could not find the Qt platform plugin \"bogus\" in \"\""}
        << QStringLiteral("не удаётся открыть окно: модуль платформы «bogus» недоступен "
                          "(доступные модули платформы: %1)")
               .arg(plugins);
    // Printed raw, the escape character would start a terminal command, so it is shown as a code.
    // Nothing was held here, so the reason has to come from the arguments and the fatal text
    // alone.
    QTest::newRow("a name with an escape")
        << QStringList{"-platform", "\x1b[2J"} << english << QStringList()
        << QStringLiteral("cannot open the window: the platform plugin '⟨U+001B⟩[2J' is not "
                          "available (available platform plugins are: %1)")
               .arg(plugins);
}

void TestStartUpGuard::shouldSayWhyThePlatformFailed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, held);
    QFETCH(QString, line);
    // Qt 6.4's own words, as it gave them here before aborting.
    const QString fatal = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be "
        "initialized. Reinstalling the application may fix this problem.\n\n"
        "Available platform plugins are: wayland-egl, minimal, linuxfb, offscreen, xcb.\n");
    // Starts empty and does not take over the variables of the process, so a DISPLAY set on the
    // test machine cannot change the result.
    QProcessEnvironment environment;
    // Splits at the first "=" only: "DISPLAY=:5" gives DISPLAY and ":5", and a value may itself
    // contain "=".
    for (const QString &entry : entries)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QCOMPARE(platformFailure(arguments, environment, held, fatal), line);
}

void TestStartUpGuard::shouldNameAPluginThatGaveUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("line");

    // The plugin's name ends at the colon, where its parameters begin, and the list at the
    // semicolon: of "eglfs:/dev/dri/card0;xcb" only eglfs is left.
    QTest::newRow("eglfs, first of a list")
        << QStringList{"-platform", "eglfs:/dev/dri/card0;xcb"} << QStringList{"LANG=C.UTF-8"}
        << QStringLiteral("cannot open the window: the platform plugin 'eglfs' could not start");
    QTest::newRow("minimalegl, in Russian")
        << QStringList() << QStringList{"LANG=ru_RU.UTF-8", "QT_QPA_PLATFORM=minimalegl"}
        << QStringLiteral("не удаётся открыть окно: модуль платформы «minimalegl» не запустился");
    // No platform is chosen by argument or variable, so the display that is set is what gets
    // named.
    QTest::newRow("xcb, whose display is at fault")
        << QStringList() << QStringList{"LANG=C.UTF-8", "DISPLAY=:5"}
        << QStringLiteral("cannot open the window: the graphical session cannot be reached "
                          "(DISPLAY=:5)");
}

void TestStartUpGuard::shouldNameAPluginThatGaveUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    // eglfs's own fatal message here, without Qt's list of plugins.
    QProcessEnvironment environment;
    for (const QString &entry : entries)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    // With nothing held and no list of plugins in the fatal text, the reason must follow from the
    // arguments and the environment.
    QCOMPARE(
        platformFailure(arguments, environment, {}, QStringLiteral("Could not find DRM device!")),
        line);
}

void TestStartUpGuard::shouldPassOnWhatWasHeldOnceTheWindowCanOpen()
{
    // A start that succeeds, as a program starts: the guard, then the application, whose
    // platform finds its screen. What the platform's libraries wrote and what Qt said on the
    // way (here its plugin loader's report) are passed on, in the order they came.
    CapturedStandardError captured;
    // Has to be set before the application loads its platform plugin, because it makes Qt's plugin
    // loader report on its way; that gives the guard real Qt messages to hold.
    qputenv("QT_DEBUG_PLUGINS", "1");
    StartUpGuard guard(program);
    std::fputs("error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n", stderr);
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are declared before it and outlive it.
    int argc = 1;
    char name[] = "areaplot";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    qunsetenv("QT_DEBUG_PLUGINS");
    // The application is up, but both kinds of output are still held: only the check for a screen
    // releases them.
    QCOMPARE(captured.written(), QByteArray());
    QCOMPARE(caught, QStringList());
    // True because the application has a screen. In this case the call passes on what was held,
    // the opposite of the start without a screen.
    QVERIFY(guard.screenFound());
    QCOMPARE(captured.written(),
             QByteArray("error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n"));
    const QStringList loaderLines = caught.filter(QStringLiteral("qt.core.plugin.factoryloader"));
    // Only a lower bound is checked, since the number of lines depends on the plugins installed.
    QVERIFY2(loaderLines.size() >= 2, qPrintable(caught.join(u'\n')));
}

// The guiless macro creates no QGuiApplication, which the test without a screen relies on.
QTEST_GUILESS_MAIN(TestStartUpGuard)
#include "tst_startupguard.moc"
