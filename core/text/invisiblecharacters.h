// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <vector>

/// True for a character that shows nothing, or a blank that cannot be told from the plain
/// one: control and format characters (zero-width spaces, direction marks), lone
/// surrogates, line and paragraph separators, blanks other than U+0020, and the
/// default-ignorable characters of other categories (Hangul fillers, variation selectors,
/// tags…) with the empty Braille pattern.
bool isInvisibleCharacter(char32_t code);

/// One character of a text, a code point, and whether a reader sees it where it stands.
struct ShownCharacter {
    /// Its UTF-16 code units: a surrogate pair, or one code unit (a lone surrogate too).
    QStringView text;
    char32_t code = 0;
    /// False for an invisible character, for one that alsoUnseen picks, and for a combining
    /// mark with nothing seen before it to sit on: at the start, or after an unseen character,
    /// where it would sit on a quote or on the bracket of a code.
    bool seen = true;
};

/// The characters of text in order, each classified as a reader would meet it. An output
/// that has more characters a reader should be shown as codes names them in alsoUnseen.
std::vector<ShownCharacter> shownCharacters(QStringView text,
                                            bool (*alsoUnseen)(char32_t) = nullptr);

/// The name of a character as an unseen one is shown: "U+200B", the code in upper-case
/// hexadecimal with at least four digits.
QString characterCode(char32_t code);
