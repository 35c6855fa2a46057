// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crossplot/intersection.h"

#include <QTest>

#include <cmath>
#include <limits>

// Tests the three steps that lead from a parabola a·x² + b·x + c and a line k·x + m to the area
// between them. The discriminant goes into meetingPoints(), which yields a kind and two abscissas,
// and these go into areaBetween(). Tables check each step alone with hand-made input, so a fault
// in one does not hide in the next. The last test chains all three and compares the area with a
// formula that needs only the discriminant and a.
Q_DECLARE_METATYPE(Meeting::Kind)

class TestIntersection : public QObject {
    Q_OBJECT

private slots:
    void shouldComputeTheDiscriminant_data();
    void shouldComputeTheDiscriminant();
    void shouldFindTheMeetingAbscissas_data();
    void shouldFindTheMeetingAbscissas();
    void shouldComputeTheAreaBetween_data();
    void shouldComputeTheAreaBetween();
    void shouldMatchTheClosedFormOfTheEnclosedArea();
};

namespace {
constexpr float big = std::numeric_limits<float>::max();
constexpr float inf = std::numeric_limits<float>::infinity();
} // namespace

void TestIntersection::shouldComputeTheDiscriminant_data()
{
    QTest::addColumn<QList<float>>("abckm");
    QTest::addColumn<float>("d");

    // The curves meet where a·x² + (b − k)·x + (c − m) = 0, so d = (b − k)² − 4a(c − m). Here that
    // is 0 − 4·1·(0 − 4) = 16.
    QTest::newRow("parabola and y = 4") << QList<float>{1, 0, 0, 0, 4} << 16.0f;
    QTest::newRow("downward parabola and the x-axis") << QList<float>{-1, 0, 4, 0, 0} << 16.0f;
    QTest::newRow("parabola and y = x") << QList<float>{1, 0, 0, 1, 0} << 1.0f;
    QTest::newRow("tangent") << QList<float>{1, 2, 1, 0, 0} << 0.0f;
    QTest::newRow("no meeting point") << QList<float>{1, 0, 1, 0, 0} << -4.0f;
    // With a = 0 the second term vanishes and d is just (3 − 1)² = 4. It is positive although
    // there is no quadratic to solve, so meetingPoints() has to look at a as well.
    QTest::newRow("straight parabola") << QList<float>{0, 3, 5, 1, 2} << 4.0f;
    // Overflow is reported as an infinity of the right sign and not as an empty result.
    QTest::newRow("beyond the single range") << QList<float>{1, 0, -big, 0, 0} << inf;
    QTest::newRow("negative beyond the single range") << QList<float>{1, 0, big, 0, 0} << -inf;
}

void TestIntersection::shouldComputeTheDiscriminant()
{
    QFETCH(QList<float>, abckm);
    QFETCH(float, d);

    QCOMPARE(discriminant(abckm[0], abckm[1], abckm[2], abckm[3], abckm[4]), d);
}

void TestIntersection::shouldFindTheMeetingAbscissas_data()
{
    QTest::addColumn<QList<float>>("abk");
    QTest::addColumn<float>("d");
    QTest::addColumn<Meeting::Kind>("kind");
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("x2");

    QTest::newRow("upward: x1 is the smaller")
        << QList<float>{1, 0, 0} << 16.0f << Meeting::Found << -2.0f << 2.0f;
    // x1 takes the minus sign before the root: (0 − 4)/(2·−1) = 2. Dividing by a negative 2a
    // reverses the order of the two.
    QTest::newRow("downward: x1 is the larger")
        << QList<float>{-1, 0, 0} << 16.0f << Meeting::Found << 2.0f << -2.0f;
    QTest::newRow("one root at zero")
        << QList<float>{1, 0, 1} << 1.0f << Meeting::Found << 0.0f << 1.0f;
    QTest::newRow("tangent: both the same")
        << QList<float>{1, 2, 0} << 0.0f << Meeting::Found << -1.0f << -1.0f;
    // The zeros in the rows that are not Found only fill the columns; they are not compared.
    QTest::newRow("negative discriminant")
        << QList<float>{1, 0, 0} << -4.0f << Meeting::None << 0.0f << 0.0f;
    QTest::newRow("a = 0 divides nothing")
        << QList<float>{0, 3, 1} << 4.0f << Meeting::None << 0.0f << 0.0f;
    QTest::newRow("a = 0, parallel lines")
        << QList<float>{0, 1, 1} << 0.0f << Meeting::None << 0.0f << 0.0f;
    // Here x1 is 0 and fits, but x2 = (1 + 1)/(2a) is near 7e44. One root out of range is enough
    // to refuse both.
    QTest::newRow("tiny a: a root beyond the single range")
        << QList<float>{1e-45f, 0, 1} << 1.0f << Meeting::OutOfRange << 0.0f << 0.0f;
    QTest::newRow("infinite discriminant")
        << QList<float>{1, 0, 0} << inf << Meeting::OutOfRange << 0.0f << 0.0f;
}

