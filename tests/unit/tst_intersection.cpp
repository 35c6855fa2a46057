// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fusedmultiplyadd.h"
#include "support/referencetable.h"

#include "core/numbers/numbertext.h"
#include "crossplot/intersection.h"

#include <QHash>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// Checks the arithmetic of where the parabola y = ax² + bx + c meets the line y = kx + m, against
// a reference table and against results worked out by hand. The discriminant goes into
// meetingPoints, whose abscissas go into areaBetween; findCrossing is checked for the
// discriminant, the meeting and the point of two lines together. Coefficients travel as a list
// read by index, in the order a, b, c, k, m, or b, c, k, m for two lines, so a row in another
// order would test another graph without any error.
Q_DECLARE_METATYPE(Meeting::Kind)

// The discriminant, the meeting abscissas and the area between against the exact
// reference, bit for bit and character for character; the straight parabola, where two
// lines meet, and the enclosed area's closed form by hand.
class TestIntersection : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others, and a skip raised in it keeps them all from
    // running.
    void initTestCase() { skipWithoutFusedMultiplyAdd(); }
    void shouldMatchTheReference_data();
    void shouldMatchTheReference();
    void shouldFindNothingForAStraightParabola_data();
    void shouldFindNothingForAStraightParabola();
    void shouldFindWhereTwoLinesMeet_data();
    void shouldFindWhereTwoLinesMeet();
    void shouldFindWhatAGraphMarks_data();
    void shouldFindWhatAGraphMarks();
    void shouldComputeZeroBeforeAnyGraph();
    void shouldMatchTheClosedFormOfTheEnclosedArea();
};

void TestIntersection::shouldMatchTheReference_data()
{
    QTest::addColumn<QList<float>>("abckm");
    QTest::addColumn<QString>("d");
    QTest::addColumn<Meeting::Kind>("kind");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");

    const QHash<QString, Meeting::Kind> kinds{
        {"found", Meeting::Found}, {"none", Meeting::None}, {"out of range", Meeting::OutOfRange}};
    for (const QStringList &row : Reference::rows(QStringLiteral("meeting"))) {
        // Reading a missing key from a const QHash gives a default value, so without this check a
        // misspelt word in the table would pass for a real kind.
        QVERIFY(kinds.contains(row[4]));
        // The fields go in the order of the columns above: coefficients, discriminant, kind, x1,
        // x2, area and text.
        QTest::newRow(Reference::rowName(row))
            << Reference::singles(row[2]) << row[3] << kinds[row[4]] << row[5] << row[6] << row[7]
            << Reference::text(row[8]);
    }
}

void TestIntersection::shouldMatchTheReference()
{
    QFETCH(QList<float>, abckm);
    QFETCH(QString, d);
    QFETCH(Meeting::Kind, kind);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    QFETCH(QString, area);
    QFETCH(QString, text);

    const auto [a, b, c, k, m] = std::array{abckm[0], abckm[1], abckm[2], abckm[3], abckm[4]};
    const float discriminantOf = discriminant(a, b, c, k, m);
    // Hex texts are compared because QCOMPARE on two floats allows a small difference, which would
    // hide an error in the last bit.
    QCOMPARE(Reference::hex(discriminantOf), d);
    // c and m are not passed on, as the discriminant already holds them.
    const Meeting meeting = meetingPoints(a, b, k, discriminantOf);
    QCOMPARE(meeting.kind, kind);
    // For the other kinds there are no abscissas to compare, so the row's x1, x2, area and text go
    // unused.
    if (kind != Meeting::Found)
        return;
    QCOMPARE(Reference::hex(meeting.x1), x1);
    QCOMPARE(Reference::hex(meeting.x2), x2);
    Reference::compareArea(areaBetween(a, b, c, k, m, meeting.x1, meeting.x2), area, text);
}

void TestIntersection::shouldFindNothingForAStraightParabola_data()
{
    QTest::addColumn<QList<float>>("abckm");
    QTest::addColumn<float>("d");

    // With a = 0 the discriminant is (b - k)², and nothing is divided by a + a.
    QTest::newRow("crossing lines") << QList<float>{0, 3, 5, 1, 2} << 4.0f;
    // D = (1 - 1)² = 0, which for a true parabola would mean one touching point; here it must
    // still give None.
    QTest::newRow("parallel lines") << QList<float>{0, 1, 1, 1, 0} << 0.0f;
}

