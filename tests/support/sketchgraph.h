// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/document/graphdocument.h"
#include "core/window/picture.h"

#include <functional>
#include <memory>

/// A graph for the tests of the canvas alone: it draws what it is given, shades nothing and
/// says nothing of itself.
class SketchGraph final : public ProgramGraph {
public:
    using Paint = std::function<void(Canvas &canvas)>;

    explicit SketchGraph(Paint paint) : m_paint(std::move(paint)) {}

    void draw(Canvas &canvas) const override { m_paint(canvas); }
    void shade(Canvas &) const override {}
    QString description(const WorldMap &) const override { return {}; }
    AreaResult area() const override { return {.area = 0.0f}; }
    Solution solution() const override { return {}; }

private:
    Paint m_paint;
};

/// paint as a drawing that a scene keeps.
inline KeptDrawing sketched(SketchGraph::Paint paint)
{
    return {.figure = std::make_shared<SketchGraph>(std::move(paint)), .shaded = false};
}

/// A canvas control that shows a document of its own, kept at the size of its drawing area,
/// as a window keeps its own.
class SketchCanvas {
public:
    SketchCanvas()
    {
        QObject::connect(&m_picture, &Picture::areaChanged, &m_document, &GraphDocument::setArea);
        m_picture.setDocument(&m_document);
    }

    Picture &picture() { return m_picture; }
    const Scene &scene() const { return m_document.scene(); }

    /// Draws what paint draws over what the canvas shows, as a graph command draws its graph.
    void draw(SketchGraph::Paint paint)
    {
        m_document.keep({}, std::make_shared<SketchGraph>(std::move(paint)));
    }

private:
    GraphDocument m_document{nullptr};
    Picture m_picture;
};
