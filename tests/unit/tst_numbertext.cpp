// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/referencetable.h"

#include "core/numbers/numbertext.h"

#include <QTest>

#include <cmath>
#include <limits>

// Test columns store their values through Qt's meta-type system, and two tables below have a
// column of this enum. The macro belongs at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ConversionError)

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void shouldReadNumbers_data();
    void shouldReadNumbers();
    void shouldRejectText_data();
    void shouldRejectText();
    void shouldKeepSignOfTinyNumbers();
    void shouldRoundAsTheReference_data();
    void shouldRoundAsTheReference();
    void shouldWriteNumbers_data();
    void shouldWriteNumbers();
    void shouldWriteDoublesAsSingles_data();
    void shouldWriteDoublesAsSingles();
    void shouldReadBackWhatItWrites_data();
    void shouldReadBackWhatItWrites();
    void shouldReadTheMinusSign_data();
    void shouldReadTheMinusSign();
    void shouldWriteTheLargestSingleShortest();
    void shouldWriteTheShortestTextThatReadsBack_data();
    void shouldWriteTheShortestTextThatReadsBack();
    void shouldReadBackEveryShortestTextBitForBit();
};

namespace {

// Russian writes a decimal comma and groups digits with a no-break space; US English writes a
// decimal point and groups with a comma. The tables use the three locales to separate what reads
// alike everywhere from what depends on the locale.
const QLocale comma(QLocale::Russian, QLocale::Russia);
const QLocale period(QLocale::English, QLocale::UnitedStates);
const QLocale cLocale = QLocale::c();

// For texts that must read the same in all three locales. The suffix keeps the row names distinct,
// so a failure tells which locale broke.
void addLocales(const char *name, const QString &text, float value)
{
    QTest::addRow("%s, comma locale", name) << comma << text << value;
    QTest::addRow("%s, period locale", name) << period << text << value;
    QTest::addRow("%s, C locale", name) << cLocale << text << value;
}

} // namespace

void TestNumberText::shouldReadNumbers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");

    addLocales("integer", "42", 42.0f);
    addLocales("negative", "-3", -3.0f);
    addLocales("plus sign", "+7", 7.0f);
    // The period is a decimal separator in the comma locale as well, not just where the locale
    // prescribes it.
    addLocales("period separator", "2.5", 2.5f);
    addLocales("blanks around", "  -0.25\t", -0.25f);
    addLocales("no integer part", ".5", 0.5f);
    addLocales("no fraction digits", "5.", 5.0f);
    addLocales("exponent", "1.5e3", 1500.0f);
    addLocales("capital exponent, signed", "-2E-2", -0.02f);
    // The leading blank stands where a negative number has its minus, as in the texts DoubleToText
    // is expected to write below.
    addLocales("shown result pasted back", " 0.6666667", 0.6666667f);
    addLocales("largest single", "3.40282347e38", std::numeric_limits<float>::max());
    // This decimal is about 3.4e30 above the largest single, while the halfway point to the next
    // step is about 1.0e31 above it, so it rounds down and is accepted.
    addLocales("rounds down to the largest single", "3.4028235e38",
               std::numeric_limits<float>::max());
    // The smallest subnormal is about 1.4013e-45, so two digits are enough to reach it and not
    // zero.
    addLocales("smallest subnormal", "1.4e-45", std::numeric_limits<float>::denorm_min());
    addLocales("long digit string", "0.1000000000000000000000000001", 0.1f);
    QTest::newRow("comma separator, comma locale") << comma << "2,5" << 2.5f;
    QTest::newRow("comma with exponent, comma locale") << comma << "-1,25e1" << -12.5f;
    QTest::newRow("comma separator, German locale")
        << QLocale(QLocale::German, QLocale::Germany) << "0,75" << 0.75f;
    // German groups digits with a period, yet the text reads as 1 and not as a thousand: grouping
    // is not supported in any of these locales.
    QTest::newRow("period is decimal in German locale")
        << QLocale(QLocale::German, QLocale::Germany) << "1.000" << 1.0f;
    // The no-break blank is trimmed at the ends like a plain one; between digits it is refused, as
    // a row of the next table shows.
    QTest::newRow("non-breaking blank around") << comma << QString("\u00a07\u00a0") << 7.0f;
}

void TestNumberText::shouldReadNumbers()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(float, value);

    const Conversion conversion = TextToSingle(text, locale);
    // The error is compared first: a failed QCOMPARE leaves the slot, so a refused text is
    // reported as such and not as a wrong value.
    QCOMPARE(conversion.error, ConversionError::None);
    // QCOMPARE allows floats a small relative difference. Exact rounding is left to
    // shouldRoundAsTheReference, which compares bits.
    QCOMPARE(conversion.value, value);
}

