// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/qtoptions.h"

#include "core/startup/startuptexts.h"

#include <optional>

namespace {

// Qt's own command-line options, which QGuiApplication, QApplication and the platform
// plugins take out of the arguments themselves.
const QStringList valueOptions = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("name"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// An option here given with "=" stays one argument, since splitQtOptions looks only among the
// options that take a value.
const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                           QStringLiteral("nograb"), QStringLiteral("dograb"),
                           QStringLiteral("sync")};

// The value of the last of Qt's options -NAME VALUE and --NAME VALUE, if any.
std::optional<QString> qtOption(const QStringList &arguments, QLatin1StringView name)
{
    std::optional<QString> value;
    // Stopping one short of the end leaves out an option with no value after it. Only the
    // two-argument form matches here, so "-platform=xcb" must go through splitQtOptions first.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        const QStringView bare = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        // Later matches overwrite earlier ones, so "-platform xcb -platform offscreen" gives
        // "offscreen". The increment steps over the value, which is then not read as an option
        // itself.
        if (argument.startsWith(u'-') && bare == name)
            value = arguments[++i];
    }
    return value;
}

} // namespace

// The list is built during static initialisation, so static initialisers in other files must not
// rely on it.
const QStringList &qtOptionsWithValue()
{
    return valueOptions;
}

const QStringList &qtFlags()
{
    return flags;
}

bool needsDisplayServer(const QString &platform)
{
    // Parameters after the colon are cut off: "wayland-egl:x" becomes "wayland-egl", which the
    // prefix test accepts. An empty name gives false, so platformFailure checks for that case
    // itself.
    const QString name = platform.section(u':', 0, 0);
    return name == u"xcb" || name.startsWith(QLatin1StringView("wayland"));
}

QString requestedPlatform(const QStringList &arguments, const QProcessEnvironment &environment)
{
    // An empty value on the command line still counts as given and hides QT_QPA_PLATFORM.
    return qtOption(arguments, QLatin1StringView("platform"))
        .value_or(environment.value(QStringLiteral("QT_QPA_PLATFORM")));
}

QString describeSession(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QStringList session;
    // Adds at most one entry, the option before the variable. With emptyCounts an empty option is
    // shown as '' and hides the variable; without it the variable is used.
    const auto name = [&](const char *variable, QLatin1StringView option, bool emptyCounts) {
        if (const std::optional<QString> value = qtOption(arguments, option);
            value && (emptyCounts || !value->isEmpty()))
            session << u'-' + option + u' ' + (value->isEmpty() ? QStringLiteral("''") : *value);
        else if (const QString set = environment.value(QString::fromLatin1(variable));
                 !set.isEmpty())
            session << QString::fromLatin1(variable) + u'=' + set;
    };
    if (const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        !wayland.isEmpty())
        session << QStringLiteral("WAYLAND_DISPLAY=") + wayland;
    name("DISPLAY", QLatin1StringView("display"), false);
    name("QT_QPA_PLATFORM", QLatin1StringView("platform"), true);
    return visibleText(session.join(QStringLiteral(", ")), usesUtf8(environment));
}

QList<QByteArray> splitQtOptions(const QList<QByteArray> &arguments)
{
    QList<QByteArray> split;
    bool optionsEnd = false;
    for (const QByteArray &argument : arguments) {
        // Set by "--" itself and never cleared, so that argument and all later ones are copied
        // unchanged.
        optionsEnd = optionsEnd || argument == "--";
        const qsizetype equals = argument.indexOf('=');
        const QByteArray typed = argument.left(equals);
        const QByteArray name = typed.mid(typed.startsWith("--") ? 2 : 1);
        // Without "=" the typed part is not meaningful, so equals is tested before the name is
        // looked up.
        if (optionsEnd || equals < 0 || !typed.startsWith('-') ||
            !valueOptions.contains(QString::fromLatin1(name))) {
            split << argument;
            continue;
        }
        // Only the first "=" separates: "-title=a=b" becomes "-title" and "a=b", and "-title="
        // keeps an empty second argument. The value stays in its original bytes.
        split << typed << argument.mid(equals + 1);
    }
    return split;
}
