// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/keptdrawing.h"
#include "core/drawing/worldmap.h"

#include <QColor>
#include <QFrame>
#include <QImage>

#include <optional>
#include <vector>

/// The canvas control: a framed drawing area backed by an image that keeps everything ever
/// drawn into it. Covering, resizing or minimising the window loses nothing, and nothing
/// clears it. Drawing goes through a PictureSession; this widget only shows the image. With
/// the keyboard focus its frame takes the highlight colour; the drawing area is left as drawn.
/// Screen readers meet it as a graphic, which AT-SPI shows as an image.
class Picture : public QFrame {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    /// Everything drawn so far, in device pixels at the widget's device pixel ratio; at
    /// least as large as the drawing area has ever been.
    const QImage &image() const { return m_image; }

    /// The mapping from the current world window onto the drawing area, in logical pixels.
    /// Until a world window is set, world coordinates are the area's pixel coordinates.
    WorldMap worldMap() const;

    /// The size of the drawing area inside the frame, in logical pixels.
    QSize areaSize() const { return contentsRect().size(); }

    /// The backing image for a drawing session to paint into, first made at least as large
    /// as the drawing area at the widget's device pixel ratio. The caller repaints the
    /// widget (update()) when it has drawn.
    QImage &imageForDrawing();

    /// Sets the world window that worldMap() maps onto the drawing area from now on.
    void setWorldWindow(const WorldWindow &window) { m_window = window; }

    /// Draws a graph over what is already drawn, and keeps it, so that the whole picture
    /// can be drawn again into another canvas (a vector drawing) with replay().
    void draw(const KeptDrawing &drawing);

    /// Draws every kept graph into canvas, in the order they were drawn here.
    void replay(Canvas &canvas) const;

    /// The graphs drawn so far, oldest first.
    const std::vector<KeptDrawing> &drawings() const { return m_drawings; }

    /// The device pixels of the drawing area: what the canvas shows, as it shows it.
    QImage shownImage() const;

    static constexpr QRgb background = 0xffffffff;
    static constexpr QRgb foreground = 0xff000000;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Keeps the backing image at least as large as the drawing area, at the widget's
    // device pixel ratio, carrying over what it already holds.
    void fitImage();

    QImage m_image;
    std::optional<WorldWindow> m_window;
    std::vector<KeptDrawing> m_drawings;
};
