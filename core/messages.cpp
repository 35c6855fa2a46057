// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include <QMessageBox>
#include <QPushButton>

#include <limits>

namespace {

// Long texts are cut in the message so it stays readable.
QString quoted(const QString &text)
{
    // Counted in UTF-16 units: a text of 40 is shown whole, one of 41 as its first 40 and an
    // ellipsis.
    constexpr qsizetype longest = 40;
    const QString shown = text.size() > longest ? text.left(longest) + QChar(0x2026) : text;
    return QChar(0x00ab) + shown + QChar(0x00bb);
}

// The bound named in the warnings, with the seven digits NumberToText gives: 3.402823e+38. Trimmed
// because NumberToText puts a space where a minus would stand, which would split "-%3" into a sign
// and a number.
QString largestSingle()
{
    return NumberToText(std::numeric_limits<float>::max()).trimmed();
}

} // namespace

void showWarning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The text may quote what the user typed, and the default format would guess whether it is
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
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
        // Both values go into one arg call, so a "%1" typed by the user is shown as typed; chained
        // calls would substitute into it.
        return QStringLiteral("В поле %1 не число: %2. Введите число, например 1.5 или -2.")
            .arg(quantity, quoted(text));
    case ConversionError::OutOfRange:
        return QStringLiteral("Число в поле %1 слишком велико по модулю: %2. "
                              "Допустимы числа от -%3 до %3.")
            .arg(quantity, quoted(text.trimmed()), largestSingle());
    // No error gives an empty text. Without a default label, compilers can warn when a new
    // ConversionError is not handled here.
    case ConversionError::None:
        break;
    }
    return {};
}

QString areaProblemTitle()
{
    return QStringLiteral("Ошибка вычисления");
}

QString areaOverflowText()
{
    return QStringLiteral("Площадь слишком велика по модулю и не может быть показана: "
                          "допустимы числа от -%1 до %1.")
        .arg(largestSingle());
}
