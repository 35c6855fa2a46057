// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/inputwarnings.h"

#include "core/text/invisiblecharacters.h"
#include "core/text/rangetexts.h"

namespace {

// A count in the Russian way, its digits in groups of three with no-break spaces between.
QString groupedNumber(qsizetype count)
{
    QString digits = QString::number(count);
    // Separators go in from the right, so an insertion never shifts the positions still to come:
    // 1234567 gets one at 4, then at 1, and reads 1 234 567. Stopping before 0 keeps a separator
    // from leading 123 or 123456.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QChar(0x00a0));
    return digits;
}

} // namespace

QString quotedText(const QString &text)
{
    constexpr std::size_t longest = 40; // characters shown before the text is cut
    const std::vector<ShownCharacter> characters = shownCharacters(text);
    QString shown;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The check comes before the append, so the ellipsis appears only when there is a 41st
        // character; a text of exactly 40 is quoted whole.
        if (i == longest) {
            shown += QChar(0x2026);
            break;
        }
        const ShownCharacter &character = characters[i];
        // A character shown as a code counts as one of the 40, however long its code is.
        shown += character.seen ? character.text.toString()
                                : QChar(0x27e8) + characterCode(character.code) + QChar(0x27e9);
    }
    return QChar(0x00ab) + shown + QChar(0x00bb);
}

QString inputProblemTitle()
{
    return QStringLiteral("Ошибка ввода");
}

QString inputProblemText(const QString &quantity, const QString &text, ConversionError error)
{
    switch (error) {
    case ConversionError::Empty:
        return QStringLiteral("Поле %1 пусто. Введите число, например 1.5 или -2.").arg(quantity);
    case ConversionError::NotANumber:
        // One arg call fills both markers in a single pass, so a %1 or %2 inside the typed text
        // stays as typed.
        return QStringLiteral("В поле %1 не число: %2. Введите число, например 1.5 или -2.")
            .arg(quantity, quotedText(text));
    case ConversionError::OutOfRange:
        // Blanks around the number are dropped from the quote, as its size is what is wrong; %3 is
        // filled in both places by the one argument.
        return QStringLiteral("Число в поле %1 слишком велико по модулю: %2. "
                              "Допустимы числа от -%3 до %3.")
            .arg(quantity, quotedText(text.trimmed()), largestAcceptedNumber());
    // No error gives an empty text.
    case ConversionError::None:
        break;
    }
    return {};
}

QString inputTooLongText(const QString &quantity, qsizetype length, qsizetype longest)
{
    return QStringLiteral("Текст в поле %1 не изменён: он стал бы слишком длинным "
                          "(знаков: %2, а допустимо не больше %3).")
        .arg(quantity, groupedNumber(length), groupedNumber(longest));
}

QString areaProblemTitle()
{
    return QStringLiteral("Ошибка вычисления");
}
