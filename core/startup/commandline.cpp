// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/commandline.h"

#include "core/startup/platform.h"
#include "core/startup/qtoptions.h"
#include "core/startup/startuptexts.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The program's own options, none of which takes a value.
const QStringList ownFlags = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"),
                              QStringLiteral("version"), QStringLiteral("help-all")};

QString helpText(const ProgramInfo &program, const StartUpTexts &texts, bool inRussian)
{
    const QString command = QString::fromLatin1(program.command);
    const QString rows[][2] = {
        {QStringLiteral("-h, --help"), utf8Text(texts.help)},
        {QStringLiteral("-v, --version"), utf8Text(texts.version)},
    };
    QString help = utf8Text(texts.usage).arg(command) + u'\n' +
                   utf8Text(inRussian ? program.summaryRussian : program.summaryEnglish) + u'\n' +
                   utf8Text(texts.windowOpens).arg(command) + QStringLiteral("\n\n") +
                   utf8Text(texts.options) + u'\n';
    for (const auto &[names, description] : rows)
        help += QStringLiteral("  ") + names.leftJustified(15) + description + u'\n';
    return help + u'\n' + utf8Text(texts.qtOptions) + u'\n' +
           utf8Text(texts.seeManual).arg(command) + u'\n';
}

// An option as the user typed it, without its value: "--platform" of "--platform=xcb".
QString typedOption(const QString &argument)
{
    return argument.section(u'=', 0, 0);
}

// The option's name: "platform" of "--platform=xcb" and of "-platform".
QString optionName(const QString &argument)
{
    const QString typed = typedOption(argument);
    return typed.mid(typed.startsWith(QLatin1StringView("--")) ? 2 : 1);
}

// The unknown option that the parser names, as the user typed it: with its dashes,
// without its value.
QString typedUnknown(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments)
        if (argument.startsWith(u'-') && optionName(argument) == name)
            return typedOption(argument);
    return name;
}

// The option misused last, of those the parser took for its own: one that needs a value and
// stands last, or one that takes none and is given one with "=". The parser reports the last
// such complaint too.
struct Misuse {
    const char *StartUpTexts::*message;
    QString option;
};
std::optional<Misuse> misusedOption(const QStringList &arguments)
{
    std::optional<Misuse> last;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        if (!argument.startsWith(u'-') || argument == u"-")
            continue;
        const bool hasValue = argument.contains(u'=');
        const QString name = optionName(argument);
        if (qtOptionsWithValue().contains(name) && !hasValue) {
            if (++i == arguments.size()) // the next argument is the value, whatever it is
                last = Misuse{&StartUpTexts::missingValue, argument};
        } else if ((ownFlags.contains(name) || qtFlags().contains(name)) && hasValue) {
            last = Misuse{&StartUpTexts::unexpectedValue, typedOption(argument)};
        }
    }
    return last;
}

} // namespace

StartRequest checkStart(const ProgramInfo &program, const QStringList &arguments,
                        const QProcessEnvironment &environment)
{
    const bool unicode = usesUtf8(environment);
    const bool inRussian = prefersRussian(environment);
    const StartUpTexts &texts = startUpTexts(environment);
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
    for (const QString &name : qtOptionsWithValue()) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : qtFlags()) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto commandLineError = [&](const char *message, const QString &argument) {
        return StartRequest{
            .early = EarlyExit{2, QString(),
                               command + QStringLiteral(": ") +
                                   utf8Text(message).arg(visibleText(argument, unicode)) +
                                   QStringLiteral(" (") + utf8Text(texts.seeHelp).arg(command) +
                                   QStringLiteral(")\n")},
            .workFile = {}};
    };
    const auto end = [](EarlyExit exit) { return StartRequest{.early = exit, .workFile = {}}; };
    if (!parser.parse(QStringList{command} + arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return commandLineError(texts.unknownOption, typedUnknown(arguments, unknown.first()));
        // The parser's only other complaints are about values.
        if (const std::optional<Misuse> misuse = misusedOption(arguments))
            return commandLineError(texts.*misuse->message, misuse->option);
        // Not reached with the options above; should the parser find another fault, its
        // own words say which.
        return end(EarlyExit{2, QString(),
                             command + QStringLiteral(": ") +
                                 visibleText(parser.errorText(), unicode) + u'\n'});
    }
    if (parser.isSet(help) || parser.isSet(helpAll))
        return end(EarlyExit{0, helpText(program, texts, inRussian), QString()});
    if (parser.isSet(version))
        return end(EarlyExit{0, command + u' ' + QStringLiteral(CALCULUSPLOTS_VERSION) + u'\n',
                             QString()});
    // One argument is the work file to open; a second has no meaning.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return commandLineError(texts.unexpectedArgument, files[1]);

    // The command line's -platform and -display count before the environment, as in Qt;
    // an empty -display leaves xcb with DISPLAY.
    const auto setting = [&](const char *option, const char *variable) {
        const QString name = QString::fromLatin1(option);
        const QString value = parser.value(name);
        return !value.isEmpty() ? value : environment.value(QString::fromLatin1(variable));
    };
    // An empty -platform names no plugin at all, which Qt itself reports.
    const bool noPlugin = parser.isSet(QStringLiteral("platform")) &&
                          parser.value(QStringLiteral("platform")).isEmpty();
    if (!noPlugin &&
        !hasGraphicalSession(setting("platform", "QT_QPA_PLATFORM"), setting("display", "DISPLAY"),
                             environment.value(QStringLiteral("WAYLAND_DISPLAY"))))
        return end(EarlyExit{1, QString(),
                             command + QStringLiteral(": ") + utf8Text(texts.noSession) + u'\n'});
    return {.early = std::nullopt, .workFile = files.value(0)};
}

StartStatus handleCommandLine(const ProgramInfo &program, int &argc, char **&argv)
{
    // Qt reads "-platform=offscreen" as no option at all: its options are given to it in
    // two arguments, which live as long as the program.
    static QList<QByteArray> split;
    static std::vector<char *> pointers;
    QList<QByteArray> given;
    for (int i = 1; i < argc; ++i)
        given << QByteArray(argv[i]);
    split = splitQtOptions(given);
    pointers.assign({argv[0]});
    for (QByteArray &argument : split)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    argc = int(pointers.size()) - 1;
    argv = pointers.data();

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const StartRequest request =
        checkStart(program, decodedArguments(argc, argv, environment), environment);
    if (!request.early) {
        // A name read one character per byte goes back to its bytes, which name the file.
        const QString file = usesUtf8(environment) ? request.workFile
                                                   : QFile::decodeName(request.workFile.toLatin1());
        return {.status = std::nullopt, .workFile = file};
    }
    const EarlyExit *early = &*request.early;
    attachParentConsole();
    // The help and the version are UTF-8, the texts' own; an error line carries what the
    // user typed, byte for byte where the terminal is not UTF-8, and its texts are then
    // English and plain ASCII.
    std::fputs(early->standardOutput.toUtf8().constData(), stdout);
    // As coreutils do: output that could not be written all is an error.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int reason = errno;
    if (!written) {
        std::fputs(encodedText(QString::fromLatin1(program.command) + QStringLiteral(": ") +
                                   utf8Text(startUpTexts(environment).writeError)
                                       .arg(QString::fromLocal8Bit(std::strerror(reason))) +
                                   u'\n',
                               environment)
                       .constData(),
                   stderr);
        return {.status = early->status == 0 ? 1 : early->status, .workFile = {}};
    }
    std::fputs(encodedText(early->standardError, environment).constData(), stderr);
    return {.status = early->status, .workFile = {}};
}
