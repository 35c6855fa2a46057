// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"

#include <QColor>
#include <QFrame>
#include <QImage>

#include <optional>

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

    static constexpr QRgb background = 0xffffffff;
    static constexpr QRgb foreground = 0xff000000;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Keeps the backing image at least as large as the drawing area, at the widget's
    // device pixel ratio, carrying over what it already holds.
    void fitImage();

    QImage m_image;
    std::optional<WorldWindow> m_window;
};
