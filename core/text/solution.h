// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <QStringList>
#include <optional>

#include <initializer_list>
#include <utility>

/// A worked solution, one step a line, as plain text and as HTML that pastes well into a
/// word processor: paragraphs only, no tables, powers as superscripts, the indices of x0,
/// xn, x1 and x2 as subscripts and the integral sign with its limits below and above it.
class Solution {
public:
    /// Adds a line written as plain text, with the powers as ² and ³.
    void addLine(const QString &line);
    /// Adds a line with a definite integral: before, the integral sign from lower to upper,
    /// then after ("S = ", "0", "3", "f(x) dx").
    void addIntegralLine(const QString &before, const QString &lower, const QString &upper,
                         const QString &after);

    /// The lines as plain text.
    const QStringList &lines() const { return m_lines; }
    /// The plain text, a line each.
    QString text() const;
    /// The HTML document, a paragraph each line.
    QString html() const;

private:
    QStringList m_lines;
    QStringList m_html;
};

/// A number in a worked solution: as the result box shows numbers, without the blank before
/// a positive one. The steps are taken in double and shown as they are, not as singles.
QString solutionNumber(double value);

/// A sum of terms, each a value with what it multiplies ("·x²", or nothing), written with
/// their signs as a teacher writes them: 1·x² − 2·x + 1. Every term is written, zeros too,
/// so that each coefficient can be found in it.
QString signedSum(std::initializer_list<std::pair<double, QString>> terms);

/// The line that ends a solution with an area: S as the sum of the three terms the area is
/// computed from, and the area that sum gives, as the result box shows it (the sum itself
/// where the area is beyond the single range).
QString areaSumLine(double cubicTerm, double quadraticTerm, double linearTerm,
                    std::optional<float> area, double sum);
