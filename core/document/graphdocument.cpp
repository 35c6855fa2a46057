// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphdocument.h"

#include "core/drawing/graphdescription.h"
#include "core/text/rangetexts.h"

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
    emit aboutToChange();
    m_scene.draw({.figure = graph, .shaded = false});
    // The description speaks of the canvas in the world window the graph has just set.
    GraphRecord record{.inputs = inputs,
                       .description = graph->description(m_scene.worldMap()),
                       .area = graph->area(),
                       .solution = graph->solution(),
                       .reading = graph->reading(),
                       .shaded = false};
    // An area the result box cannot show is refused in words, beyond the single range
    // unless the graph says why.
    if (!record.area.shown() && record.area.refusal.isEmpty())
        record.area.refusal = areaOverflowText();
    m_records.push_back(std::move(record));
    emit changed();
    emit graphsChanged();
}

void GraphDocument::shadeLast()
{
    if (m_records.empty() || m_records.back().shaded)
        return;
    emit aboutToChange();
    m_scene.shadeLast();
    m_records.back().shaded = true;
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
    emit aboutToChange();
    m_scene.clear();
    m_records.clear();
    emit changed();
    emit graphsChanged();
}
