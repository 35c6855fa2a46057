// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startupguard.h"

#include "core/startup/startuptexts.h"

#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// What the guard needs inside Qt's message handler, which takes no context of ours.
struct HeldMessages {
    QtMessageHandler previous = nullptr;
    QString failureLine;
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<Message> held;
};
std::optional<HeldMessages> guarded;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could open, a display that is set but does not answer
        // among them; it would abort next. The one line says what happened instead.
        std::fputs(guarded->failureLine.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    guarded->held.append({type, QByteArray(context.category), message});
}

} // namespace

StartUpGuard::StartUpGuard(const ProgramInfo &program)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList session;
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"})
        if (const QString value = environment.value(QString::fromLatin1(variable));
            !value.isEmpty())
            session << QString::fromLatin1(variable) + u'=' + value;
    guarded.emplace();
    guarded->failureLine = QString::fromLatin1(program.command) + QStringLiteral(": ") +
                           utf8Text(startUpTexts(environment).unreachableSession)
                               .arg(session.join(QStringLiteral(", "))) +
                           u'\n';
    guarded->previous = qInstallMessageHandler(holdStartUpMessage);
}

StartUpGuard::~StartUpGuard()
{
    end();
}

void StartUpGuard::end()
{
    if (!guarded)
        return;
    qInstallMessageHandler(guarded->previous);
    // What Qt said on the way is said now, as it would have been.
    for (const HeldMessages::Message &message : std::as_const(guarded->held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (guarded->previous)
            guarded->previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    guarded.reset();
}
