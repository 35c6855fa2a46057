// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphinputs.h"
#include "core/document/programgraph.h"
#include "core/drawing/scene.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// One kept graph, worked out once when the graph command keeps it: what it was drawn
/// from, what it shows, its area, the solution of that area, and whether its figure is
/// shaded. Everything that speaks of a graph (the window, screen readers, the copied, saved
/// and printed pictures) reads it here.
struct GraphRecord {
    GraphInputs inputs;
    /// What the graph shows, for screen readers, on the canvas it was drawn on.
    QString description;
    /// The area, or the words of the warning that refuses it.
    AreaResult area;
    Solution solution;
    /// Its curves and notable points, as the readout reads them.
    GraphReading reading;
    /// Whether its figure is shaded, as the scene draws it (KeptDrawing::shaded).
    bool shaded = false;
};

/// A kept graph as the commands made it: the inputs the graph command read, and whether the
/// area command shaded its figure. What a work file keeps of each graph.
struct KeptGraph {
    GraphInputs inputs;
    bool shaded = false;

    friend bool operator==(const KeptGraph &, const KeptGraph &) = default;
};

/// The work in one window: the graphs kept so far, oldest first, each one record, and the
/// picture they draw. The window owns it; the canvas shows it and hears changed(); the
/// commands change it only through the calls below.
class GraphDocument : public QObject {
    Q_OBJECT

public:
    /// An empty document, in which maker makes a program's graph of the inputs read from its
    /// boxes. Without a maker only keep(inputs, graph) may be used.
    explicit GraphDocument(GraphMaker maker, QObject *parent = nullptr);

    /// The picture: the graphs drawn and the image they are drawn into.
    const Scene &scene() const { return m_scene; }

    /// The kept graphs, oldest first.
    const std::vector<GraphRecord> &records() const { return m_records; }

    /// The graph drawn last, that the area command measures; null while none is kept.
    const GraphRecord *lastRecord() const;

    /// What the canvas shows, for screen readers: the last graph's description, or the
    /// words for a canvas with no graph.
    QString description() const;

    /// Keeps the picture at the size of the canvas's drawing area, in logical pixels, and at
    /// its device pixel ratio (Scene::setArea).
    void setArea(QSize area, qreal devicePixelRatio);

    /// Makes the program's graph of inputs, draws it over what is drawn and keeps it.
    void keep(const GraphInputs &inputs);

    /// Keeps graph, made of inputs, as keep() keeps the program's own.
    void keep(const GraphInputs &inputs, std::shared_ptr<const ProgramGraph> graph);

    /// Shades the last graph's figure beneath it; nothing when it is shaded already or no
    /// graph is kept.
    void shadeLast();

    /// Takes the last graph back: the picture is as it was before it. Nothing when no graph
    /// is kept.
    void undoLast();

    /// Takes every graph back: the picture is blank, as before the first.
    void clear();

    /// The kept graphs as the commands made them, oldest first.
    std::vector<KeptGraph> keptGraphs() const;

    /// The number, counted from 1, of the first of graphs that is marked shaded but whose
    /// figure the area command would not shade, as it shows no area; nullopt when there is
    /// none, and replaceGraphs() takes them.
    std::optional<std::size_t> firstUnshadable(const std::vector<KeptGraph> &graphs) const;

    /// Replaces every kept graph with graphs, drawn oldest first over a blank picture, each
    /// shaded straight after it is drawn where it says so, as the graph and area commands
    /// drew them: the picture is the one they drew, pixel for pixel. progress hears how many
    /// are drawn after each. Signals once, as one change. Graphs must all be shadable
    /// (firstUnshadable()).
    void replaceGraphs(const std::vector<KeptGraph> &graphs,
                       const std::function<void(std::size_t drawn)> &progress = {});

signals:
    /// The picture is about to change: the canvas that shows it says its drawing area now.
    void aboutToChange();
    /// The picture changed: a graph was kept, shaded or taken back.
    void changed();
    /// The kept graphs changed: the last one is another, or there is none.
    void graphsChanged();

private:
    // Draws graph, made of inputs, over what is drawn, over its shading where shaded, and
    // keeps its record, without a signal.
    void append(const GraphInputs &inputs, std::shared_ptr<const ProgramGraph> graph, bool shaded);

    GraphMaker m_maker = nullptr;
    Scene m_scene;
    std::vector<GraphRecord> m_records;
};
