// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/devicepixels.h"
#include "core/drawing/keptdrawing.h"
#include "core/drawing/worldmap.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

class PictureSession;

/// The drawn picture: the graphs drawn so far, the world window the last of them set, and
/// the backing image that keeps everything drawn at the device pixel ratio of the screen
/// that shows it. Only taking graphs back (undoLast(), clear()) takes anything off it. The
/// document keeps its scene at the size of the canvas that shows it; the export draws it
/// again as a vector drawing. A copy keeps the picture as it is when copied.
///
/// For each graph the scene keeps the device pixels it overwrote, so that taking the last
/// graph back writes them back, whatever number of graphs lies beneath: neither drawing nor
/// taking back costs more with more graphs drawn before.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene &other);
    Scene &operator=(const Scene &other);
    Scene(Scene &&other) noexcept;
    Scene &operator=(Scene &&other) noexcept;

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

    /// Draws a graph (its shading first, when it has one) over what is already drawn, and
    /// keeps it, so that the whole picture can be drawn again into another canvas (a vector
    /// drawing) from drawings().
    void draw(const KeptDrawing &drawing);

    /// Shades the last graph's figure: the image then holds what it would hold had that
    /// graph been drawn shaded. Nothing changes when there is no graph or the last one is
    /// shaded already.
    void shadeLast();

    /// Takes the last graph back with its shading: the image and the world window are then
    /// as they were before it was drawn. Nothing changes when there is no graph.
    void undoLast();

    /// Takes every graph back: the drawing area is as blank as before the first, with no
    /// world window.
    void clear();

    /// The graphs drawn so far, oldest first.
    const std::vector<KeptDrawing> &drawings() const { return m_drawings; }

    /// Which device pixels of the image each logical pixel of the drawing area covers, as
    /// the drawing session paints them.
    DevicePixels devicePixels() const { return DevicePixels(m_area, m_image.size(), m_ratio); }

    /// The device pixels of the drawing area: what the canvas shows, as it shows it.
    QImage shownImage() const;

    /// A drawing session that paints into the image for the length of one routine, and
    /// sets the scene's world window; what it draws is not kept as a graph.
    PictureSession session();

private:
    // What drawing one graph changed, to be written back when it is taken back.
    struct Overwritten;

    // Keeps the backing image at least as large as the drawing area, at the scene's device
    // pixel ratio, carrying over what it already holds.
    void fitImage();
    // Draws drawing into the image, keeping what it overwrote.
    void drawKept(const KeptDrawing &drawing);
    // Writes back what the last graph overwrote; its kept drawing stays.
    void restoreLast();

    QImage m_image;
    // How many times the image has been scaled to another device pixel ratio.
    int m_scaling = 0;
    // What each kept graph overwrote.
    std::vector<Overwritten> m_overwritten;
    qreal m_ratio = 1.0;
    QSize m_area;
    std::optional<WorldWindow> m_window;
    std::vector<KeptDrawing> m_drawings;
    QFont m_labelFont;
};
