// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test that meets an unexpected warning or warning box fails with what it said, and
// goes on, instead of waiting for a user until CTest kills it. CTest first runs each case,
// a test function of this program, in a program of its own, which must fail and writes
// its report to unexpecteddialog-FUNCTION.txt in the working folder
// (tests/window/CMakeLists.txt); this test reads those reports. It starts no process
// itself, so that it runs the same under an emulator of another processor.

#include "support/testsupport.h"

#include "core/window/messagebox.h"

#include <QFile>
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

    QFile report(QStringLiteral("unexpecteddialog-%1.txt").arg(function));
    QVERIFY2(report.open(QIODevice::ReadOnly),
             qPrintable(report.fileName() + ": " + report.errorString() +
                        " (CTest's test tst_unexpecteddialog_" + function + " writes it)"));
#ifdef Q_OS_WIN
    // Qt on Windows writes its reports in the ANSI code page, Cyrillic in a Russian one
    // (CTest's environment for the cases asks for it).
    const QString output = QString::fromLocal8Bit(report.readAll());
#else
    const QString output = QString::fromUtf8(report.readAll());
#endif
    // A report is read once: a case that did not run again leaves none.
    report.remove();
    // The case ran to its end, and failed.
    QVERIFY2(output.contains("********* Finished testing of TestUnexpectedDialog *********"),
             qPrintable(output));
    QVERIFY2(output.contains(QRegularExpression("^Totals: .* [1-9][0-9]* failed,",
                                                QRegularExpression::MultilineOption)),
             qPrintable(output));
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
