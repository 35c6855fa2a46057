// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "areaplot/integral.h"

#include <QTest>

#include <limits>

// Tests the closed-form integral of a·x² + b·x + c as a plain function, with no window involved.
// One table gives areas that must come back as singles, the other gives inputs whose area no
// single can hold and for which the result must be empty. The area is signed: it is negative below
// the axis and changes sign when the bounds are swapped.
class TestIntegral : public QObject {
    Q_OBJECT

private slots:
    void shouldIntegrateInClosedForm_data();
    void shouldIntegrateInClosedForm();
    void shouldRefuseResultsBeyondTheSingleRange_data();
    void shouldRefuseResultsBeyondTheSingleRange();
};

void TestIntegral::shouldIntegrateInClosedForm_data()
{
    QTest::addColumn<QList<float>>("abc");
    QTest::addColumn<float>("x0");
    QTest::addColumn<float>("xn");
    QTest::addColumn<float>("area");

    QTest::newRow("everything zero") << QList<float>{0, 0, 0} << 0.0f << 0.0f << 0.0f;
    QTest::newRow("x squared from 0 to 3") << QList<float>{1, 0, 0} << 0.0f << 3.0f << 9.0f;
    QTest::newRow("(x - 1) squared from 0 to 2")
        << QList<float>{1, -2, 1} << 0.0f << 2.0f << 0.6666667f;
    QTest::newRow("below the axis is negative") << QList<float>{-1, 0, 0} << 0.0f << 3.0f << -9.0f;
    QTest::newRow("swapped bounds negate") << QList<float>{1, 0, 0} << 3.0f << 0.0f << -9.0f;
    QTest::newRow("bounds beyond the window")
        << QList<float>{1, 0, 0} << 0.0f << 10.0f << float(1000.0 / 3.0);
    // Over −1 to 1 the 2x part cancels and the constant 1 leaves the area 2.
    QTest::newRow("straight line") << QList<float>{0, 2, 1} << -1.0f << 1.0f << 2.0f;
    QTest::newRow("odd part cancels") << QList<float>{0, 5, 0} << -2.0f << 2.0f << 0.0f;
    QTest::newRow("equal bounds") << QList<float>{3, 2, 1} << 1.5f << 1.5f << 0.0f;
    // The area is 6.4e37, below the limit of about 3.4e38, so it must not be refused.
    QTest::newRow("large but in range")
        << QList<float>{3e36f, 0, 0} << 0.0f << 4.0f << float(64.0 * double(3e36f) / 3.0);
}

void TestIntegral::shouldIntegrateInClosedForm()
{
    QFETCH(QList<float>, abc);
    QFETCH(float, x0);
    QFETCH(float, xn);
    QFETCH(float, area);

    const std::optional<float> result = definiteIntegral(abc[0], abc[1], abc[2], x0, xn);
    // An empty optional must not be dereferenced; QVERIFY leaves the function first.
    QVERIFY(result);
    // Floats are compared with a relative tolerance, which shrinks to nothing when 0 is expected.
    QCOMPARE(*result, area);
}

void TestIntegral::shouldRefuseResultsBeyondTheSingleRange_data()
{
    QTest::addColumn<QList<float>>("abc");
    QTest::addColumn<float>("x0");
    QTest::addColumn<float>("xn");

    const float big = std::numeric_limits<float>::max();
    // The factor 125/3 puts the area at about 42 times the largest single.
    QTest::newRow("large coefficient") << QList<float>{big, 0, 0} << 0.0f << 5.0f;
    QTest::newRow("large negative free term") << QList<float>{0, 0, -big} << -big << big;
    // The coefficients and bounds are modest singles, but 1e14 cubed over 3 is about 3.3e41.
    QTest::newRow("large bounds") << QList<float>{1, 0, 0} << 0.0f << 1e14f;
}

void TestIntegral::shouldRefuseResultsBeyondTheSingleRange()
{
    QFETCH(QList<float>, abc);
    QFETCH(float, x0);
    QFETCH(float, xn);

    QCOMPARE(definiteIntegral(abc[0], abc[1], abc[2], x0, xn), std::nullopt);
}

QTEST_APPLESS_MAIN(TestIntegral)
#include "tst_integral.moc"
