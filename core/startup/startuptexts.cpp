// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/startup/startuptexts.h"

#include <QStringList>

namespace {

// A locale or language name such as ru, ru_RU.UTF-8 or ru_UA@euro.
bool namesLanguage(const QString &name, QLatin1StringView language)
{
    if (!name.startsWith(language))
        return false;
    const QString rest = name.mid(language.size());
    return rest.isEmpty() || rest.front() == u'_' || rest.front() == u'.' || rest.front() == u'@';
}

const StartUpTexts english = {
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

const StartUpTexts russian = {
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

const StartUpTexts &startUpTexts(const QProcessEnvironment &environment)
{
    return prefersRussian(environment) ? russian : english;
}
