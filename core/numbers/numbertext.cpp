// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbers/numbertext.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <version>

// Numbers are read and written with <charconv> where the C++ library has it for singles.
// The libc++ of emscripten 3.1.6 has not, and there the C library does the same work in
// the C locale: strtof and snprintf round correctly too, so the values and the texts are
// the same. NUMBER_TEXTS_WITH_C_LIBRARY asks for that way anywhere, so that the tests can
// check it beside the other. GCC's library has them for singles everywhere, even where it
// does not announce the whole of <charconv> (MinGW-w64, whose C library has no uselocale).
#if (defined(__cpp_lib_to_chars) || defined(__GLIBCXX__)) && !defined(NUMBER_TEXTS_WITH_C_LIBRARY)
#define NUMBER_TEXTS_WITH_CHARCONV
#include <charconv>
#else
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#endif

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

enum class Reading { Read, OutOfRange, Failed };

#ifndef NUMBER_TEXTS_WITH_CHARCONV
// Runs a C library call in the C locale, whatever the program's locale says.
template <typename Call> auto inCLocale(Call call)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(cLocale);
    const auto result = call();
    uselocale(previous);
    return result;
}
#endif

// Reads a text of the grammar, without a leading '+', straight into a single, so that it is
// rounded once. A number that the single range cannot hold, beyond the largest or below the
// smallest subnormal, is OutOfRange.
Reading readSingle(const std::string &s, std::size_t offset, float &value)
{
    const char *begin = s.data() + offset;
    const char *end = s.data() + s.size();
#ifdef NUMBER_TEXTS_WITH_CHARCONV
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range)
        return Reading::OutOfRange;
    return ec == std::errc() && ptr == end ? Reading::Read : Reading::Failed;
#else
    char *ptr = nullptr;
    value = inCLocale([&] { return std::strtof(begin, &ptr); });
    if (ptr != end)
        return Reading::Failed;
    // Beyond the largest single strtof gives an infinity; below the smallest subnormal it
    // gives zero of the text's sign, as the caller makes of it.
    if (std::isinf(value))
        return Reading::OutOfRange;
    return Reading::Read;
#endif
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

    float value = 0.0f;
    const Reading reading = readSingle(s, s.front() == '+' ? 1 : 0, value);
    if (reading == Reading::OutOfRange) {
        if (isTooLarge(s, g))
            return {0.0f, ConversionError::OutOfRange};
        return {g.negative ? -0.0f : 0.0f, ConversionError::None};
    }
    if (reading == Reading::Failed)
        return {0.0f, ConversionError::NotANumber};
    if (!std::isfinite(value))
        return {0.0f, ConversionError::OutOfRange};
    return {value, ConversionError::None};
}

QString NumberToText(float value)
{
    // A single's exact value is a double's: rounded once to seven digits either way.
    return DoubleToText(value);
}

QString DoubleToText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        value = 0.0; // a negative zero is shown as zero
    constexpr int significantDigits = 7;
    std::array<char, 32> buffer{};
#ifdef NUMBER_TEXTS_WITH_CHARCONV
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, significantDigits);
    const QString digits =
        QString::fromLatin1(buffer.data(), ec == std::errc() ? ptr - buffer.data() : 0);
#else
    // to_chars with a precision writes as printf's %g does.
    const int length = inCLocale([&] {
        return std::snprintf(buffer.data(), buffer.size(), "%.*g", significantDigits, value);
    });
    const QString digits = QString::fromLatin1(buffer.data(), length > 0 ? length : 0);
#endif
    return value < 0.0 ? digits : QLatin1Char(' ') + digits;
}

QString ShortestText(float value)
{
    if (!std::isfinite(value))
        return {};
    std::array<char, 32> buffer{};
#ifdef NUMBER_TEXTS_WITH_CHARCONV
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), ec == std::errc() ? end - buffer.data() : 0);
#else
    // The fewest significant digits that read back, written as to_chars writes them: the
    // exponent form where %g chooses it.
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        const int length = inCLocale([&] {
            return std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, double(value));
        });
        const float back = inCLocale([&] { return std::strtof(buffer.data(), nullptr); });
        if (length > 0 && back == value)
            return QString::fromLatin1(buffer.data(), length);
    }
    return {};
#endif
}

QString LargestSingleText()
{
    return ShortestText(std::numeric_limits<float>::max());
}
