// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/keptdrawing.h"
#include "core/drawing/worldmap.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

class PictureSession;

/// The drawn picture as a document: the graphs drawn so far, the world window the last of
/// them set, and the backing image that keeps everything ever drawn at the device pixel
/// ratio of the screen that shows it. Nothing clears it. The canvas control shows a scene
/// and keeps its size in step with its drawing area; the export draws it again as a vector
/// drawing. A copy keeps the picture as it is when copied.
class Scene {
public:
    Scene();

    /// Sets the size of the drawing area in logical pixels and the device pixel ratio the
    /// image is kept at. The image only grows: it stays at least as large as the area has
    /// ever been, carrying over what it already holds, so that an area that shrinks and
    /// grows again finds its pixels.
    void setArea(QSize area, qreal devicePixelRatio);

    /// The size of the drawing area, in logical pixels.
    QSize areaSize() const { return m_area; }

    /// Everything drawn so far, in device pixels at the scene's device pixel ratio; null
    /// before the area is first set.
    const QImage &image() const { return m_image; }

    /// The font the tick labels are written in.
    const QFont &labelFont() const { return m_labelFont; }

    /// The resolution the tick labels are drawn at: the backing image's.
    int labelDotsPerInch() const;

    /// The mapping from the current world window onto the drawing area, in logical pixels.
    /// Until a world window is set, world coordinates are the area's pixel coordinates.
    WorldMap worldMap() const;

    /// Draws a graph over what is already drawn, and keeps it, so that the whole picture
    /// can be drawn again into another canvas (a vector drawing) with replay().
    void draw(const KeptDrawing &drawing);

    /// Draws every kept graph into canvas, in the order they were drawn here.
    void replay(Canvas &canvas) const;

    /// The graphs drawn so far, oldest first.
    const std::vector<KeptDrawing> &drawings() const { return m_drawings; }

    /// The device pixels of the drawing area: what the canvas shows, as it shows it.
    QImage shownImage() const;

    /// A drawing session that paints into the image for the length of one routine, and
    /// sets the scene's world window; what it draws is not kept as a graph.
    PictureSession session();

private:
    // Keeps the backing image at least as large as the drawing area, at the scene's device
    // pixel ratio, carrying over what it already holds.
    void fitImage();

    QImage m_image;
    qreal m_ratio = 1.0;
    QSize m_area;
    std::optional<WorldWindow> m_window;
    std::vector<KeptDrawing> m_drawings;
    QFont m_labelFont;
};
