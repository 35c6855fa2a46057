// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbers/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Checks the grammar [+-] digits [. digits] [(e|E) [+-] digits], with at least one digit
// in the mantissa, and finds where the mantissa's digits and the exponent stand.
struct Grammar {
    bool valid = false;
    bool negative = false;
    std::size_t mantissaBegin = 0; // first character after the sign
    std::size_t exponentBegin = 0; // index of 'e', or the text's length
};

Grammar parseGrammar(const std::string &s)
{
    Grammar g;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        g.negative = s[i] == '-';
        ++i;
    }
    g.mantissaBegin = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return g;
    g.exponentBegin = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return g;
    }
    g.valid = i == s.size();
    return g;
}

// For a number that a single cannot hold, tells whether it is too large (rather than too
// small): the decimal position of its first significant digit decides.
bool isTooLarge(const std::string &s, const Grammar &g)
{
    long long position = 0; // power of ten of the first significant digit, plus one
    bool seenPoint = false;
    bool seenDigit = false;
    for (std::size_t i = g.mantissaBegin; i < g.exponentBegin; ++i) {
        const char ch = s[i];
        if (ch == '.') {
            seenPoint = true;
        } else if (!seenDigit && ch == '0') {
            if (seenPoint)
                --position;
        } else {
            seenDigit = true;
            if (!seenPoint)
                ++position;
        }
    }
    long long exponent = 0;
    if (g.exponentBegin < s.size()) {
        std::size_t i = g.exponentBegin + 1;
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-')
            ++i;
        for (; i < s.size() && exponent < 1'000'000; ++i)
            exponent = exponent * 10 + (s[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return position + exponent > 0;
}

} // namespace

Conversion TextToSingle(const QString &text, const QLocale &locale)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {0.0f, ConversionError::Empty};

    const QString point = locale.decimalPoint();
    if (point != QLatin1String("."))
        t.replace(point, QLatin1String("."));
    // The minus sign of typeset texts is a minus too.
    t.replace(QChar(0x2212), QLatin1Char('-'));

    // Anything outside ASCII cannot belong to the grammar; reject it before narrowing.
    for (const QChar ch : t) {
        if (ch.unicode() > 0x7f)
            return {0.0f, ConversionError::NotANumber};
    }
    const std::string s = t.toStdString();
    const Grammar g = parseGrammar(s);
    if (!g.valid)
        return {0.0f, ConversionError::NotANumber};

    // from_chars takes no leading '+'.
    const char *begin = s.data() + (s.front() == '+' ? 1 : 0);
    const char *end = s.data() + s.size();
    // Read straight into a single, so the text is rounded once.
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        if (isTooLarge(s, g))
            return {0.0f, ConversionError::OutOfRange};
        return {g.negative ? -0.0f : 0.0f, ConversionError::None};
    }
    if (ec != std::errc() || ptr != end)
        return {0.0f, ConversionError::NotANumber};
    if (!std::isfinite(value))
        return {0.0f, ConversionError::OutOfRange};
    return {value, ConversionError::None};
}

QString NumberToText(float value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0f)
        value = 0.0f; // a negative zero is shown as zero
    constexpr int significantDigits = 7;
    std::array<char, 32> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, significantDigits);
    const QString digits =
        QString::fromLatin1(buffer.data(), ec == std::errc() ? ptr - buffer.data() : 0);
    return value < 0.0f ? digits : QLatin1Char(' ') + digits;
}
