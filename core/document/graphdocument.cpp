// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphdocument.h"

#include "core/drawing/graphdescription.h"
#include "core/text/rangetexts.h"

// Keeps the picture in m_scene and the list in m_records in step: a graph drawn, shaded or taken
// back in one is drawn, shaded or taken back in the other. A command that changes them emits
// aboutToChange(), alters both, then emits changed(), and also graphsChanged() unless it only
// shades. Both keep() and replaceGraphs() draw through append(), which is silent, so that many
// graphs can count as one change. Making graphs from inputs alone needs the maker.
GraphDocument::GraphDocument(GraphMaker maker, QObject *parent) : QObject(parent), m_maker(maker) {}

const GraphRecord *GraphDocument::lastRecord() const
{
    return m_records.empty() ? nullptr : &m_records.back();
}

QString GraphDocument::description() const
{
    return m_records.empty() ? emptyGraphDescription() : m_records.back().description;
}

void GraphDocument::setArea(QSize area, qreal devicePixelRatio)
{
    m_scene.setArea(area, devicePixelRatio);
}

void GraphDocument::keep(const GraphInputs &inputs)
{
    Q_ASSERT(m_maker);
    keep(inputs, m_maker(inputs));
}

void GraphDocument::keep(const GraphInputs &inputs, std::shared_ptr<const ProgramGraph> graph)
{
    // Must come before the drawing: the canvas answers by giving its drawing area, and the graph
    // is then drawn at that size.
    emit aboutToChange();
    append(inputs, std::move(graph), false);
    emit changed();
    emit graphsChanged();
}

void GraphDocument::append(const GraphInputs &inputs, std::shared_ptr<const ProgramGraph> graph,
                           bool shaded)
{
    // The scene gets a copy of the shared pointer, as the record below still reads graph.
    m_scene.draw({.figure = graph, .shaded = shaded});
    // The description speaks of the canvas in the world window the graph has just set.
    GraphRecord record{.inputs = inputs,
                       .description = graph->description(m_scene.worldMap()),
                       .area = graph->area(),
                       .solution = graph->solution(),
                       .reading = graph->reading(),
                       .shaded = shaded};
    // An area the result box cannot show is refused in words, beyond the single range
    // unless the graph says why.
    if (!record.area.shown() && record.area.refusal.isEmpty())
        record.area.refusal = areaOverflowText();
    m_records.push_back(std::move(record));
}

void GraphDocument::shadeLast()
{
    // Returns before any signal, so shading a figure twice repaints nothing.
    if (m_records.empty() || m_records.back().shaded)
        return;
    emit aboutToChange();
    m_scene.shadeLast();
    m_records.back().shaded = true;
    // No graphsChanged() here: the last record is still the same graph.
    emit changed();
}

void GraphDocument::undoLast()
{
    if (m_records.empty())
        return;
    emit aboutToChange();
    m_scene.undoLast();
    m_records.pop_back();
    emit changed();
    emit graphsChanged();
}

void GraphDocument::clear()
{
    // Unlike undoLast(), this signals even when no graph was kept.
    emit aboutToChange();
    m_scene.clear();
    m_records.clear();
    emit changed();
    emit graphsChanged();
}

std::vector<KeptGraph> GraphDocument::keptGraphs() const
{
    std::vector<KeptGraph> graphs;
    graphs.reserve(m_records.size());
    for (const GraphRecord &record : m_records)
        graphs.push_back({.inputs = record.inputs, .shaded = record.shaded});
    return graphs;
}

std::optional<std::size_t>
GraphDocument::firstUnshadable(const std::vector<KeptGraph> &graphs) const
{
    Q_ASSERT(m_maker);
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        // Only graphs marked shaded are made. If the second of three is the first without an area,
        // the result is 2.
        if (graphs[i].shaded && !m_maker(graphs[i].inputs)->area().shown())
            return i + 1;
    }
    return std::nullopt;
}

void GraphDocument::replaceGraphs(const std::vector<KeptGraph> &graphs,
                                  const std::function<void(std::size_t drawn)> &progress)
{
    Q_ASSERT(m_maker);
    emit aboutToChange();
    // Not clear(), whose signals would announce a blank canvas halfway through.
    m_scene.clear();
    m_records.clear();
    m_records.reserve(graphs.size());
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        // Drawn over its shading at once: the pixels of a graph drawn and then shaded
        // (Scene::shadeLast()), at half the work.
        append(graphs[i].inputs, m_maker(graphs[i].inputs), graphs[i].shaded);
        // An empty std::function throws when called, hence the test. For three graphs it hears 1,
        // 2 and 3, all before changed().
        if (progress)
            progress(i + 1);
    }
    emit changed();
    emit graphsChanged();
}
