// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for reading and writing numbers, with differential oracles:
// - a text that is read is finite and within the single range, and std::from_chars reads
//   the same single from the same text with the locale's separator mapped to a period
//   and the minus sign U+2212 to "-";
// - a text of plain number characters that from_chars reads as a finite single is read;
// - NumberToText of a value reads back as that value rounded to seven significant digits.
// The first byte picks the locale; the rest is the text, or the bits of a single.

#include "core/numbers/numbertext.h"

#include <QLocale>
#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

const std::array<QLocale, 5> locales{
    QLocale::c(),
    QLocale(QLocale::Russian, QLocale::Russia),
    QLocale(QLocale::English, QLocale::UnitedStates),
    QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France),
};

void check(bool condition, const char *what, const QString &text)
{
    if (condition)
        return;
    std::fprintf(stderr, "oracle failed: %s for \"%s\"\n", what, qPrintable(text));
    std::abort();
}

bool sameSingle(float a, float b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// The value rounded to seven significant digits, by the C library in the C locale.
float roundedToSeven(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", double(value));
    return std::strtof(buffer, nullptr);
}

void checkWriting(float value)
{
    const QString text = NumberToText(value);
    if (!std::isfinite(value)) {
        check(text.isEmpty(), "non-finite value has a text", text);
        return;
    }
    check(text.startsWith(value < 0 ? QLatin1Char('-') : QLatin1Char(' ')), "sign", text);
    const Conversion back = TextToSingle(text, QLocale::c());
    check(bool(back), "written text does not read back", text);
    const float expected = value == 0.0f ? 0.0f : roundedToSeven(value);
    check(sameSingle(back.value, expected), "written text reads back as another value", text);
}

void checkReading(const QString &text, const QLocale &locale)
{
    const Conversion conversion = TextToSingle(text, locale);

    QString mapped = text.trimmed();
    mapped.replace(locale.decimalPoint(), QLatin1String("."));
    mapped.replace(QChar(0x2212), QLatin1Char('-'));
    if (mapped.size() > 1 && mapped[0] == QLatin1Char('+') && mapped[1] != QLatin1Char('-') &&
        mapped[1] != QLatin1Char('+'))
        mapped.remove(0, 1);
    const std::string s = mapped.toStdString();
    float reference = 0.0f;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), reference);
    const bool whole = ptr == s.data() + s.size();
    const bool plain = !s.empty() && s.find_first_not_of("0123456789.eE-") == std::string::npos;

    if (conversion) {
        check(std::isfinite(conversion.value) &&
                  std::abs(conversion.value) <= std::numeric_limits<float>::max(),
              "read value is not a finite single", text);
        if (ec == std::errc::result_out_of_range)
            check(conversion.value == 0.0f, "a number too small for a single is not zero", text);
        else
            check(ec == std::errc() && whole && sameSingle(conversion.value, reference),
                  "read value differs from from_chars", text);
        checkWriting(conversion.value);
    } else if (plain && ec == std::errc() && whole && std::isfinite(reference)) {
        check(false, "a number that from_chars reads was rejected", text);
    }
    if (conversion.error == ConversionError::OutOfRange)
        check(ec == std::errc::result_out_of_range || (ec == std::errc() && std::isinf(reference)),
              "out of range, but from_chars reads it", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale &locale = locales[data[0] % locales.size()];
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const std::size_t length = size - 1;
    if (length == sizeof(float) && (data[0] & 0x80)) {
        float value = 0.0f;
        std::memcpy(&value, rest, sizeof value);
        checkWriting(value);
        return 0;
    }
    checkReading(QString::fromUtf8(rest, qsizetype(length)), locale);
    return 0;
}