void TestNumberText::shouldRejectText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ConversionError>("error");

    // Unlike addLocales, this takes an error in place of a value, since a refused text has no
    // number to expect.
    const auto rows = [](const char *name, const QString &text, ConversionError error) {
        for (const QLocale &locale : {comma, period, cLocale})
            QTest::addRow("%s, %s", name, qPrintable(locale.name())) << locale << text << error;
    };
    rows("empty", "", ConversionError::Empty);
    // Blanks are trimmed before the text is judged, so this counts as empty, not as a malformed
    // number.
    rows("blanks only", "   ", ConversionError::Empty);
    rows("letters", "abc", ConversionError::NotANumber);
    rows("trailing letters", "12abc", ConversionError::NotANumber);
    rows("inner blank", "1 000", ConversionError::NotANumber);
    rows("two separators", "1.2.3", ConversionError::NotANumber);
    rows("sign alone", "-", ConversionError::NotANumber);
    // A missing integer part or missing fraction digits are fine, as ".5" and "5." show, but not
    // both at once.
    rows("point alone", ".", ConversionError::NotANumber);
    rows("two signs", "--1", ConversionError::NotANumber);
    rows("exponent without digits", "1e", ConversionError::NotANumber);
    rows("exponent alone", "e5", ConversionError::NotANumber);
    // Number parsers often take inf and nan as words. Here they are malformed text, not values out
    // of range.
    rows("inf", "inf", ConversionError::NotANumber);
    rows("negative infinity", "-Infinity", ConversionError::NotANumber);
    rows("nan", "NaN", ConversionError::NotANumber);
    rows("hexadecimal", "0x10", ConversionError::NotANumber);
    rows("formula", "1/3", ConversionError::NotANumber);
    rows("Cyrillic letter", "Х0", ConversionError::NotANumber);
    rows("beyond the single range", "1e39", ConversionError::OutOfRange);
    rows("negative beyond the single range", "-3.5e38", ConversionError::OutOfRange);
    // This overflows a double too, and must still be told apart from malformed text.
    rows("beyond even double", "1e400", ConversionError::OutOfRange);
    // 3.40282357e38 written out. It lies just past the halfway point near 3.402823568e38, so it
    // rounds beyond the largest single, where 3.4028235e38 above still rounds down.
    rows("many digits beyond", "340282357000000000000000000000000000000",
         ConversionError::OutOfRange);
    // The comma is a decimal separator only where the locale says so; elsewhere it is refused
    // rather than skipped as a group separator, which would turn 2,5 into 25.
    QTest::newRow("comma in period locale") << period << "2,5" << ConversionError::NotANumber;
    QTest::newRow("comma in C locale") << cLocale << "2,5" << ConversionError::NotANumber;
    QTest::newRow("group separator, period locale")
        << period << "1,000.5" << ConversionError::NotANumber;
    QTest::newRow("group separator, comma locale")
        << comma << QString("1\u00a0000") << ConversionError::NotANumber;
    QTest::newRow("comma and period, comma locale")
        << comma << "1,000.5" << ConversionError::NotANumber;
}

void TestNumberText::shouldRejectText()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(ConversionError, error);

    const Conversion conversion = TextToSingle(text, locale);
    QCOMPARE(conversion.error, error);
    // A Conversion tests false when it carries an error, so callers can check it without naming
    // the error.
    QVERIFY(!conversion);
}

void TestNumberText::shouldKeepSignOfTinyNumbers()
{
    // Too small for a single: zero, not an error.
    const Conversion positive = TextToSingle("1e-50", cLocale);
    // 1e-400 is too small even for a double, so the sign must survive an underflow at that stage
    // as well.
    const Conversion negative = TextToSingle("-1e-400", cLocale);
    QVERIFY(positive);
    QVERIFY(negative);
    QCOMPARE(positive.value, 0.0f);
    // Negative and positive zero compare equal, so the comparison above cannot see the sign.
    QVERIFY(!std::signbit(positive.value));
    QCOMPARE(negative.value, 0.0f);
    QVERIFY(std::signbit(negative.value));
}

