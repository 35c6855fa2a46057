// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/texts.h"

#include "core/drawing/graphdescription.h"
#include "core/text/rangetexts.h"

#include <cmath>
#include <limits>

namespace crossplot {

namespace {

// Which value of the last graph is beyond the single range.
QString beyondRangeText(const Crossing &crossing)
{
    // D is looked at first because the roots are taken from it: only when D itself fits a single
    // can an abscissa be the value that overflowed.
    return (std::isfinite(crossing.d)
                ? QStringLiteral("абсцисса точки пересечения по модулю больше %1")
                : QStringLiteral("дискриминант D больше %1"))
        .arg(largestAcceptedNumber());
}

// How a single meeting point is shown, after its abscissa.
QString onePointMark(float x, const WorldMap &map)
{
    // Both wordings are clauses agreeing with the feminine "точке", so a caller must put them
    // after "в точке x = …" or "в одной точке x = …" and a comma.
    return map.showsAbscissa(x) ? QStringLiteral("отмеченной красной вертикальной линией")
                                : QStringLiteral("которая лежит %1").arg(beyondGraphDescription());
}

// Two meeting points and how they are shown: both marked, one marked and the other beyond
// the canvas, or both beyond it.
QString twoPointsDescription(float x1, float x2, const WorldMap &map)
{
    // Each label stays with its own value and the points are not sorted: for a < 0, x1 is the
    // larger.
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
    // Exactly one point is visible here, so the two choices are mirror images: with only x2 on the
    // canvas, %1 becomes "x2 = …" and %2 becomes "x1 = …".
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
    // Equal slopes must be ruled out first, since linesMeetAt is empty both for them and for a
    // meeting point that is too large. With b = k = 2, c = 1 and m = 1 the lines coincide; with m
    // = 3 they are parallel.
    if (b == k)
        return start + (c == m ? QStringLiteral("две прямые совпадают.")
                               : QStringLiteral("две прямые параллельны и не пересекаются."));
    if (crossing.linesMeetAt)
        return start + QStringLiteral("прямые пересекаются в одной точке x = %1, %2.")
                           .arg(describedNumber(*crossing.linesMeetAt),
                                onePointMark(*crossing.linesMeetAt, map));
    // The slopes differ, so a meeting point exists and only its size keeps it from being given: m
    // − c = 1e30 over b − k = 1e-10 would be 1e40.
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
        // The roots are computed from this same rounded D, so at zero they are equal and x1 speaks
        // for both. For a = 1, b = c = 0, k = 2, m = −1, D = 4 − 4 = 0 and the line touches at x =
        // 1.
        if (crossing.d == 0.0f)
            return QStringLiteral("Прямая касается параболы в точке x = %1, %2.")
                .arg(describedNumber(meeting.x1), onePointMark(meeting.x1, map));
        return twoPointsDescription(meeting.x1, meeting.x2, map);
    case Meeting::OutOfRange:
        return QStringLiteral("Прямая и парабола пересекаются, но точки пересечения нельзя "
                              "вычислить в пределах допустимых чисел: %1.")
            .arg(beyondRangeText(crossing));
    // This kind covers both a negative discriminant and a = 0, which need different sentences; the
    // value of a tells them apart after the switch.
    case Meeting::None:
        break;
    }
    if (a != 0.0f)
        return QStringLiteral("Прямая и парабола не пересекаются.");
    return straightParabolaDescription(b, c, k, m, crossing, map);
}

// A value of the solution beyond the single range, which has no number: its bound.
QString beyondRangeMark()
{
    return QStringLiteral(" > ") + largestAcceptedNumber();
}

// "name = formula = value", or "name = formula, |name| > largest" for a value beyond the
// single range.
QString valueLine(const QString &name, const QString &formula, float value)
{
    const QString start = name + QStringLiteral(" = ") + formula;
    // An infinite single marks a value that overflowed. It has no digits to print, so the line
    // ends with a bound on its absolute value, which holds for either sign.
    if (std::isfinite(value))
        return start + QStringLiteral(" = ") + solutionNumber(value);
    return start + QStringLiteral(", |") + name + QLatin1Char('|') + beyondRangeMark();
}

// With a = 0 both are straight lines: where they meet, if they do.
QString straightParabolaStep(float b, float c, float k, float m, const Crossing &crossing)
{
    const QString start = QStringLiteral("a = 0: f(x) — прямая");
    if (b == k)
        return start + (c == m ? QStringLiteral(", совпадающая с g(x)")
                               : QStringLiteral(", параллельная g(x)"));
    const QString point = QStringLiteral("; прямые пересекаются в одной точке ");
    const QString formula = QStringLiteral("(m − c)/(b − k)");
    if (crossing.linesMeetAt)
        return start + point + valueLine(QStringLiteral("x"), formula, *crossing.linesMeetAt);
    // There is no abscissa to pass here, so infinity stands in for it and makes valueLine write
    // the bound instead of a value.
    return start + point +
           valueLine(QStringLiteral("x"), formula, std::numeric_limits<float>::infinity());
}

} // namespace

