// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/solution.h"

#include "core/numbers/numbertext.h"

#include <QRegularExpression>

namespace {

// A line's HTML: its text escaped, the powers raised and the indices of x lowered.
QString htmlOf(const QString &line)
{
    // The guards on both sides keep the index to a lone x with one digit or n: "x1" matches, but
    // the x in "max1" and the one in "x10" do not.
    static const QRegularExpression index(
        QStringLiteral("(?<![A-Za-z0-9])x([0-9n])(?![A-Za-z0-9])"));
    // Escaping comes first; done after the replacements it would turn the sup and sub tags into
    // visible text.
    QString html = line.toHtmlEscaped();
    html.replace(QChar(0x00B2), QStringLiteral("<sup>2</sup>"));
    html.replace(QChar(0x00B3), QStringLiteral("<sup>3</sup>"));
    html.replace(index, QStringLiteral("x<sub>\\1</sub>"));
    return html;
}

} // namespace

void Solution::addLine(const QString &line)
{
    m_lines.append(line);
    m_html.append(htmlOf(line));
}

void Solution::addIntegralLine(const QString &before, const QString &lower, const QString &upper,
                               const QString &after)
{
    m_lines.append(before + QStringLiteral("∫ от ") + lower + QStringLiteral(" до ") + upper +
                   QLatin1Char(' ') + after);
    // The limits are escaped but do not go through htmlOf, so a ² or an x0 in a limit stays as
    // typed, with no tag nested in the sub or sup.
    m_html.append(htmlOf(before) + QStringLiteral("∫<sub>") + lower.toHtmlEscaped() +
                  QStringLiteral("</sub><sup>") + upper.toHtmlEscaped() +
                  QStringLiteral("</sup> ") + htmlOf(after));
}

QString Solution::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}

QString Solution::html() const
{
    QString body;
    // The lines were escaped when they were added; escaping them again here would show their tags
    // as text.
    for (const QString &line : m_html)
        body += QStringLiteral("<p>") + line + QStringLiteral("</p>\n");
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n") +
           body + QStringLiteral("</body></html>\n");
}

QString solutionNumber(double value)
{
    return DoubleToText(value).trimmed();
}

QString signedSum(std::initializer_list<std::pair<double, QString>> terms)
{
    QString sum;
    for (const auto &[value, factor] : terms) {
        const QString number = solutionNumber(value);
        // The first term keeps the sign its number came with. Later ones trade a leading hyphen
        // for a spaced minus sign: -1 with "·x²", -2 with "·x" and 3 with nothing give "-1·x² −
        // 2·x + 3". The sign is read from the written number, so it agrees with the digits shown.
        if (sum.isEmpty())
            sum = number;
        else if (number.startsWith(QLatin1Char('-')))
            sum += QStringLiteral(" − ") + number.mid(1);
        else
            sum += QStringLiteral(" + ") + number;
        sum += factor;
    }
    return sum;
}

QString areaSumLine(double cubicTerm, double quadraticTerm, double linearTerm,
                    std::optional<float> area, double sum)
{
    // The empty factors leave bare numbers in the sum. Without an area, the double sum is written
    // in its place.
    return QStringLiteral("S = ") +
           signedSum({{cubicTerm, {}}, {quadraticTerm, {}}, {linearTerm, {}}}) +
           QStringLiteral(" = ") + solutionNumber(area ? double(*area) : sum);
}
