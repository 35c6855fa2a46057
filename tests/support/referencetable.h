// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/numbers/numbertext.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <optional>

/// The expected results that tests/reference/reference.py computes with exact rational
/// arithmetic, read from the table it writes (REFERENCE_TABLE). Singles are compared by
/// their bit patterns, as eight hexadecimal digits, so a difference shows as one.
namespace Reference {

/// The rows of one kind, each as its tab-separated fields after the kind, from the table of
/// results or, given its path, another table the reference writes.
inline QList<QStringList> rows(const QString &kind, const char *table = REFERENCE_TABLE)
{
    QFile file(QString::fromUtf8(table));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", table);
    QList<QStringList> result;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.takeFirst() == kind)
            result.append(fields);
    }
    if (result.isEmpty())
        qFatal("no %s rows in %s", qPrintable(kind), table);
    return result;
}

#ifdef SOLUTION_TABLE
/// The worked solutions of one program, by its command: each row's name, what was typed
/// (blank-separated) and the solution's lines.
inline QList<QStringList> solutions(const QString &program)
{
    return rows(program, SOLUTION_TABLE);
}
#endif

/// The bits of a single, and the single of given bits (as std::bit_cast does, which the
/// C++ library of the browser build lacks).
inline std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float singleOf(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

/// The bit pattern of a single as the table writes it.
inline QString hex(float value)
{
    return QStringLiteral("%1").arg(bitsOf(value), 8, 16, QLatin1Char('0'));
}

/// The single with the given bit pattern.
inline float single(const QString &hex)
{
    bool ok = false;
    const std::uint32_t bits = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 8)
        qFatal("not a bit pattern: %s", qPrintable(hex));
    return singleOf(bits);
}

/// The singles of blank-separated bit patterns.
inline QList<float> singles(const QString &hexes)
{
    QList<float> values;
    for (const QString &h : hexes.split(QLatin1Char(' ')))
        values.append(single(h));
    return values;
}

/// A quoted text of the table without its quotes.
inline QString text(const QString &quoted)
{
    if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) ||
        !quoted.endsWith(QLatin1Char('"')))
        qFatal("not a quoted text: %s", qPrintable(quoted));
    return quoted.mid(1, quoted.size() - 2);
}

/// A row name that also shows what was typed.
inline QByteArray rowName(const QStringList &row)
{
    return (row[0] + QStringLiteral(" (") + row[1] + QLatin1Char(')')).toUtf8();
}

/// Compares a computed area with the reference's: its bits, or "overflow" where the
/// reference finds it beyond the single range, and the text the result box shows.
inline void compareArea(std::optional<float> result, const QString &area, const QString &shown)
{
    if (area == QLatin1String("overflow")) {
        QCOMPARE(result, std::nullopt);
        return;
    }
    QVERIFY(result);
    QCOMPARE(hex(*result), area);
    QCOMPARE(NumberToText(*result), shown);
}

} // namespace Reference
