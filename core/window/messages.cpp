// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/messages.h"

#include "core/numbers/numbertext.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#ifdef Q_OS_WASM
#include <QTimer>
#endif

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Characters that show as nothing, or as a blank that cannot be told from the plain one.
bool isInvisible(char32_t code)
{
    // The category alone settles control characters such as a tab, format characters such as
    // U+200B, and a surrogate without its partner. The table below is for characters whose
    // category would let them pass as visible.
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        // The no-break space U+00A0 has this category and counts as invisible; the plain space
        // U+0020 does not.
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
    // Both ends belong to a range, so a single character is listed with the same code twice.
    return std::any_of(std::begin(blankRanges), std::end(blankRanges), [code](const auto &range) {
        return code >= range.first && code <= range.second;
    });
}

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

QString codeOf(char32_t code)
{
    // The digits are put in upper case before they go in, then padded on the left to four: 9 gives
    // ⟨U+0009⟩, while 0x1BCA0 keeps all five of its digits.
    return QStringLiteral("\u27e8U+%1\u27e9")
        .arg(QString::number(uint(code), 16).toUpper(), 4, QLatin1Char('0'));
}

// A count in the Russian way, its digits in groups of three with no-break spaces between.
QString groupedNumber(qsizetype count)
{
    QString digits = QString::number(count);
    // The first space goes three digits from the end and the rest follow to the left, so an
    // insertion never shifts a position still to be used: 12345 is split at 2 into 12 and 345. A
    // count of up to three digits skips the loop.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QChar(0x00a0));
    return digits;
}

} // namespace

// Walks the text by code point, not by UTF-16 unit: i is the position in units, while characters
// counts code points against the limit. Each one is added as itself or as its code, and baseBefore
// carries that choice over to the next, which may be a combining mark.
QString quotedText(const QString &text)
{
    constexpr int longest = 40; // characters shown before the text is cut
    QString shown;
    int characters = 0;
    bool baseBefore = false; // whether the last character was shown as itself
    for (qsizetype i = 0; i < text.size(); ++i, ++characters) {
        // Tested before the character is added: a 41st brings the ellipsis, while a text of
        // exactly 40 ends the loop without one.
        if (characters == longest) {
            shown += QChar(0x2026);
            break;
        }
        const qsizetype start = i;
        char32_t code = text[i].unicode();
        // A surrogate pair is one character: D83D DE00 is read as U+1F600, and the extra step of i
        // takes the loop past both halves. The bound on i + 1 keeps a high half at the very end
        // from reading beyond the text. A lone half keeps its own value, which isInvisible turns
        // into a code.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // A combining mark with nothing visible before it would sit on the opening quote
        // or on a code's bracket, where no reader finds it.
        const bool shownAsCode = isInvisible(code) || (isCombiningMark(code) && !baseBefore);
        if (shownAsCode)
            shown += codeOf(code);
        else
            shown += QStringView(text).mid(start, i + 1 - start);
        // A mark shown as itself can carry the next one, so several may stack on one letter: e,
        // U+0301, U+0323 all stay. At the start of the text the same two marks both become codes,
        // because the first leaves this false.
        baseBefore = !shownAsCode;
    }
    return QChar(0x00ab) + shown + QChar(0x00bb);
}

QString largestAcceptedNumber()
{
    return LargestSingleText();
}

void showWarning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The texts quote what the user typed and the paths of files; read as markup, a typed <b>
    // would disappear from the warning.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
#ifdef Q_OS_WASM
    // A page has no window manager to give a new window the keyboard, and to give it back
    // when the window closes: the warning takes it itself, so that Enter closes it, and
    // the window under it takes it back.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    // The warning may have no parent, and then there is no window to hand the keyboard back to.
    if (parent)
        parent->window()->activateWindow();
#else
    box.exec();
