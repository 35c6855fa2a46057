// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/numbers/numbertext.h"
#include "core/text/rangetexts.h"
#include "core/window/inputwarnings.h"

#include <QTest>

// How warnings quote what was typed, so that a reader sees every character, and the
// bounds they give for the numbers a box accepts.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs its partner once per row. The
    // partner fetches columns by name, so names and types must agree in both.
    void shouldShowInvisibleCharactersAsCodes_data();
    void shouldShowInvisibleCharactersAsCodes();
    void shouldQuoteTheLargestAcceptedNumber();
    void shouldNameTheLengthOfARefusedText_data();
    void shouldNameTheLengthOfARefusedText();
};

void TestMessages::shouldShowInvisibleCharactersAsCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain text") << "1.5"
                                << "«1.5»";
    QTest::newRow("plain blank stays") << "1 5"
                                       << "«1 5»";
    // Being outside ASCII is no reason for a code: the Cyrillic letter and the U+2212 minus are
    // visible, so they are quoted unchanged.
    QTest::newRow("Cyrillic and signs stay") << "Х0 − ±"
                                             << "«Х0 − ±»";
    // U+1D465 takes two QChars in a QString. Judged one by one, its halves would look like lone
    // surrogates and turn into codes.
    QTest::newRow("visible character beyond 16 bits stays")
        << QString::fromUtf8("1\U0001D465") << QString::fromUtf8("«1\U0001D465»");
    QTest::newRow("zero-width space") << QString::fromUtf8("1\u200B") << "«1⟨U+200B⟩»";
    QTest::newRow("direction marks") << QString::fromUtf8("\u200E2\u200F") << "«⟨U+200E⟩2⟨U+200F⟩»";
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E12") << "«⟨U+202E⟩12»";
    // Built from a QChar because decoding UTF-8 can drop a leading byte order mark, and the row
    // would then test a plain "3".
    QTest::newRow("byte order mark") << QString(QChar(0xFEFF)) + "3"
                                     << "«⟨U+FEFF⟩3»";
    QTest::newRow("soft hyphen") << QString::fromUtf8("1\u00AD0") << "«1⟨U+00AD⟩0»";
    QTest::newRow("word joiner") << QString::fromUtf8("1\u20600") << "«1⟨U+2060⟩0»";
    // An octal escape ends after three digits, so the bytes are 1, null, 2 and tab. The length 4
    // is passed because the null would otherwise end the text early.
    QTest::newRow("null and tab") << QString::fromUtf8("1\0002\t", 4) << "«1⟨U+0000⟩2⟨U+0009⟩»";
    QTest::newRow("delete and a C1 control")
        << QString::fromUtf8("\x7f\u0085") << "«⟨U+007F⟩⟨U+0085⟩»";
    QTest::newRow("line break") << "1\n2"
                                << "«1⟨U+000A⟩2»";
    // The plain blank is kept as it is, but these look-alikes are coded, since a reader could not
    // tell them from it.
    QTest::newRow("no-break and thin spaces")
        << QString::fromUtf8("1\u00A0000\u2009") << "«1⟨U+00A0⟩000⟨U+2009⟩»";
    QTest::newRow("ideographic space and line separator")
        << QString::fromUtf8("\u30001\u2028") << "«⟨U+3000⟩1⟨U+2028⟩»";
    QTest::newRow("Hangul filler") << QString::fromUtf8("1\u3164") << "«1⟨U+3164⟩»";
    QTest::newRow("variation selector") << QString::fromUtf8("1\uFE0F") << "«1⟨U+FE0F⟩»";
    QTest::newRow("empty Braille pattern") << QString::fromUtf8("\u28001") << "«⟨U+2800⟩1»";
    QTest::newRow("replacement character stays")
        << QString::fromUtf8("1\uFFFD") << QString::fromUtf8("«1\uFFFD»");
    QTest::newRow("tag character beyond 16 bits")
        << QString::fromUtf8("1\U000E0031") << "«1⟨U+E0031⟩»";
    // UTF-8 cannot encode half of a surrogate pair, hence the QChar. The "1" after it is no low
    // surrogate, so the half stays alone and gets its own code.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1"
                                    << "«⟨U+D800⟩1»";
    // With no character of its own to sit on, the mark would be drawn on the opening quote, so it
    // is shown as a code.
    QTest::newRow("combining mark at the start") << QString::fromUtf8("\u03011") << "«⟨U+0301⟩1»";
    // The second mark follows a code rather than a visible character, so it is coded as well.
    QTest::newRow("combining marks at the start")
        << QString::fromUtf8("\u0301\u03081") << "«⟨U+0301⟩⟨U+0308⟩1»";
    // Left as it is, the accent would land on the closing bracket of the code before it.
    QTest::newRow("combining mark after a code")
        << QString::fromUtf8("1\u200B\u0301") << "«1⟨U+200B⟩⟨U+0301⟩»";
    // Spacing and enclosing marks belong to other Unicode categories than the accents above, but
    // need a base just the same.
    QTest::newRow("spacing mark at the start") << QString::fromUtf8("\u0903x") << "«⟨U+0903⟩x»";
    QTest::newRow("enclosing mark at the start") << QString::fromUtf8("\u20DD1") << "«⟨U+20DD⟩1»";
    QTest::newRow("combining mark beyond 16 bits at the start")
        << QString::fromUtf8("\U0001D1671") << "«⟨U+1D167⟩1»";
    QTest::newRow("combining mark on a digit stays")
        << QString::fromUtf8("1\u0301") << QString::fromUtf8("«1\u0301»");
    QTest::newRow("combining marks on a letter stay")
        << QString::fromUtf8("e\u0301\u0308") << QString::fromUtf8("«e\u0301\u0308»");
    // A plain blank counts as a base, unlike the zero-width space above.
    QTest::newRow("combining mark on a blank stays")
        << QString::fromUtf8("1 \u0301") << QString::fromUtf8("«1 \u0301»");
    QTest::newRow("41 characters are cut after the 40th") << QString(40, '7') + "8"
                                                          << "«" + QString(40, '7') + "…»";
    QTest::newRow("40 characters are not cut") << QString(40, '7') << "«" + QString(40, '7') + "»";
    // A code counts as one character although it is shown as eight, and so does a surrogate pair:
    // 38 ones, U+200B and U+1D465 make 40, so the last U+200B gives way to the ellipsis.
    QTest::newRow("cut counts whole characters, codes shown")
        << QString(38, '1') + QString::fromUtf8("\u200B\U0001D465\u200B")
        << "«" + QString(38, '1') + QString::fromUtf8("⟨U+200B⟩\U0001D465…»");
}

