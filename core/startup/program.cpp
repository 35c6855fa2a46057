// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/program.h"

#include "core/window/fonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// A locale or language name such as ru, ru_RU.UTF-8 or ru_UA@euro.
bool namesLanguage(const QString &name, QLatin1StringView language)
{
    if (!name.startsWith(language))
        return false;
    const QString rest = name.mid(language.size());
    return rest.isEmpty() || rest.front() == u'_' || rest.front() == u'.' || rest.front() == u'@';
}

// Qt's own command-line options, which QGuiApplication, QApplication and the platform
// plugins take out of the arguments themselves.
const char *const qtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "session",
    "display",
    "name",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char *const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Platform plugins that draw without any display server.
bool needsNoDisplay(const QString &platform)
{
    static const QStringList standalone = {
        QStringLiteral("offscreen"),    QStringLiteral("minimal"), QStringLiteral("minimalegl"),
        QStringLiteral("eglfs"),        QStringLiteral("linuxfb"), QStringLiteral("vnc"),
        QStringLiteral("vkkhrdisplay"),
    };
    return standalone.contains(platform.section(u':', 0, 0));
}

bool hasGraphicalSession(const QString &platforms, const QString &display,
                         const QString &waylandDisplay)
{
    if (!display.isEmpty() || !waylandDisplay.isEmpty())
        return true;
    // Qt tries the platforms of a list like "wayland;offscreen" in turn.
    const QStringList names = platforms.split(u';', Qt::SkipEmptyParts);
    return std::any_of(names.begin(), names.end(), needsNoDisplay);
}

struct Texts {
    const char *usage;
    const char *options;
    const char *windowOpens;
    const char *help;
    const char *version;
    const char *qtOptions;
    const char *seeManual;
    const char *unknownOption;
    const char *unexpectedArgument;
    const char *missingValue;
    const char *unexpectedValue;
    const char *seeHelp;
    const char *noSession;
    const char *unreachableSession;
};

const Texts english = {
    "Usage: %1 [options]",
    "Options:",
    "With no option the program opens its window.",
    "Show this help and exit.",
    "Show the version and exit.",
    "Qt's standard options, such as -platform NAME and -style NAME, are accepted too.",
    "More in the manual: man %1.",
    "unknown option '%1'",
    "unexpected argument '%1'",
    "option '%1' needs a value",
    "option '%1' takes no value",
    "see %1 --help",
    "cannot open the window: there is no graphical session "
    "(neither DISPLAY nor WAYLAND_DISPLAY is set)",
    "cannot open the window: the graphical session cannot be reached (%1)",
};

const Texts russian = {
    "Использование: %1 [параметры]",
    "Параметры:",
    "Без параметров программа открывает своё окно.",
    "Показать эту справку и выйти.",
    "Показать версию и выйти.",
    "Принимаются и стандартные параметры Qt, например -platform ИМЯ и -style ИМЯ.",
    "Подробнее в руководстве: man %1.",
    "неизвестный параметр «%1»",
    "лишний аргумент «%1»",
    "параметру «%1» нужно значение",
    "параметр «%1» не принимает значения",
    "справка: %1 --help",
    "не удаётся открыть окно: нет графического сеанса "
    "(не заданы ни DISPLAY, ни WAYLAND_DISPLAY)",
    "не удаётся открыть окно: графический сеанс недоступен (%1)",
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString helpText(const ProgramInfo &program, const Texts &texts, bool inRussian)
{
    const QString command = QString::fromLatin1(program.command);
    const QString rows[][2] = {
        {QStringLiteral("-h, --help"), text(texts.help)},
        {QStringLiteral("-v, --version"), text(texts.version)},
    };
    QString help = text(texts.usage).arg(command) + u'\n' +
                   text(inRussian ? program.summaryRussian : program.summaryEnglish) + u'\n' +
                   text(texts.windowOpens) + QStringLiteral("\n\n") + text(texts.options) + u'\n';
    for (const auto &[names, description] : rows)
        help += QStringLiteral("  ") + names.leftJustified(15) + description + u'\n';
    return help + u'\n' + text(texts.qtOptions) + u'\n' + text(texts.seeManual).arg(command) +
           u'\n';
}

// The argument as the user typed it that QCommandLineParser reports as the unknown
// option name (without its dashes or value).
QString typedOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        const QString bare = argument.section(u'=', 0, 0);
        if (bare == u'-' + name || bare == QStringLiteral("--") + name)
            return bare;
    }
    return name;
}

} // namespace

bool prefersRussian(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        if (!locale.isEmpty())
            break;
    }
    // Qt writes UTF-8 whatever the locale, so Russian only where the terminal shows UTF-8.
    const QString codeset = locale.section(u'.', 1).section(u'@', 0, 0).toLower().remove(u'-');
    if (codeset != u"utf8")
        return false;
    // As with gettext, LANGUAGE's list of preferences counts unless the locale is C.
    if (!locale.isEmpty() && locale != u"C" && !locale.startsWith(u"C.") && locale != u"POSIX") {
        const QStringList languages =
            environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        for (const QString &language : languages) {
            if (namesLanguage(language, QLatin1StringView("ru")))
                return true;
            if (namesLanguage(language, QLatin1StringView("en")))
                return false;
        }
    }
    return namesLanguage(locale, QLatin1StringView("ru"));
}

