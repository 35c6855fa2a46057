// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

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
    const char *missingPlugin;      ///< %1: the platform plugin asked for, %2: those installed
    const char *noScreen;           ///< %1: the platform plugin that opened
    const char *failedPlugin;       ///< %1: a platform plugin without display server that failed
    const char *writeError;         ///< %1: the system's reason
};

/// True when the locale's character set (LC_ALL, else LC_CTYPE, else LANG) is UTF-8, as the
/// terminal then shows UTF-8; otherwise what the user typed is echoed byte for byte.
bool usesUtf8(const QProcessEnvironment &environment);

/// What the user typed, as it may be shown on a terminal in one line: where the terminal
/// shows Unicode, each character a reader cannot see (control characters such as line
/// feed and escape, format characters such as U+200B, blanks other than the plain one, see
/// isInvisibleCharacter), each combining mark with nothing shown before it, and each byte
/// that was not UTF-8 (U+FFFD) as a code like ⟨U+000A⟩. Where it does not, the text holds
/// one byte per character (Latin-1) and keeps every byte from 0x80 up; the control
/// characters below it show as codes written <U+000A>.
QString visibleText(const QString &text, bool unicode);

/// The texts in the user's language: Russian where prefersRussian says so, else English.
const StartUpTexts &startUpTexts(const QProcessEnvironment &environment);

/// A text of StartUpTexts as a QString.
inline QString utf8Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

/// The arguments after the command, as text: UTF-8 where the locale says so, else one
/// character per byte (see visibleText).
QStringList decodedArguments(int argc, char *argv[], const QProcessEnvironment &environment);

/// Text for the terminal, encoded the way decodedArguments decoded the arguments.
QByteArray encodedText(const QString &text, const QProcessEnvironment &environment);
