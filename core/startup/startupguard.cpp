// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startupguard.h"

#include "core/startup/qtoptions.h"
#include "core/startup/startuptexts.h"

#include <QGuiApplication>
#include <QList>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace {

// What the guard needs inside Qt's message handler, which takes no context of ours.
struct HeldMessages {
    QtMessageHandler previous = nullptr;
    QString command;
    QStringList arguments;
    QProcessEnvironment environment;
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    QList<Message> held;
    // The standard error while the guard holds it: a temporary file, and the real one.
    std::FILE *heldOutput = nullptr;
    int standardError = -1;
};
std::optional<HeldMessages> guarded;

// Gives the standard error back; what was written to it meanwhile is returned.
QByteArray releaseStandardError()
{
    QByteArray written;
    if (guarded->standardError < 0)
        return written;
    std::fflush(stderr);
    dup2(guarded->standardError, STDERR_FILENO);
    close(guarded->standardError);
    guarded->standardError = -1;
    std::rewind(guarded->heldOutput);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, guarded->heldOutput)) > 0;)
        written.append(buffer, qsizetype(n));
    std::fclose(guarded->heldOutput);
    guarded->heldOutput = nullptr;
    return written;
}

// Gives the standard error back, dropping what was written to it meanwhile, and says in
// one line why the window cannot open.
void sayWhy(const QString &line)
{
    releaseStandardError();
    std::fputs(
        encodedText(guarded->command + QStringLiteral(": ") + line + u'\n', guarded->environment)
            .constData(),
        stderr);
    std::fflush(stderr);
}

[[noreturn]] void failWith(const QString &line)
{
    sayWhy(line);
    std::_Exit(1);
}

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could open and would abort next. The one line says what
        // happened instead.
        QStringList texts;
        for (const HeldMessages::Message &held : std::as_const(guarded->held))
            texts << held.text;
        failWith(platformFailure(guarded->arguments, guarded->environment, texts, message));
    }
    guarded->held.append({type, QByteArray(context.category), message});
}

} // namespace

QString platformFailure(const QStringList &arguments, const QProcessEnvironment &environment,
                        const QStringList &held, const QString &fatal)
{
    const StartUpTexts &texts = startUpTexts(environment);
    const bool unicode = usesUtf8(environment);
    // A plugin that was found but failed to open says so; then its display is at fault.
    static const QRegularExpression loadFailed(QStringLiteral(
        "^Could not load the Qt platform plugin \"(.*)\" in .* even though it was found"));
    static const QRegularExpression notFound(
        QStringLiteral("^Could not find the Qt platform plugin \"(.*)\" in "));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    QString missing = requestedPlatform(arguments, environment);
    for (const QString &text : held) {
        if (const QRegularExpressionMatch match = loadFailed.match(text); match.hasMatch()) {
            // Where the plugin needs no display server (eglfs without a GPU), it is its own
            // fault.
            const QString plugin = match.captured(1);
            if (!needsDisplayServer(plugin))
                return utf8Text(texts.failedPlugin).arg(visibleText(plugin, unicode));
            return utf8Text(texts.unreachableSession).arg(describeSession(arguments, environment));
        }
        if (const QRegularExpressionMatch match = notFound.match(text); match.hasMatch()) {
            missing = match.captured(1);
            break;
        }
    }
    const QRegularExpressionMatch list = available.match(fatal);
    if (!list.hasMatch()) {
        // The plugin itself gave up (eglfs without a DRM device): the first of the list,
        // which Qt tried.
        const QString first = missing.section(u';', 0, 0).section(u':', 0, 0);
        if (!first.isEmpty() && !needsDisplayServer(first))
            return utf8Text(texts.failedPlugin).arg(visibleText(first, unicode));
        return utf8Text(texts.unreachableSession).arg(describeSession(arguments, environment));
    }
    return utf8Text(texts.missingPlugin)
        .arg(visibleText(missing, unicode), visibleText(list.captured(1), unicode));
}

StartUpGuard::StartUpGuard(const ProgramInfo &program, int argc, char **argv)
{
    guarded.emplace();
    guarded->environment = QProcessEnvironment::systemEnvironment();
    guarded->command = QString::fromLatin1(program.command);
    guarded->arguments = decodedArguments(argc, argv, guarded->environment);
    guarded->previous = qInstallMessageHandler(holdStartUpMessage);
    std::fflush(stderr);
    guarded->heldOutput = std::tmpfile();
    if (guarded->heldOutput) {
        guarded->standardError = dup(STDERR_FILENO);
        if (guarded->standardError < 0 || dup2(fileno(guarded->heldOutput), STDERR_FILENO) < 0) {
            if (guarded->standardError >= 0)
                close(guarded->standardError);
            guarded->standardError = -1;
            std::fclose(guarded->heldOutput);
            guarded->heldOutput = nullptr;
        }
    }
}

StartUpGuard::~StartUpGuard()
{
    end();
}

bool StartUpGuard::screenFound()
{
    if (!guarded)
        return true;
    if (QGuiApplication::primaryScreen()) {
        end();
        return true;
    }
    const QProcessEnvironment &environment = guarded->environment;
    qInstallMessageHandler(guarded->previous);
    sayWhy(utf8Text(startUpTexts(environment).noScreen)
               .arg(visibleText(QGuiApplication::platformName(), usesUtf8(environment))));
    guarded.reset();
    return false;
}

void StartUpGuard::end()
{
    if (!guarded)
        return;
    const QByteArray written = releaseStandardError();
    std::fwrite(written.constData(), 1, size_t(written.size()), stderr);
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
