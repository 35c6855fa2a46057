// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startuptexts.h"

#include "core/text/invisiblecharacters.h"

#include <QStringList>

namespace {

// A locale or language name such as ru, ru_RU.UTF-8 or ru_UA@euro.
bool namesLanguage(const QString &name, QLatin1StringView language)
{
    if (!name.startsWith(language))
        return false;
    // startsWith() alone would take any name with that beginning, so what follows must be a
    // separator or nothing: with "ru", "ru_RU.UTF-8" leaves "_RU.UTF-8" and matches, while "run"
    // leaves "n" and does not.
    const QString rest = name.mid(language.size());
    return rest.isEmpty() || rest.front() == u'_' || rest.front() == u'.' || rest.front() == u'@';
}

// Filled by position, so the order must be that of the fields in StartUpTexts. The fields share
// one type, so the compiler accepts two swapped texts, and a dropped comma joins two literals and
// moves each later text up by one.
const StartUpTexts english = {
    "Usage: %1 [options] [FILE]",
    "Options:",
    "The program opens its window, with the work saved in FILE (NAME.%1) if one is given.",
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
    "cannot open the window: the platform plugin '%1' is not available "
    "(available platform plugins are: %2)",
    "cannot open the window: the platform plugin '%1' found no screen",
    "cannot open the window: the platform plugin '%1' could not start",
    "write error: %1",
};

// Keeps the order of the English table and the same %1 and %2 in each text, since callers fill the
// placeholders without knowing the language.
const StartUpTexts russian = {
    "Использование: %1 [параметры] [ФАЙЛ]",
    "Параметры:",
    "Программа открывает своё окно, а если задан ФАЙЛ (ИМЯ.%1), то и сохранённую в нём работу.",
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
    "не удаётся открыть окно: модуль платформы «%1» недоступен "
    "(доступные модули платформы: %2)",
    "не удаётся открыть окно: модуль платформы «%1» не нашёл ни одного экрана",
    "не удаётся открыть окно: модуль платформы «%1» не запустился",
    "ошибка записи: %1",
};

// The codeset of a locale name such as ru_RU.UTF-8 or en_US.utf8@euro, as "utf8".
QString codesetOf(const QString &locale)
{
    // A name without a dot, such as ru_RU or C, gives an empty codeset and so does not count as
    // UTF-8.
    return locale.section(u'.', 1).section(u'@', 0, 0).toLower().remove(u'-');
}

// A byte that was not UTF-8, as the decoding of the arguments leaves it: the user typed
// something the terminal could not show.
bool isUndecodedByte(char32_t code)
{
    // U+FFFD is what QString::fromUtf8() puts in place of malformed input; one that was typed as
    // valid UTF-8 is treated alike.
    return code == 0xfffd;
}

} // namespace

bool prefersRussian(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(variable));
        // A variable set to nothing counts as unset, so an empty LC_ALL lets LC_MESSAGES or LANG
        // decide.
        if (!locale.isEmpty())
            break;
    }
    // Qt writes UTF-8 whatever the locale, so Russian only where the terminal shows UTF-8.
    if (codesetOf(locale) != u"utf8")
        return false;
    // As with gettext, LANGUAGE's list of preferences counts unless the locale is C.
    if (!locale.isEmpty() && locale != u"C" && !locale.startsWith(u"C.") && locale != u"POSIX") {
        const QStringList languages =
            environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
        // Other languages are passed over: "de:en:ru" stops at en and gives English, even under a
        // Russian locale.
        for (const QString &language : languages) {
            if (namesLanguage(language, QLatin1StringView("ru")))
                return true;
            if (namesLanguage(language, QLatin1StringView("en")))
                return false;
        }
    }
    // Reached when LANGUAGE is unset, names neither language or does not count; C.UTF-8 ends here
    // as English.
    return namesLanguage(locale, QLatin1StringView("ru"));
}

const StartUpTexts &startUpTexts(const QProcessEnvironment &environment)
{
    // Both tables live as long as the program, so the reference may be kept.
    return prefersRussian(environment) ? russian : english;
}

bool usesUtf8(const QProcessEnvironment &environment)
{
    // The first variable that is set settles it, even without a codeset: LC_ALL=C gives false
    // although LANG is ru_RU.UTF-8.
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const QString locale = environment.value(QString::fromLatin1(variable));
            !locale.isEmpty())
            return codesetOf(locale) == u"utf8";
    return false;
}

QString visibleText(const QString &text, bool unicode)
{
    QString shown;
    // The codes stand in ASCII angle brackets here, because encodedText() then writes Latin-1,
    // which lacks the brackets U+27E8 and U+27E9 used below.
    if (!unicode) {
        // One byte per character: only the C0 controls and DEL show nothing.
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            if (code < 0x20 || code == 0x7f)
                shown += u'<' + characterCode(code) + u'>';
            else
                shown += character;
        }
        return shown;
    }
    // isUndecodedByte adds U+FFFD to the characters shown as codes: "a", U+200B, "b" comes out as
    // a⟨U+200B⟩b.
    for (const ShownCharacter &character : shownCharacters(text, isUndecodedByte))
        shown += character.seen ? character.text.toString()
                                : QChar(0x27e8) + characterCode(character.code) + QChar(0x27e9);
    return shown;
}

QStringList decodedArguments(int argc, char *argv[], const QProcessEnvironment &environment)
{
    const bool unicode = usesUtf8(environment);
    QStringList arguments;
    // Starts at 1 to skip the command's own name; with argc 0 argv is not touched, so it may then
    // be null.
    for (int i = 1; i < argc; ++i)
        arguments += unicode ? QString::fromUtf8(argv[i]) : QString::fromLatin1(argv[i]);
    return arguments;
}

QByteArray encodedText(const QString &text, const QProcessEnvironment &environment)
{
    // Latin-1 maps each byte to the code point of the same value and back, so an argument in
    // another character set, say with byte 0xD0, is echoed unchanged.
    return usesUtf8(environment) ? text.toUtf8() : text.toLatin1();
}
