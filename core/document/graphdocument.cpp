// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphdocument.h"

GraphDocument::GraphDocument(GraphMaker maker, QObject *parent) : QObject(parent), m_maker(maker) {}

const GraphRecord *GraphDocument::lastRecord() const
{
    return m_records.empty() ? nullptr : &m_records.back();
}

void GraphDocument::setArea(QSize area, qreal devicePixelRatio)
{
    m_scene.setArea(area, devicePixelRatio);
}

void GraphDocument::keep(const GraphInputs &inputs)
{
    keep(inputs, m_maker(inputs));
}

void GraphDocument::keep(const GraphInputs &inputs, std::shared_ptr<const ProgramGraph> graph)
{
    m_scene.draw({.figure = graph, .shaded = false});
    // The description speaks of the canvas in the world window the graph has just set.
    GraphRecord record{.inputs = inputs,
                       .graph = graph,
                       .description = graph->description(m_scene.worldMap()),
                       .area = graph->area(),
                       .solution = graph->solution(),
                       .shaded = false};
    m_records.push_back(std::move(record));
    emit changed();
    emit graphsChanged();
}

void GraphDocument::shadeLast()
{
    if (m_records.empty() || m_records.back().shaded)
        return;
    m_scene.shadeLast();
    m_records.back().shaded = true;
    emit changed();
}

void GraphDocument::undoLast()
{
    if (m_records.empty())
        return;
    m_scene.undoLast();
    m_records.pop_back();
    emit changed();
    emit graphsChanged();
}

void GraphDocument::clear()
{
    m_scene.clear();
    m_records.clear();
    emit changed();
    emit graphsChanged();
}
