// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fusedmultiplyadd.h"
#include "support/referencetable.h"

#include "areaplot/integral.h"
#include "core/numbers/numbertext.h"

#include <QTest>

// The definite integral against the exact reference: the stored single bit for bit and
// the shown text character for character.
class TestIntegral : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { skipWithoutFusedMultiplyAdd(); }
    void shouldMatchTheReference_data();
    void shouldMatchTheReference();
};

void TestIntegral::shouldMatchTheReference_data()
{
    QTest::addColumn<QList<float>>("abcBounds");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");

    for (const QStringList &row : Reference::rows(QStringLiteral("integral")))
        QTest::newRow(Reference::rowName(row))
            << Reference::singles(row[2]) << row[3] << Reference::text(row[4]);
}

void TestIntegral::shouldMatchTheReference()
{
    QFETCH(QList<float>, abcBounds);
    QFETCH(QString, area);
    QFETCH(QString, text);

    Reference::compareArea(
        definiteIntegral(abcBounds[0], abcBounds[1], abcBounds[2], abcBounds[3], abcBounds[4]),
        area, text);
}

QTEST_APPLESS_MAIN(TestIntegral)
#include "tst_integral.moc"
