// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/texts.h"

#include "core/window/messages.h"

namespace areaplot {

QString graphDescription(float a, float b, float c, float x0, float xn)
{
    return parabolaDescription(a, b, c) +
           QStringLiteral(" Красные вертикальные линии отмечают границы интегрирования "
                          "x0 = %1 и xn = %2.")
               .arg(describedNumber(x0), describedNumber(xn));
}

} // namespace areaplot