void TestIntersection::shouldFindNothingForAStraightParabola()
{
    QFETCH(QList<float>, abckm);
    QFETCH(float, d);

    QCOMPARE(discriminant(abckm[0], abckm[1], abckm[2], abckm[3], abckm[4]), d);
    // None is expected even for D = 4. With b - k = 2, dividing by 2a = 0 would give -4/0 and 0/0,
    // neither of them an abscissa.
    QCOMPARE(meetingPoints(abckm[0], abckm[1], abckm[3], d).kind, Meeting::None);
}

void TestIntersection::shouldFindWhereTwoLinesMeet_data()
{
    QTest::addColumn<QList<float>>("bckm");
    QTest::addColumn<std::optional<float>>("x");

    const float big = 3e38f;
    // x = 2x + 1 at x = -1; by the formula, (1 - 0)/(1 - 2) = -1.
    QTest::newRow("crossing left of the axis")
        << QList<float>{1, 0, 2, 1} << std::optional<float>(-1.0f);
    // A meeting at zero must come back as a value of 0, not as an empty optional.
    QTest::newRow("crossing at the origin")
        << QList<float>{1, 0, -1, 0} << std::optional<float>(0.0f);
    // 1/3 rounded to a single is 0x3EAAAAAB.
    QTest::newRow("a third, rounded to a single")
        << QList<float>{3, 0, 0, 1} << std::optional<float>(Reference::singleOf(0x3EAAAAAB));
    // m − c is 6e38, beyond the single range, but the quotient 7.5e37 is a single.
    QTest::newRow("differences taken in double")
        << QList<float>{4, -big, -4, big} << std::optional<float>(7.5e37f);
    QTest::newRow("parallel lines") << QList<float>{1, 0, 1, 2} << std::optional<float>();
    // Equal slopes give an empty result whether the lines never meet or meet everywhere; here the
    // quotient would be 0/0.
    QTest::newRow("one line twice") << QList<float>{1, 2, 1, 2} << std::optional<float>();
    QTest::newRow("slopes zero and minus zero are parallel")
        << QList<float>{0, 0, -0.0f, 1} << std::optional<float>();
    // The slopes differ, but 1/1.4e-45 is about 7e44, far above the largest single of about
    // 3.4e38, so the result is empty and not infinity.
    QTest::newRow("meeting beyond the single range")
        << QList<float>{std::numeric_limits<float>::denorm_min(), 0, 0, 1}
        << std::optional<float>();
}

void TestIntersection::shouldFindWhereTwoLinesMeet()
{
    QFETCH(QList<float>, bckm);
    QFETCH(std::optional<float>, x);

    QCOMPARE(linesMeetAt(bckm[0], bckm[1], bckm[2], bckm[3]), x);
}

void TestIntersection::shouldFindWhatAGraphMarks_data()
{
    QTest::addColumn<QList<float>>("abckm");
    QTest::addColumn<float>("d");
    QTest::addColumn<Meeting::Kind>("kind");
    QTest::addColumn<QList<float>>("meeting");
    QTest::addColumn<std::optional<float>>("linesMeetAt");

    // By hand: D = (b − k)² − (c − m)·4a; the abscissas (−(b − k) ∓ √D)/2a; with a = 0 the
    // two lines meet at (m − c)/(b − k).
    const std::optional<float> none;
    // D = 0 - (0 - 4)·4 = 16, so the abscissas are -4/2 and 4/2.
    QTest::newRow("two meeting points")
        << QList<float>{1, 0, 0, 0, 4} << 16.0f << Meeting::Found << QList<float>{-2, 2} << none;
    // With a = -1 the division by 2a turns the order round: -4/-2 = 2 comes first, so x1 is
    // greater than x2.
    QTest::newRow("downward parabola, points in its order")
        << QList<float>{-1, 0, 4, 0, 0} << 16.0f << Meeting::Found << QList<float>{2, -2} << none;
    QTest::newRow("no meeting point")
        << QList<float>{1, 0, 1, 0, 0} << -4.0f << Meeting::None << QList<float>{} << none;
    // D = (1 - 2)² = 1 is positive, yet the kind is None: the crossing at (1 - 0)/(1 - 2) = -1 is
    // told by linesMeetAt alone.
    QTest::newRow("a = 0, two lines crossing")
        << QList<float>{0, 1, 0, 2, 1} << 1.0f << Meeting::None << QList<float>{}
        << std::optional<float>(-1.0f);
    QTest::newRow("a = 0, parallel lines")
        << QList<float>{0, 1, 0, 1, 2} << 0.0f << Meeting::None << QList<float>{} << none;
    // x2 = 2/(2 · 1.4e-45) is beyond the single range.
    QTest::newRow("meeting beyond the single range")
        << QList<float>{1e-45f, 0, 0, 1, 0} << 1.0f << Meeting::OutOfRange << QList<float>{}
        << none;
}

