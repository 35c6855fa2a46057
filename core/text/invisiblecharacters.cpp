// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/invisiblecharacters.h"

#include <QChar>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool isCombiningMark(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

bool isInvisibleCharacter(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // Of the space characters only U+0020 counts as seen; a no-break space, U+00A0, is
        // reported as invisible.
        return code != U' ';
    default:
        break;
    }
    // Default-ignorable characters of other categories (combining grapheme joiner, Hangul
    // fillers, variation selectors, tags...) and the empty Braille pattern.
    constexpr std::pair<char32_t, char32_t> blankRanges[] = {
        {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
        {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFFA0, 0xFFA0},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    // Both ends of a range belong to it, so a single character is written as a pair of equal
    // codes.
    return std::any_of(std::begin(blankRanges), std::end(blankRanges), [code](const auto &range) {
        return code >= range.first && code <= range.second;
    });
}

std::vector<ShownCharacter> shownCharacters(QStringView text, bool (*alsoUnseen)(char32_t))
{
    std::vector<ShownCharacter> characters;
    // False at the start, so a combining mark that opens the text is unseen.
    bool seenBefore = false; // whether the last character was seen as itself
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype start = i;
        char32_t code = text[i].unicode();
        // A surrogate without its partner keeps its own code and is then unseen by its category.
        // The size test keeps a high surrogate at the very end from reading past the text.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // In "e" followed by U+0301 both are seen. After U+200B the same mark is unseen, and so is
        // a further mark behind it, since seenBefore stays false.
        const bool unseen = isInvisibleCharacter(code) || (alsoUnseen && alsoUnseen(code)) ||
                            (isCombiningMark(code) && !seenBefore);
        // The view covers one or two code units of the caller's text and copies nothing, so that
        // text must outlive the returned list.
        characters.push_back({text.mid(start, i + 1 - start), code, !unseen});
        seenBefore = !unseen;
    }
    return characters;
}

QString characterCode(char32_t code)
{
    // Four is a minimum width, filled with zeros: 0xA gives "U+000A", while 0x1F600 keeps its five
    // digits as "U+1F600".
    return QStringLiteral("U+%1").arg(QString::number(uint(code), 16).toUpper(), 4,
                                      QLatin1Char('0'));
}