void TestNumberText::shouldRoundAsTheReference_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("bits");

    // Texts that lie halfway between two singles or next to the ends of the single range.
    for (const QStringList &row : Reference::rows(QStringLiteral("read")))
        for (const QLocale &locale : {comma, period, cLocale})
            QTest::addRow("%s, %s", qPrintable(row[0]), qPrintable(locale.name()))
                << locale << Reference::text(row[1]) << row[2];
}

void TestNumberText::shouldRoundAsTheReference()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, bits);

    const Conversion conversion = TextToSingle(text, locale);
    // The column holds either the expected bits or these words. In the second case there is no
    // value to compare, so the test ends here.
    if (bits == QLatin1String("out of range")) {
        QCOMPARE(conversion.error, ConversionError::OutOfRange);
        return;
    }
    QCOMPARE(conversion.error, ConversionError::None);
    // Compared as bits, because the tolerance of QCOMPARE for floats would hide a result that is
    // one single off.
    QCOMPARE(Reference::hex(conversion.value), bits);
}

void TestNumberText::shouldWriteNumbers_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");

    // A "text" row holds a name, the single, its shown text and, in the fourth field, the bits
    // that text reads back as.
    for (const QStringList &row : Reference::rows(QStringLiteral("text")))
        QTest::newRow(qPrintable(row[0])) << Reference::single(row[1]) << Reference::text(row[2]);
    QTest::newRow("infinity has no text") << std::numeric_limits<float>::infinity() << "";
    QTest::newRow("nan has no text") << std::numeric_limits<float>::quiet_NaN() << "";
}

void TestNumberText::shouldWriteNumbers()
{
    QFETCH(float, value);
    QFETCH(QString, text);

    QCOMPARE(NumberToText(value), text);
}

void TestNumberText::shouldWriteDoublesAsSingles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // A single's text, from the reference, is the text of the same value as a double.
    for (const QStringList &row : Reference::rows(QStringLiteral("text")))
        QTest::newRow(qPrintable(row[0]))
            << double(Reference::single(row[1])) << Reference::text(row[2]);
    // Doubles no single holds, by hand: seven digits, rounded once, with the period in every
    // locale.
    QTest::newRow("beyond the single range") << 1.5e39 << " 1.5e+39";
    // The minus takes the place of the leading blank, so both signs give the same width.
    QTest::newRow("digits a single has not") << -2.0 / 3.0 << "-0.6666667";
    // Both halves are exact in a double, so these are true ties: 1234567.5 lies between 1234567
    // and 1234568 and goes up to the even one, 1234568.5 goes down to the same number.
    QTest::newRow("a tie of the decimal digits, up to even") << 1234567.5 << " 1234568";
    QTest::newRow("a tie of the decimal digits, down to even") << 1234568.5 << " 1234568";
    // Shown results drop the sign of zero, while ShortestText keeps it.
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("infinity has no text") << std::numeric_limits<double>::infinity() << "";
}

void TestNumberText::shouldWriteDoublesAsSingles()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(DoubleToText(value), text);
}

void TestNumberText::shouldReadBackWhatItWrites_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // These are the bits of the shown digits, not of the single that was written: seven digits do
    // not identify every single, so the two can differ.
    QTest::addColumn<QString>("bits");

    // A shown result pasted back reads as the shown digits in every locale.
    for (const QStringList &row : Reference::rows(QStringLiteral("text")))
        for (const QLocale &locale : {comma, period, cLocale})
            QTest::addRow("%s, %s", qPrintable(row[0]), qPrintable(locale.name()))
                << locale << Reference::text(row[2]) << row[3];
}

void TestNumberText::shouldReadBackWhatItWrites()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, bits);

    const Conversion back = TextToSingle(text, locale);
    // The text is passed as the message, since a bare failure would not show which digits were
    // refused.
    QVERIFY2(back, qPrintable(text));
    QCOMPARE(Reference::hex(back.value), bits);
}

