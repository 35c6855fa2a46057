// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/texts.h"

#include "core/drawing/graphdescription.h"
#include "core/window/inputwarnings.h"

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

// How a single meeting point is shown, after its abscissa.
QString onePointMark(float x, const WorldMap &map)
{
    return map.showsAbscissa(x) ? QStringLiteral("отмеченной красной вертикальной линией")
                                : QStringLiteral("которая лежит %1").arg(beyondGraphDescription());
}

// Two meeting points and how they are shown: both marked, one marked and the other beyond
// the canvas, or both beyond it.
QString twoPointsDescription(float x1, float x2, const WorldMap &map)
{
    const QString first = QStringLiteral("x1 = %1").arg(describedNumber(x1));
    const QString second = QStringLiteral("x2 = %1").arg(describedNumber(x2));
    const QString points =
        QStringLiteral("Прямая и парабола пересекаются в точках %1 и %2").arg(first, second);
    const bool firstShown = map.showsAbscissa(x1);
    const bool secondShown = map.showsAbscissa(x2);
    if (firstShown && secondShown)
        return points + QStringLiteral(", отмеченных красными вертикальными линиями.");
    if (!firstShown && !secondShown)
        return points + QStringLiteral(", которые лежат %1.").arg(beyondGraphDescription());
    return points + QStringLiteral(". Красная вертикальная линия отмечает точку %1, а точка %2 "
                                   "лежит %3.")
                        .arg(firstShown ? first : second, firstShown ? second : first,
                             beyondGraphDescription());
}

// Where the parabola, a straight line when a = 0, meets the line.
QString straightParabolaDescription(float b, float c, float k, float m, const Crossing &crossing,
                                    const WorldMap &map)
{
    const QString start = QStringLiteral("При a = 0 парабола тоже прямая: ");
    if (b == k)
        return start + (c == m ? QStringLiteral("две прямые совпадают.")
                               : QStringLiteral("две прямые параллельны и не пересекаются."));
    if (crossing.linesMeetAt)
        return start + QStringLiteral("прямые пересекаются в одной точке x = %1, %2.")
                           .arg(describedNumber(*crossing.linesMeetAt),
                                onePointMark(*crossing.linesMeetAt, map));
    return start + QStringLiteral("прямые пересекаются в одной точке, абсцисса которой по "
                                  "модулю больше %1.")
                       .arg(largestAcceptedNumber());
}

// Where the line meets the parabola.
QString meetingDescription(float a, float b, float c, float k, float m, const Crossing &crossing,
                           const WorldMap &map)
{
    const Meeting &meeting = crossing.meeting;
    switch (meeting.kind) {
    case Meeting::Found:
        if (crossing.d == 0.0f)
            return QStringLiteral("Прямая касается параболы в точке x = %1, %2.")
                .arg(describedNumber(meeting.x1), onePointMark(meeting.x1, map));
        return twoPointsDescription(meeting.x1, meeting.x2, map);
    case Meeting::OutOfRange:
        return QStringLiteral("Прямая и парабола пересекаются, но точки пересечения нельзя "
                              "вычислить в пределах допустимых чисел: %1.")
            .arg(beyondRangeText(crossing));
    case Meeting::None:
        break;
    }
    if (a != 0.0f)
        return QStringLiteral("Прямая и парабола не пересекаются.");
    return straightParabolaDescription(b, c, k, m, crossing, map);
}

} // namespace

QString graphDescription(float a, float b, float c, float k, float m, const Crossing &crossing,
                         const WorldMap &map)
{
    return parabolaDescription(a, b, c) +
           QStringLiteral(" Прямая g(x) = k·x + m, где k = %1, m = %2. ")
               .arg(describedNumber(k), describedNumber(m)) +
           meetingDescription(a, b, c, k, m, crossing, map);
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
