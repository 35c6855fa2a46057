// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/rangetexts.h"

#include "core/numbers/numbertext.h"

// Words the limits of the single range for messages, the area message quoting the same number as
// the warnings.
QString largestAcceptedNumber()
{
    return LargestSingleText();
}

QString areaOverflowText()
{
    // One arg() call replaces both %1, so the two limits agree.
    return QStringLiteral("Площадь слишком велика по модулю и не может быть показана: "
                          "допустимы числа от -%1 до %1.")
        .arg(largestAcceptedNumber());
}
