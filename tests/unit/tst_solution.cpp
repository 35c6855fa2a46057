// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/referencetable.h"

#include "core/numbers/numbertext.h"
#include "core/text/solution.h"
#include "plotprograms.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The worked solutions of both programs against the exact reference's, line by line: the
// steps' values in the programs' precision and order, the last number the one the result box
// shows, and the warnings' own words where the area is refused. The HTML of a line by hand.
class TestSolution : public QObject {
    Q_OBJECT

private slots:
    void shouldWorkAsTheReference_data();
    void shouldWorkAsTheReference();
    void shouldMarkUpPowersIndicesAndTheIntegral();
};

void TestSolution::shouldWorkAsTheReference_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("expected");

    for (const PlotProgram *description : plotPrograms()) {
        const QString program = QString::fromLatin1(description->info.command);
        for (QStringList row : Reference::solutions(program)) {
            const QString name = row.takeFirst();
            const QStringList typed = row.takeFirst().split(QLatin1Char(' '));
            QTest::addRow("%s: %s", qPrintable(program), qPrintable(name))
                << program << typed << row;
        }
    }
}

void TestSolution::shouldWorkAsTheReference()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    const PlotProgram *description = plotProgramNamed(program);
    QVERIFY(description && description->makeGraph);
    // The typed texts are those of the boxes Text1, Text2, … in turn.
    GraphInputs inputs;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const Conversion conversion = TextToSingle(typed[i], QLocale::c());
        QVERIFY(conversion);
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        const auto spec = std::find_if(description->layout.begin(), description->layout.end(),
                                       [&](const ControlSpec &row) { return box == row.name; });
        QVERIFY(spec != description->layout.end() && spec->role == ControlSpec::Input);
        inputs.set(QString::fromUtf8(spec->quantity), conversion.value);
    }
    const std::shared_ptr<const ProgramGraph> graph = description->makeGraph(inputs);
    const QStringList lines = graph->solution().lines();
    for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines[i], expected[i]);
    QCOMPARE(lines.size(), expected.size());

    // The last number is the result box's text; a refused area ends in the warning's words,
    // which the window's test compares with the warning itself.
    const AreaResult result = graph->area();
    if (result.area && std::isfinite(*result.area)) {
        const QString shown = NumberToText(*result.area).trimmed();
        QVERIFY2(lines.last().endsWith(QStringLiteral(" = ") + shown), qPrintable(lines.last()));
    } else {
        QVERIFY2(lines.last().endsWith(QLatin1Char('.')), qPrintable(lines.last()));
    }
}

void TestSolution::shouldMarkUpPowersIndicesAndTheIntegral()
{
    Solution solution;
    solution.addLine(QStringLiteral("F(xn) − F(x0) = a·(xn³ − x0³)/3, D < 0"));
    solution.addIntegralLine(QStringLiteral("S = "), QStringLiteral("-2"), QStringLiteral("2"),
                             QStringLiteral("(g(x) − f(x)) dx"));
    QCOMPARE(solution.text(), QStringLiteral("F(xn) − F(x0) = a·(xn³ − x0³)/3, D < 0\n"
                                             "S = ∫ от -2 до 2 (g(x) − f(x)) dx"));
    const QString html = solution.html();
    QVERIFY2(html.contains(QStringLiteral(
                 "<p>F(x<sub>n</sub>) − F(x<sub>0</sub>) = a·(x<sub>n</sub><sup>3</sup> − "
                 "x<sub>0</sub><sup>3</sup>)/3, D &lt; 0</p>")),
             qPrintable(html));
    QVERIFY2(
        html.contains(QStringLiteral("<p>S = ∫<sub>-2</sub><sup>2</sup> (g(x) − f(x)) dx</p>")),
        qPrintable(html));
    QVERIFY(!html.contains(QStringLiteral("<table")));
}

QTEST_GUILESS_MAIN(TestSolution)
#include "tst_solution.moc"