void TestIntersection::shouldFindWhatAGraphMarks()
{
    QFETCH(QList<float>, abckm);
    QFETCH(float, d);
    QFETCH(Meeting::Kind, kind);
    QFETCH(QList<float>, meeting);
    // Inside this slot the fetched value hides the function linesMeetAt.
    QFETCH(std::optional<float>, linesMeetAt);

    const Crossing crossing = findCrossing(abckm[0], abckm[1], abckm[2], abckm[3], abckm[4]);
    QCOMPARE(crossing.d, d);
    QCOMPARE(crossing.meeting.kind, kind);
    // An empty list means the abscissas are not compared. The extra parentheses keep the comma
    // between the braces from splitting the macro's arguments.
    if (!meeting.isEmpty())
        QCOMPARE((QList<float>{crossing.meeting.x1, crossing.meeting.x2}), meeting);
    QCOMPARE(crossing.linesMeetAt, linesMeetAt);
}

void TestIntersection::shouldComputeZeroBeforeAnyGraph()
{
    // Every stored value is 0 when the window opens, the meeting abscissas too.
    const Crossing before;
    // A default Crossing counts as Found, not None, with both abscissas at zero.
    QCOMPARE(before.meeting.kind, Meeting::Found);
    QCOMPARE(before.meeting.x1, 0.0f);
    QCOMPARE(before.meeting.x2, 0.0f);
    const std::optional<float> area = areaBetween(0, 0, 0, 0, 0, 0, 0);
    QVERIFY(area);
    QCOMPARE(*area, 0.0f);
    QCOMPARE(NumberToText(*area), QStringLiteral(" 0"));
}

void TestIntersection::shouldMatchTheClosedFormOfTheEnclosedArea()
{
    int checked = 0;
    for (const float a : {-3.0f, -1.0f, -0.25f, 0.5f, 1.0f, 2.5f})
        for (const float b : {-2.0f, 0.0f, 1.5f})
            for (const float c : {-1.0f, 0.0f, 3.0f})
                for (const float k : {-1.0f, 0.5f, 2.0f})
                    for (const float m : {-2.0f, 0.0f, 4.0f}) {
                        // With coefficients in quarters the discriminant is exact in
                        // double, so the closed form's D comes from the test alone.
                        const double d =
                            (double(b) - k) * (double(b) - k) - 4.0 * a * (double(c) - m);
                        // D is a multiple of 0.25 for these coefficients, so this drops zero and
                        // negative values and keeps 0.25 and up.
                        if (d < 0.01)
                            continue;
                        const Meeting meeting = meetingPoints(a, b, k, discriminant(a, b, c, k, m));
                        QCOMPARE(meeting.kind, Meeting::Found);
                        const std::optional<float> area =
                            areaBetween(a, b, c, k, m, meeting.x1, meeting.x2);
                        // The area is |a|·w³/6 for a width w = √D/|a|, which gives D^1.5/(6a²).
                        // For a = 1 and D = 16 it is 64/6, about 10.67. It is positive for either
                        // sign of a, so areaBetween must be too, even when x1 is greater than x2.
                        const double expected = std::pow(d, 1.5) / (6.0 * a * a);
                        QVERIFY(area);
                        // The relative part allows for abscissas rounded to singles, and the
                        // absolute part keeps the tolerance from vanishing for small areas. For
                        // 10.67 the two make about 0.0011.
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
    // The loops make 486 combinations; without this count, a condition that skipped them all would
    // let the test pass unnoticed.
    QVERIFY(checked > 100);
}

QTEST_APPLESS_MAIN(TestIntersection)
#include "tst_intersection.moc"
