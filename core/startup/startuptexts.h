// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>

/// True when the user's language for messages is Russian: LANGUAGE's first Russian or
/// English entry where the locale is not C, else the first of LC_ALL, LC_MESSAGES and
/// LANG that is set; and only where that locale's codeset is UTF-8, the texts' own.
bool prefersRussian(const QProcessEnvironment &environment);

/// What the programs print on the terminal before any window opens, in one language.
/// Texts are UTF-8; %1 stands for the command, an option or an argument as its line says.
struct StartUpTexts {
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
    const char *unreachableSession; ///< %1: the settings that name the session
};

/// The texts in the user's language: Russian where prefersRussian says so, else English.
const StartUpTexts &startUpTexts(const QProcessEnvironment &environment);

/// A text of StartUpTexts as a QString.
inline QString utf8Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
