// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/graphdescription.h"

#include "core/numbers/numbertext.h"

QString describedNumber(float value)
{
    // Strips both ends, leaving the surrounding sentence to supply the spacing.
    return NumberToText(value).trimmed();
}

QString emptyGraphDescription()
{
    return QStringLiteral("Пусто: введите коэффициенты и нажмите «Построить график».");
}

QString parabolaDescription(float a, float b, float c)
{
    // One arg() call fills the three places in a single pass, so inserted text is not itself
    // searched for markers.
    return QStringLiteral("Оси x от -5 до 5 и y от -8 до 8. "
                          "Парабола f(x) = a·x² + b·x + c, где a = %1, b = %2, c = %3.")
        .arg(describedNumber(a), describedNumber(b), describedNumber(c));
}

QString beyondGraphDescription()
{
    // Lower case without a full stop, to fit inside a sentence.
    return QStringLiteral("за пределами графика (x от -5 до 5)");
}