#endif
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    // Any way of closing the box other than the Yes button counts as a refusal.
    return box.exec() == QMessageBox::Yes;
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
        // One arg call puts in both values at once, so a percent sign and digit inside the quoted
        // text are not taken for a marker. Blanks at the ends stay in the quote.
        return QStringLiteral("В поле %1 не число: %2. Введите число, например 1.5 или -2.")
            .arg(quantity, quotedText(text));
    case ConversionError::OutOfRange:
        // Here the text did read as a number, so the blanks around it are dropped from the quote.
        return QStringLiteral("Число в поле %1 слишком велико по модулю: %2. "
                              "Допустимы числа от -%3 до %3.")
            .arg(quantity, quotedText(text.trimmed()), largestAcceptedNumber());
    case ConversionError::None:
        break;
    }
    // Reached for ConversionError::None, which has nothing to explain.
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

QString areaOverflowText()
{
    return QStringLiteral("Площадь слишком велика по модулю и не может быть показана: "
                          "допустимы числа от -%1 до %1.")
        .arg(largestAcceptedNumber());
}

QString describedNumber(float value)
{
    // NumberToText leaves a blank before a positive number, which would double the space after "a
    // = " in the description.
    return NumberToText(value).trimmed();
}

QString emptyGraphDescription()
{
    return QStringLiteral("Пусто: введите коэффициенты и нажмите «Построить график».");
}

QString parabolaDescription(float a, float b, float c)
{
    // The axis ranges are written out in words here, and the x range again in
    // beyondGraphDescription(); a change of the graph's window has to reach both.
    return QStringLiteral("Оси x от -5 до 5 и y от -8 до 8. "
                          "Парабола f(x) = a·x² + b·x + c, где a = %1, b = %2, c = %3.")
        .arg(describedNumber(a), describedNumber(b), describedNumber(c));
}

QString beyondGraphDescription()
{
    // A fragment to be set inside a sentence, hence no capital letter and no full stop.
    return QStringLiteral("за пределами графика (x от -5 до 5)");
}

QString copyGraphCommand()
{
    return QStringLiteral("Копировать график");
}

QString saveGraphCommand()
{
    return QStringLiteral("Сохранить график…");
}

QString printGraphCommand()
{
    return QStringLiteral("Печать…");
}

QString saveDialogTitle()
{
    return QStringLiteral("Сохранить график");
}

QString saveTypeQuestion()
{
    return QStringLiteral("В каком виде сохранить график?");
}

QString saveProblemTitle()
{
    return QStringLiteral("График не сохранён");
}

QString printProblemTitle()
{
    return QStringLiteral("График не напечатан");
}

QString replaceFileTitle()
{
    return QStringLiteral("Файл уже есть");
}

QString replaceFileQuestion(const QString &path)
{
    return QStringLiteral("Файл %1 уже есть. Заменить его графиком?")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"));
}

QString saveProblemText(const QString &path, const QString &reason)
{
    // The reason lands between a colon and a full stop, so it must come without a full stop of its
    // own. Path and reason go in together, which keeps a %2 in a file's name as it is.
    return QStringLiteral("Не удалось сохранить график в файл %1: %2. Построенные графики "
                          "остались на месте.")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"), reason);
}

QString printProblemText()
{
    return QStringLiteral("Не удалось напечатать график: принтер не принял задание.");
}

QString drawingProgressText()
{
    return QStringLiteral("Рисуются построенные графики…");
}

QString stopText()
{
    return QStringLiteral("Отменить");
}

QString printToFileProblemText(const QString &path, const QString &reason)
{
    // Built like saveProblemText(), with the same demands on the reason.
    return QStringLiteral("Не удалось напечатать график в файл %1: %2. Построенные графики "
                          "остались на месте.")
        .arg(QStringLiteral("«") + QDir::toNativeSeparators(path) + QStringLiteral("»"), reason);
}

QString pageAreaText(const QString &area)
{
    // The label already ends in a space, so the blank before a positive area is trimmed off.
    return QStringLiteral("Площадь фигуры: ") + area.trimmed();
}

QString pageCaption(const QString &description, const QString &areaLine)
{
    // Without an area the caption must not end in a line break, which would add an empty line to
    // it.
    if (areaLine.isEmpty())
        return description;
    return description + QLatin1Char('\n') + areaLine;
}
