// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/texts.h"

#include "core/window/messages.h"

#include <cmath>

namespace crossplot {

namespace {

// Which value of the last graph is beyond the single range.
QString beyondRangeText(const Crossing &crossing)
{
    return (std::isfinite(crossing.d)
                ? QStringLiteral("абсцисса точки пересечения по модулю больше %1")
                : QStringLiteral("дискриминант D больше %1"))
        .arg(largestAcceptedNumber());
}

// Where the parabola, a straight line when a = 0, meets the line.
QString straightParabolaDescription(float b, float c, float k, float m, const Crossing &crossing)
{
    const QString start = QStringLiteral("При a = 0 парабола тоже прямая: ");
    if (b == k)
        return start + (c == m ? QStringLiteral("две прямые совпадают.")
                               : QStringLiteral("две прямые параллельны и не пересекаются."));
    if (crossing.linesMeetAt)
        return start + QStringLiteral("прямые пересекаются в одной точке x = %1, отмеченной "
                                      "красной вертикальной линией.")
                           .arg(describedNumber(*crossing.linesMeetAt));
    return start + QStringLiteral("прямые пересекаются в одной точке, абсцисса которой по "
                                  "модулю больше %1.")
                       .arg(largestAcceptedNumber());
}

// Where the line meets the parabola.
QString meetingDescription(float a, float b, float c, float k, float m, const Crossing &crossing)
{
    const Meeting &meeting = crossing.meeting;
    switch (meeting.kind) {
    case Meeting::Found:
        if (crossing.d == 0.0f)
            return QStringLiteral("Прямая касается параболы в точке x = %1, отмеченной "
                                  "красной вертикальной линией.")
                .arg(describedNumber(meeting.x1));
        return QStringLiteral("Прямая и парабола пересекаются в точках x1 = %1 и x2 = %2, "
                              "отмеченных красными вертикальными линиями.")
            .arg(describedNumber(meeting.x1), describedNumber(meeting.x2));
    case Meeting::OutOfRange:
        return QStringLiteral("Прямая и парабола пересекаются, но точки пересечения нельзя "
                              "вычислить в пределах допустимых чисел: %1.")
            .arg(beyondRangeText(crossing));
    case Meeting::None:
        break;
    }
    if (a != 0.0f)
        return QStringLiteral("Прямая и парабола не пересекаются.");
    return straightParabolaDescription(b, c, k, m, crossing);
}

} // namespace

QString graphDescription(float a, float b, float c, float k, float m, const Crossing &crossing)
{
    return parabolaDescription(a, b, c) +
           QStringLiteral(" Прямая g(x) = k·x + m, где k = %1, m = %2. ")
               .arg(describedNumber(k), describedNumber(m)) +
           meetingDescription(a, b, c, k, m, crossing);
}

QString noFigureText()
{
    return QStringLiteral("Прямая и парабола не ограничивают никакой фигуры: "
                          "площадь между ними не определена.");
}

QString meetingBeyondRangeText(const Crossing &crossing)
{
    return QStringLiteral("Точки пересечения прямой и параболы нельзя вычислить в пределах "
                          "допустимых чисел: %1. Площадь не вычислена.")
        .arg(beyondRangeText(crossing));
}

} // namespace crossplot
