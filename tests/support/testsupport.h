// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegularExpression>
#include <QTest>

/// Makes any Qt warning fail the running test. The offscreen platform's note that it
/// cannot pass size hints on, which every dialog shown there causes, is dropped.
inline void failOnUnexpectedWarnings()
{
    static const QtMessageHandler testHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(
                    QLatin1String("This plugin does not support propagateSizeHints")))
                testHandler(type, context, message);
        });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}
