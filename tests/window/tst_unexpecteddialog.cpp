// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test that meets an unexpected warning or warning box fails with what it said, and
// goes on, instead of waiting for a user until CTest kills it. Each case runs a test
// function of this program in a program of its own and reads what that one reports.

#include "support/testsupport.h"

#include "core/window/messages.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Set in the environment of the program that runs one of the failing functions.
constexpr char childVariable[] = "UNEXPECTED_DIALOG_CASE";

bool runsAsChild(const char *function)
{
    return qEnvironmentVariable(childVariable) == QLatin1String(function);
}

} // namespace

class TestUnexpectedDialog : public QObject {
    Q_OBJECT

private slots:
    void shouldFailWithWhatWasSaidAndGoOn_data();
    void shouldFailWithWhatWasSaidAndGoOn();

    // The cases, run only in a program of their own; here they are skipped.
    void opensAWarningBox();
    void warnsThenOpensAWarningBox();
};

void TestUnexpectedDialog::shouldFailWithWhatWasSaidAndGoOn_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("warning box") << "opensAWarningBox"
                                 << QStringList{"FAIL!  : TestUnexpectedDialog::opensAWarningBox()",
                                                "Неожиданное окно: в поле a не число"};
    QTest::newRow("warning, then a box")
        << "warnsThenOpensAWarningBox"
        << QStringList{"FAIL!  : TestUnexpectedDialog::warnsThenOpensAWarningBox()",
                       "a stray warning 4711", "Неожиданное окно: в поле b не число"};
}

void TestUnexpectedDialog::shouldFailWithWhatWasSaidAndGoOn()
{
    QFETCH(QString, function);
    QFETCH(QStringList, reported);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, function);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    QVERIFY(child.waitForStarted());
    // Far less than CTest's limit: a child that waits for a user is stopped here.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable("The test waited for a user: " + child.readAll()));
    }
#ifdef Q_OS_WIN
    // Qt on Windows writes what it reports in the ANSI code page, Cyrillic in a Russian
    // one (CTest's environment for this test asks for it).
    const QString output = QString::fromLocal8Bit(child.readAll());
#else
    const QString output = QString::fromUtf8(child.readAll());
#endif
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() != 0, qPrintable(output));
    for (const QString &line : reported)
        QVERIFY2(output.contains(line), qPrintable(output));
    // The test went on after the box closed.
    QVERIFY2(output.contains("after the box"), qPrintable(output));
}

void TestUnexpectedDialog::opensAWarningBox()
{
    if (!runsAsChild("opensAWarningBox"))
        QSKIP("runs only in a program of its own");
    failOnUnexpectedWarnings();
    showWarning(nullptr, QStringLiteral("Неожиданное окно"), QStringLiteral("в поле a не число"));
    qInfo("after the box");
}

void TestUnexpectedDialog::warnsThenOpensAWarningBox()
{
    if (!runsAsChild("warnsThenOpensAWarningBox"))
        QSKIP("runs only in a program of its own");
    failOnUnexpectedWarnings();
    qWarning("a stray warning 4711");
    showWarning(nullptr, QStringLiteral("Неожиданное окно"), QStringLiteral("в поле b не число"));
    qInfo("after the box");
}

QTEST_MAIN(TestUnexpectedDialog)
#include "tst_unexpecteddialog.moc"