void TestIntersection::shouldFindTheMeetingAbscissas()
{
    QFETCH(QList<float>, abk);
    QFETCH(float, d);
    QFETCH(Meeting::Kind, kind);
    QFETCH(float, x1);
    QFETCH(float, x2);

    const Meeting meeting = meetingPoints(abk[0], abk[1], abk[2], d);
    QCOMPARE(meeting.kind, kind);
    // The abscissas have a meaning only when the kind is Found.
    if (kind == Meeting::Found) {
        QCOMPARE(meeting.x1, x1);
        QCOMPARE(meeting.x2, x2);
    }
}

void TestIntersection::shouldComputeTheAreaBetween_data()
{
    QTest::addColumn<QList<float>>("abckm");
    QTest::addColumn<float>("x1");
    QTest::addColumn<float>("x2");
    QTest::addColumn<std::optional<float>>("area");

    QTest::newRow("nothing graphed yet")
        << QList<float>{0, 0, 0, 0, 0} << 0.0f << 0.0f << std::optional(0.0f);
    QTest::newRow("parabola and y = 4")
        << QList<float>{1, 0, 0, 0, 4} << -2.0f << 2.0f << std::optional(10.666667f);
    // Line minus parabola is x² − 4 here, negative between the roots, but integrating from 2 down
    // to −2 turns the sign again. Swapped roots thus keep the area positive for a downward
    // parabola.
    QTest::newRow("downward, roots swapped")
        << QList<float>{-1, 0, 4, 0, 0} << 2.0f << -2.0f << std::optional(10.666667f);
    QTest::newRow("parabola and y = x")
        << QList<float>{1, 0, 0, 1, 0} << 0.0f << 1.0f << std::optional(0.16666667f);
    QTest::newRow("tangent") << QList<float>{1, 2, 1, 0, 0} << -1.0f << -1.0f
                             << std::optional(0.0f);
    // The discriminant, 3.2e38, still fits in a single and so do the roots ±√8e37. Only the area,
    // about 9.5e56, does not.
    QTest::newRow("beyond the single range") << QList<float>{1, 0, -8e37f, 0, 0} << -8.944272e18f
                                             << 8.944272e18f << std::optional<float>();
}

void TestIntersection::shouldComputeTheAreaBetween()
{
    QFETCH(QList<float>, abckm);
    QFETCH(float, x1);
    QFETCH(float, x2);
    QFETCH(std::optional<float>, area);

    QCOMPARE(areaBetween(abckm[0], abckm[1], abckm[2], abckm[3], abckm[4], x1, x2), area);
}

void TestIntersection::shouldMatchTheClosedFormOfTheEnclosedArea()
{
    // Counts the combinations really compared, since many of the 486 are skipped.
    int checked = 0;
    for (const float a : {-3.0f, -1.0f, -0.25f, 0.5f, 1.0f, 2.5f})
        for (const float b : {-2.0f, 0.0f, 1.5f})
            for (const float c : {-1.0f, 0.0f, 3.0f})
                for (const float k : {-1.0f, 0.5f, 2.0f})
                    for (const float m : {-2.0f, 0.0f, 4.0f}) {
                        const float d = discriminant(a, b, c, k, m);
                        const Meeting meeting = meetingPoints(a, b, k, d);
                        // Near tangency d is a small difference of larger terms and the area is
                        // tiny, so rounding would outweigh what is being checked.
                        if (meeting.kind != Meeting::Found || d < 0.01f)
                            continue;
                        const std::optional<float> area =
                            areaBetween(a, b, c, k, m, meeting.x1, meeting.x2);
                        // For d = 16 and a = 1 this is 64/6 = 10.666667, as in the table above.
                        // The double 6.0 comes first, so a·a is never formed in single precision.
                        const double expected = std::pow(double(d), 1.5) / (6.0 * a * a);
                        QVERIFY(area);
                        // The relative part governs ordinary areas, allowing about 0.00108 at
                        // 10.67; the fixed 1e-5 takes over for very small ones.
                        QVERIFY2(std::abs(*area - expected) <= 1e-4 * expected + 1e-5,
                                 qPrintable(QString("a=%1 b=%2 c=%3 k=%4 m=%5: %6, not %7")
                                                .arg(a)
                                                .arg(b)
                                                .arg(c)
                                                .arg(k)
                                                .arg(m)
                                                .arg(*area)
                                                .arg(expected)));
                        ++checked;
                    }
    // Without this the test would pass even if meetingPoints() never found anything.
    QVERIFY(checked > 100);
}

// Plain arithmetic needs no application object.
QTEST_APPLESS_MAIN(TestIntersection)
#include "tst_intersection.moc"