std::optional<EarlyExit> checkStart(const ProgramInfo &program, const QStringList &arguments,
                                    const QProcessEnvironment &environment)
{
    const bool inRussian = prefersRussian(environment);
    const Texts &texts = inRussian ? russian : english;
    const QString command = QString::fromLatin1(program.command);

    QCommandLineParser parser;
    // Single-dash words are whole options, as Qt's own -platform and -style are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // Qt's own help option also answers --help-all; here there is one help for both.
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, helpAll});
    for (const char *name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto commandLineError = [&](const char *message, const QString &argument) {
        return EarlyExit{2, QString(),
                         command + QStringLiteral(": ") + text(message).arg(argument) +
                             QStringLiteral(" (") + text(texts.seeHelp).arg(command) +
                             QStringLiteral(")\n")};
    };
    if (!parser.parse(QStringList{command} + arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return commandLineError(texts.unknownOption, typedOption(arguments, unknown.first()));
        // The parser's other complaints name the option between quotes.
        const QString error = parser.errorText();
        const QString option =
            QRegularExpression(QStringLiteral("'(.*)'")).match(error).captured(1);
        return commandLineError(
            error.startsWith(u"Missing") ? texts.missingValue : texts.unexpectedValue, option);
    }
    if (parser.isSet(help) || parser.isSet(helpAll))
        return EarlyExit{0, helpText(program, texts, inRussian), QString()};
    if (parser.isSet(version))
        return EarlyExit{0, command + u' ' + QStringLiteral(CALCULUSPLOTS_VERSION) + u'\n',
                         QString()};
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return commandLineError(texts.unexpectedArgument, extra.first());

    // The command line's -platform and -display count before the environment, as in Qt.
    const auto setting = [&](const char *option, const char *variable) {
        const QString name = QString::fromLatin1(option);
        return parser.isSet(name) ? parser.value(name)
                                  : environment.value(QString::fromLatin1(variable));
    };
    if (!hasGraphicalSession(setting("platform", "QT_QPA_PLATFORM"), setting("display", "DISPLAY"),
                             environment.value(QStringLiteral("WAYLAND_DISPLAY"))))
        return EarlyExit{1, QString(),
                         command + QStringLiteral(": ") + text(texts.noSession) + u'\n'};
    return std::nullopt;
}

std::optional<int> handleCommandLine(const ProgramInfo &program, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const std::optional<EarlyExit> early =
        checkStart(program, arguments, QProcessEnvironment::systemEnvironment());
    if (!early)
        return std::nullopt;
    std::fputs(early->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(early->standardError.toLocal8Bit().constData(), stderr);
    return early->status;
}

namespace {

// What the start-up guard needs inside Qt's message handler, which takes no context of ours.
struct StartUp {
    QtMessageHandler previous = nullptr;
    QString failureLine;
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    QList<Held> held;
};
StartUp *startUp = nullptr;

void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt found no platform it could open, a display that is set but does not answer
        // among them; it would abort next. The one line says what happened instead.
        std::fputs(startUp->failureLine.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    startUp->held.append({type, QByteArray(context.category), message});
}

} // namespace

StartUpGuard::StartUpGuard(const ProgramInfo &program)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Texts &texts = prefersRussian(environment) ? russian : english;
    QStringList session;
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"})
        if (const QString value = environment.value(QString::fromLatin1(variable));
            !value.isEmpty())
            session << QString::fromLatin1(variable) + u'=' + value;
    startUp = new StartUp;
    startUp->failureLine = QString::fromLatin1(program.command) + QStringLiteral(": ") +
                           text(texts.unreachableSession).arg(session.join(QStringLiteral(", "))) +
                           u'\n';
    startUp->previous = qInstallMessageHandler(holdStartUpMessage);
}

StartUpGuard::~StartUpGuard()
{
    qInstallMessageHandler(startUp->previous);
    // The window opened: what Qt said on the way is said now, as it would have been.
    for (const StartUp::Held &held : std::as_const(startUp->held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (startUp->previous)
            startUp->previous(held.type, context, held.message);
        else
            qt_message_output(held.type, context, held.message);
    }
    delete startUp;
    startUp = nullptr;
}

void prepareApplication(QApplication &app, const ProgramInfo &program)
{
    const QString desktopId = QString::fromLatin1(program.desktopId);
    // The menu entry's id is the Wayland app id and, as the application name, the class
    // in the X window's WM_CLASS: docks and task bars tie the window to the entry by it.
    QGuiApplication::setDesktopFileName(desktopId);
    QCoreApplication::setApplicationName(desktopId);
    QCoreApplication::setApplicationVersion(QStringLiteral(CALCULUSPLOTS_VERSION));

    // The window's own icon, built in up to 64 pixels: desktops that tie the window to its
    // menu entry show the entry's icon from the theme at larger sizes. A theme lookup or
    // larger sizes here would add a quarter to the start-up time.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons/") + desktopId);
    for (const QString &file : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(file));
    QApplication::setWindowIcon(icon);

    installFontSubstitutes();
    // The windows speak Russian whatever the user's locale, so Qt's texts do too.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}
