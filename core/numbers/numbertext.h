// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

/// Why a text box's text could not be taken as a single-precision number.
enum class ConversionError {
    None,       ///< the text is a number within the single range
    Empty,      ///< nothing but blanks
    NotANumber, ///< not a signed decimal number
    OutOfRange, ///< a number whose magnitude is beyond the largest single
};

/// The outcome of reading a number: the value, or the reason there is none.
struct Conversion {
    float value = 0.0f;
    ConversionError error = ConversionError::None;

    explicit operator bool() const { return error == ConversionError::None; }
};

/// Reads a signed decimal number, optionally with an exponent, as a single.
/// The decimal separator is the locale's; the period is accepted in every locale too,
/// because results are always shown with a period and users paste them back.
/// The minus sign U+2212 of typeset texts is read as "-". Blanks around the number are
/// ignored. Group separators, "inf", "nan" and anything non-finite are rejected; a number
/// beyond the single range is OutOfRange; a number too small for a single becomes zero of
/// its sign.
Conversion TextToSingle(const QString &text, const QLocale &locale = QLocale());

/// Shows a single with at most seven significant digits and the period as decimal
/// separator: a blank before zero and positive values, "-" before negative ones.
/// A negative zero is shown as zero. Exponent form is used from 1e7 up and below 1e-4.
/// Non-finite values have no text and give an empty string.
QString NumberToText(float value);

/// Shows a double as NumberToText shows a single: seven significant digits, rounded once
/// from its exact value, so that a single shows the same either way. For the steps of a
/// worked solution, which are taken in double.
QString DoubleToText(double value);

/// The shortest text, in the C locale, that TextToSingle reads back as the same single, bit
/// for bit: "1.5", "-0", "1e+38", "7.038531e-26". Non-finite values have no text and give an
/// empty string.
QString ShortestText(float value);

/// The shortest text that reads back as the largest single, "3.4028235e+38": any number up
/// to it is taken.
QString LargestSingleText();
