#pragma once

#include <QRegularExpression>
#include <QTest>

/// Makes any Qt warning fail the running test, but for the offscreen platform's note that
/// it cannot pass size hints on, which every dialog shown there causes.
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
}