// Builds the solution from the top and returns at the first step that cannot be carried further,
// closing with the reason. Only two meeting points that both fit a single lead on to the integral.
// The order of the tests matters, as each later one relies on what the earlier ones excluded.
Solution areaSolution(float a, float b, float c, float k, float m, const Crossing &crossing,
                      const std::optional<AreaSteps> &steps)
{
    // Both differences are kept in double, and the lines for g(x) − f(x) and F(x) reuse them
    // negated, as k − b and m − c.
    const double bk = linearCoefficient(b, k);
    const double cm = freeCoefficient(c, m);
    Solution solution;
    solution.addLine(QStringLiteral("f(x) = a·x² + b·x + c = ") +
                     signedSum({{a, QStringLiteral("·x²")}, {b, QStringLiteral("·x")}, {c, {}}}) +
                     QStringLiteral(", g(x) = k·x + m = ") +
                     signedSum({{k, QStringLiteral("·x")}, {m, {}}}));
    solution.addLine(QStringLiteral("f(x) = g(x): a·x² + (b − k)·x + (c − m) = 0, ") +
                     signedSum({{a, QStringLiteral("·x²")}, {bk, QStringLiteral("·x")}, {cm, {}}}) +
                     QStringLiteral(" = 0"));
    // This must precede the test for Meeting::None, which a = 0 also gives. With a = 0, b = 3, k =
    // 1 the discriminant is 4, so the line "D < 0" would be false. It also keeps the formulas that
    // divide by 2·a from being shown.
    if (a == 0.0f) {
        solution.addLine(straightParabolaStep(b, c, k, m, crossing));
        solution.addLine(noFigureText());
        return solution;
    }
    const Meeting &meeting = crossing.meeting;
    const QString d =
        valueLine(QStringLiteral("D"), QStringLiteral("(b − k)² − 4·a·(c − m)"), crossing.d);
    // With a = 0 gone, this kind means a negative D. Testing it before the size of D lets a
    // negative D beyond the single range still be reported as having no real roots.
    if (meeting.kind == Meeting::None) {
        solution.addLine(d);
        solution.addLine(QStringLiteral("D < 0: уравнение не имеет действительных корней"));
        solution.addLine(noFigureText());
        return solution;
    }
    // A discriminant beyond the single range has no value to take the root of: the roots
    // are not worked out, and nothing is said of them that the exact ones might belie.
    if (!std::isfinite(crossing.d)) {
        solution.addLine(d);
        solution.addLine(QStringLiteral("D вне пределов допустимых чисел: корни x1 и x2 "
                                        "не вычислены"));
        solution.addLine(meetingBeyondRangeText(crossing));
        return solution;
    }
    // The root of D, from which both abscissas are computed.
    solution.addLine(d + QStringLiteral(", √D = ") + solutionNumber(meeting.rootOfD));
    // One abscissa may overflow while the other does not, so each line decides for itself. With a
    // = 1e-30, b = 1e10 and c = k = m = 0, √D is 1e10: x1 would be −1e40 and is shown as a bound,
    // while x2 is 0.
    solution.addLine(
        valueLine(QStringLiteral("x1"), QStringLiteral("(−(b − k) − √D)/(2·a)"), meeting.x1));
    solution.addLine(
        valueLine(QStringLiteral("x2"), QStringLiteral("(−(b − k) + √D)/(2·a)"), meeting.x2));
    if (meeting.kind == Meeting::OutOfRange) {
        solution.addLine(meetingBeyondRangeText(crossing));
        return solution;
    }
    // The limits run from x1 to x2 even when x1 is larger. For a = −1, c = 1 and the rest 0, x1 =
    // 1 and x2 = −1; the integrand x² − 1 is negative between them, and the reversed direction
    // makes the area +4/3.
    solution.addIntegralLine(QStringLiteral("S = "), solutionNumber(meeting.x1),
                             solutionNumber(meeting.x2), QStringLiteral("(g(x) − f(x)) dx"));
    solution.addLine(
        QStringLiteral("g(x) − f(x) = −a·x² + (k − b)·x + (m − c) = ") +
        signedSum({{-double(a), QStringLiteral("·x²")}, {-bk, QStringLiteral("·x")}, {-cm, {}}}));
    // The divisors stand in the suffixes, so the coefficients are the same numbers as in the line
    // above.
    solution.addLine(QStringLiteral("F(x) = −a·x³/3 + (k − b)·x²/2 + (m − c)·x = ") +
                     signedSum({{-double(a), QStringLiteral("·x³/3")},
                                {-bk, QStringLiteral("·x²/2")},
                                {-cm, QStringLiteral("·x")}}));
    solution.addLine(QStringLiteral("S = F(x2) − F(x1) = −a·(x2³ − x1³)/3 + (k − b)·(x2² − x1²)/2 "
                                    "+ (m − c)·(x2 − x1)"));
    // Without ready steps they are worked out from the same inputs and abscissas. For a = 1, m = 1
    // and the rest 0, x1 = −1 and x2 = 1: the terms are −2/3, 0 and 2, and their sum is 4/3.
    const AreaSteps area = steps ? *steps : areaSteps(a, b, c, k, m, meeting.x1, meeting.x2);
    solution.addLine(
        areaSumLine(area.cubicTerm, area.quadraticTerm, area.linearTerm, area.area, area.sum));
    // Abscissas that fit do not ensure an area that does: a = 1, m = 1e30 and the rest 0 give x =
    // ±1e15 but an area of about 1.3e45.
    if (!area.area)
        solution.addLine(areaOverflowText());
    return solution;
}

QString graphDescription(float a, float b, float c, float k, float m, const Crossing &crossing,
                         const WorldMap &map)
{
    // The arg call binds to the middle literal alone, before the parts are joined, so it cannot
    // touch the neighbouring texts. The blanks at both ends of that literal separate the
    // sentences.
    return parabolaDescription(a, b, c) +
           QStringLiteral(" Прямая g(x) = k·x + m, где k = %1, m = %2. ")
               .arg(describedNumber(k), describedNumber(m)) +
           meetingDescription(a, b, c, k, m, crossing, map);
}

// Worded to hold for a negative discriminant and for a = 0 alike, since it serves both as the
// area's refusal and as the last line of either solution.
QString noFigureText()
{
    return QStringLiteral("Прямая и парабола не ограничивают никакой фигуры: "
                          "площадь между ними не определена.");
}

QString meetingBeyondRangeText(const Crossing &crossing)
{
    // Names the value that overflowed, D or an abscissa, so the refusal agrees with the solution
    // lines above it.
    return QStringLiteral("Точки пересечения прямой и параболы нельзя вычислить в пределах "
                          "допустимых чисел: %1. Площадь не вычислена.")
        .arg(beyondRangeText(crossing));
}

} // namespace crossplot