void TestNumberText::shouldReadTheMinusSign_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<ConversionError>("error");
    QTest::addColumn<float>("value");

    // Given by its code point, because U+2212 and the hyphen-minus are hard to tell apart in
    // source text.
    const QString minus(QChar(0x2212));
    const auto rows = [](const char *name, const QString &text, ConversionError error,
                         float value) {
        for (const QLocale &locale : {comma, period, cLocale})
            QTest::addRow("%s, %s", name, qPrintable(locale.name()))
                << locale << text << error << value;
    };
    rows("integer", minus + "3", ConversionError::None, -3.0f);
    rows("fraction with a period", minus + "0.25", ConversionError::None, -0.25f);
    // The exponent takes the sign as well: 1.5e−3 is 0.0015.
    rows("exponent sign", "1.5e" + minus + "3", ConversionError::None, 0.0015f);
    rows("both signs", minus + "2E" + minus + "1", ConversionError::None, -0.2f);
    rows("blanks around", " " + minus + "7 ", ConversionError::None, -7.0f);
    rows("sign alone", minus, ConversionError::NotANumber, 0.0f);
    rows("two minus signs", minus + minus + "1", ConversionError::NotANumber, 0.0f);
    // One sign is allowed in front, however it is spelled, so mixing the two minus characters does
    // not get a second one through.
    rows("minus after a hyphen-minus", "-" + minus + "1", ConversionError::NotANumber, 0.0f);
    rows("plus and minus", "+" + minus + "1", ConversionError::NotANumber, 0.0f);
    // No subtraction is worked out; a minus is accepted at the front or after the exponent letter.
    rows("between digits", "1" + minus + "2", ConversionError::NotANumber, 0.0f);
    rows("beyond the single range", minus + "1e39", ConversionError::OutOfRange, 0.0f);
    QTest::newRow("comma fraction, comma locale")
        << comma << minus + "2,5" << ConversionError::None << -2.5f;
}

void TestNumberText::shouldReadTheMinusSign()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(ConversionError, error);
    QFETCH(float, value);

    const Conversion conversion = TextToSingle(text, locale);
    QCOMPARE(conversion.error, error);
    // Checked for the refused rows too: they expect 0, so a failed conversion must not leave a
    // partly read number behind.
    QCOMPARE(conversion.value, value);
}

void TestNumberText::shouldWriteTheLargestSingleShortest()
{
    // The largest single is 340282346638528859811704183484516925440; seven digits,
    // 3.402823e38, lie nearer the single below it, so eight are needed.
    QCOMPARE(LargestSingleText(), "3.4028235e+38");
}

void TestNumberText::shouldWriteTheShortestTextThatReadsBack_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // Worked out by hand: the fewest significant digits whose decimal lies nearer the single
    // than either neighbour.
    QTest::newRow("a half") << 1.5f << "1.5";
    QTest::newRow("a tenth, which no single is") << 0.1f << "0.1";
    QTest::newRow("negative zero keeps its sign") << -0.0f << "-0";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("an integer") << -4.0f << "-4";
    // Rounding a decimal to a double and then to a single can end on the neighbour of the single
    // nearest to the decimal. This row holds the search for the fewest digits to the direct
    // rounding.
    QTest::newRow("double rounding through a double") << 7.038531e-26f << "7.038531e-26";
    // One digit is enough: the single is about 1.4e-45 and its neighbours are 0 and 2.8e-45, so
    // anything between about 0.7e-45 and 2.1e-45 reads back as it.
    QTest::newRow("the smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1e-45";
    QTest::newRow("the largest single") << std::numeric_limits<float>::max() << "3.4028235e+38";
    // The single is about 0.333333343 and its neighbours are about 3e-8 away. 0.3333333 is 4.3e-8
    // off and reads as the one below, so an eighth digit is needed.
    QTest::newRow("a third") << 1.0f / 3.0f << "0.33333334";
    QTest::newRow("infinity has none") << std::numeric_limits<float>::infinity() << "";
    QTest::newRow("nan has none") << std::numeric_limits<float>::quiet_NaN() << "";
}

void TestNumberText::shouldWriteTheShortestTextThatReadsBack()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(ShortestText(value), text);
}

void TestNumberText::shouldReadBackEveryShortestTextBitForBit()
{
    // Every 4099th bit pattern of the finite singles, of both signs, and the table's singles.
    QList<float> values;
    // 0x7f800000 is the pattern of infinity, so the loop stays with zero, subnormals and normal
    // numbers, about 522,000 of each sign. The odd step varies the low bits; a power of two would
    // leave them all zero.
    for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 4099)
        values << Reference::singleOf(std::uint32_t(bits))
               << Reference::singleOf(std::uint32_t(bits) | 0x80000000u);
    for (const QStringList &row : Reference::rows("text"))
        values << Reference::single(row[1]);
    for (const float value : values) {
        const Conversion back = TextToSingle(ShortestText(value), QLocale::c());
        // Bits are compared so that a neighbouring single or a lost minus on zero counts as a
        // failure. A refused text is caught first, before its value is looked at.
        if (!back || Reference::bitsOf(back.value) != Reference::bitsOf(value))
            QFAIL(qPrintable(QStringLiteral("%1 is written %2")
                                 .arg(Reference::hex(value), ShortestText(value))));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
