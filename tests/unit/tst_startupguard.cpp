// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startupguard.h"

#include <QLoggingCategory>
#include <QTest>

// What Qt says while the platform opens is held back and said afterwards, as it was said.
class TestStartUpGuard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shouldHoldMessagesUntilItEnds();
    void shouldPassHeldMessagesOnWhenDestroyed();
};

namespace {

Q_LOGGING_CATEGORY(sample, "calculusplots.sample")

const ProgramInfo program{.command = "areaplot"};

// The messages that reach the handler in place before the guard, as type, category, text.
QStringList caught;

void catchMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    caught << QStringLiteral("%1 %2 %3").arg(int(type)).arg(context.category, text);
}

QtMessageHandler testHandler = nullptr;

} // namespace

void TestStartUpGuard::init()
{
    caught.clear();
    testHandler = qInstallMessageHandler(catchMessage);
}

void TestStartUpGuard::cleanup()
{
    qInstallMessageHandler(testHandler);
}

void TestStartUpGuard::shouldHoldMessagesUntilItEnds()
{
    StartUpGuard guard(program);
    qWarning("first");
    qCWarning(sample, "second");
    qCritical("third");
    QCOMPARE(caught, QStringList());

    guard.end();
    const QStringList held = {
        QStringLiteral("%1 default first").arg(int(QtWarningMsg)),
        QStringLiteral("%1 calculusplots.sample second").arg(int(QtWarningMsg)),
        QStringLiteral("%1 default third").arg(int(QtCriticalMsg))};
    QCOMPARE(caught, held);

    // Afterwards messages pass at once, and ending again says nothing twice.
    qWarning("fourth");
    guard.end();
    QCOMPARE(caught,
             held + QStringList{QStringLiteral("%1 default fourth").arg(int(QtWarningMsg))});
}

void TestStartUpGuard::shouldPassHeldMessagesOnWhenDestroyed()
{
    {
        StartUpGuard guard(program);
        qWarning("held");
        QCOMPARE(caught, QStringList());
    }
    QCOMPARE(caught, QStringList{QStringLiteral("%1 default held").arg(int(QtWarningMsg))});
    qWarning("after");
    QCOMPARE(caught.size(), 2);
}

QTEST_GUILESS_MAIN(TestStartUpGuard)
#include "tst_startupguard.moc"
