// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphdocument.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The document behind a window, without a window: one record per kept graph, worked out
// once when it is kept; taking graphs back removes records; shading marks the last one.
class TestGraphDocument : public QObject {
    Q_OBJECT

private slots:
    void shouldWorkOutEachGraphOnceWhenItIsKept();
    void shouldFollowKeepingShadingAndTakingBack();
};

namespace {

// How many times the graphs of a test were asked for each of their results.
struct Asked {
    int draw = 0;
    int shade = 0;
    int description = 0;
    int area = 0;
    int solution = 0;
};

// A graph that marks one pixel and counts what it is asked for; its area is its input "a".
class CountingGraph final : public ProgramGraph {
public:
    CountingGraph(float a, Asked &asked) : m_a(a), m_asked(asked) {}

    void draw(Canvas &canvas) const override
    {
        ++m_asked.draw;
        canvas.DrawPoint(1.0f, 1.0f, 0xffff0000);
    }
    void shade(Canvas &canvas) const override
    {
        ++m_asked.shade;
        canvas.DrawPoint(2.0f, 2.0f, 0xff0000ff);
    }
    QString description(const WorldMap &) const override
    {
        ++m_asked.description;
        return QStringLiteral("a = %1").arg(m_a);
    }
    AreaResult area() const override
    {
        ++m_asked.area;
        return {.area = m_a};
    }
    Solution solution() const override
    {
        ++m_asked.solution;
        Solution solution;
        solution.addLine(QStringLiteral("S = %1").arg(m_a));
        return solution;
    }

private:
    float m_a;
    Asked &m_asked;
};

Asked asked;

std::shared_ptr<const ProgramGraph> makeCounting(const GraphInputs &inputs)
{
    return std::make_shared<CountingGraph>(inputs.value(u"a"), asked);
}

GraphInputs inputsWith(float a)
{
    GraphInputs inputs;
    inputs.set(QStringLiteral("a"), a);
    return inputs;
}

} // namespace

void TestGraphDocument::shouldWorkOutEachGraphOnceWhenItIsKept()
{
    asked = {};
    GraphDocument document(makeCounting);
    document.setArea(QSize(10, 10), 1.0);
    document.keep(inputsWith(3.0f));
    document.keep(inputsWith(5.0f));
    QCOMPARE(asked.description, 2);
    QCOMPARE(asked.area, 2);
    QCOMPARE(asked.solution, 2);
    QCOMPARE(asked.draw, 2);
    // Reading, shading and taking back work out nothing again.
    QCOMPARE(document.lastRecord()->area.shown(), 5.0f);
    document.shadeLast();
    document.undoLast();
    QCOMPARE(document.lastRecord()->description, QStringLiteral("a = 3"));
    QCOMPARE(document.lastRecord()->solution.text(), QStringLiteral("S = 3"));
    QCOMPARE(asked.description, 2);
    QCOMPARE(asked.area, 2);
    QCOMPARE(asked.solution, 2);
    // Shading drew the last graph once more over its tint; taking it back drew nothing.
    QCOMPARE(asked.shade, 1);
    QCOMPARE(asked.draw, 3);
}

void TestGraphDocument::shouldFollowKeepingShadingAndTakingBack()
{
    asked = {};
    GraphDocument document(makeCounting);
    document.setArea(QSize(10, 10), 1.0);
    QSignalSpy changed(&document, &GraphDocument::changed);
    QSignalSpy graphsChanged(&document, &GraphDocument::graphsChanged);
    QCOMPARE(document.lastRecord(), nullptr);

    document.keep(inputsWith(1.0f));
    document.keep(inputsWith(2.0f));
    QCOMPARE(document.records().size(), std::size_t(2));
    QCOMPARE(document.records().front().inputs, inputsWith(1.0f));
    QCOMPARE(document.scene().drawings().size(), std::size_t(2));
    QCOMPARE(graphsChanged.count(), 2);

    // Shading changes the picture, not which graph is last; a second time changes nothing.
    document.shadeLast();
    document.shadeLast();
    QVERIFY(document.lastRecord()->shaded);
    QVERIFY(document.scene().drawings().back().shaded);
    QVERIFY(!document.records().front().shaded);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(graphsChanged.count(), 2);
    QCOMPARE(asked.shade, 1);

    document.undoLast();
    QCOMPARE(document.records().size(), std::size_t(1));
    QCOMPARE(document.lastRecord()->area.shown(), 1.0f);
    QCOMPARE(graphsChanged.count(), 3);
    document.clear();
    QCOMPARE(document.lastRecord(), nullptr);
    QCOMPARE(document.scene().drawings().size(), std::size_t(0));
    QCOMPARE(graphsChanged.count(), 4);
    // With nothing kept, taking back changes nothing.
    document.undoLast();
    QCOMPARE(changed.count(), 5);
    QCOMPARE(graphsChanged.count(), 4);
}

QTEST_GUILESS_MAIN(TestGraphDocument)
#include "tst_graphdocument.moc"