void TestMessages::shouldShowInvisibleCharactersAsCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);

    QCOMPARE(quotedText(text), quoted);
    // The whole warning must carry the same quotation, not a second rendering of the typed text.
    QVERIFY2(inputProblemText("a", text, ConversionError::NotANumber).contains(quoted),
             qPrintable(inputProblemText("a", text, ConversionError::NotANumber)));
}

void TestMessages::shouldQuoteTheLargestAcceptedNumber()
{
    QCOMPARE(largestAcceptedNumber(), "3.4028235e+38");
    // 4e38 still fits a double but not a single, so the warning has to name the bounds.
    const QString message = inputProblemText("a", "4e38", ConversionError::OutOfRange);
    QVERIFY2(message.endsWith("Допустимы числа от -3.4028235e+38 до 3.4028235e+38."),
             qPrintable(message));
    // The same bounds end this message, but with a small first letter, so the two endings are
    // compared separately.
    QVERIFY2(areaOverflowText().endsWith("допустимы числа от -3.4028235e+38 до 3.4028235e+38."),
             qPrintable(areaOverflowText()));
    // The quoted bounds are accepted, as the message says.
    QVERIFY(TextToSingle("3.4028235e+38", QLocale::c()));
    // The quoted digits lie slightly beyond the exact bound and are accepted because they round
    // back to it.
    QVERIFY(TextToSingle("-3.4028235e+38", QLocale::c()));
}

void TestMessages::shouldNameTheLengthOfARefusedText_data()
{
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("message");

    QTest::newRow("just over the limit")
        << qsizetype(100001)
        << "Текст в поле x0 не изменён: он стал бы слишком длинным "
           "(знаков: 100\u00a0001, а допустимо не больше 100\u00a0000).";
    QTest::newRow("ten million")
        << qsizetype(10000000)
        << "Текст в поле x0 не изменён: он стал бы слишком длинным "
           "(знаков: 10\u00a0000\u00a0000, а допустимо не больше 100\u00a0000).";
    // Grouping starts at four digits. This length is below the limit, which shows that the
    // function words the message without comparing the two numbers.
    QTest::newRow("four digits") << qsizetype(1234)
                                 << "Текст в поле x0 не изменён: он стал бы слишком длинным "
                                    "(знаков: 1\u00a0234, а допустимо не больше 100\u00a0000).";
    QTest::newRow("three digits") << qsizetype(999)
                                  << "Текст в поле x0 не изменён: он стал бы слишком длинным "
                                     "(знаков: 999, а допустимо не больше 100\u00a0000).";
}

void TestMessages::shouldNameTheLengthOfARefusedText()
{
    QFETCH(qsizetype, length);
    QFETCH(QString, message);

    // The limit is an argument too, so the 100 000 in the expected texts comes from this call.
    QCOMPARE(inputTooLongText("x0", length, 100000), message);
}

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
