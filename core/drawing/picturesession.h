// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"
#include "core/drawing/devicepixels.h"
#include "core/drawing/worldmap.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <optional>
#include <utility>
#include <vector>

/// Draws into a scene's backing image for the length of one routine, with one painter,
/// opened only when a line or a number needs it. Points, straight axis-parallel lines and
/// tinted polygons are written into the image's pixels directly. A scene draws each graph it
/// keeps through one, noting the pixels it changes, and makes others for drawing that it
/// does not keep (Scene::session()).
class PictureSession final : public Canvas {
public:
    /// A device pixel that the session changed, and what it held before the change.
    struct Change {
        int row = 0;
        int column = 0;
        QRgb before = 0;
    };

    /// Draws into image, whose drawing area is area logical pixels at the image's device
    /// pixel ratio, with the tick labels in labelFont. SetScale sets window, from which the
    /// session maps the world onto the area; without one, world coordinates are pixels.
    /// With changes, each change of a pixel is added to it, in the order they are made.
    PictureSession(QImage &image, QSize area, const QFont &labelFont,
                   std::optional<WorldWindow> &window, std::vector<Change> *changes = nullptr);
    ~PictureSession() override;

    PictureSession(const PictureSession &) = delete;
    PictureSession &operator=(const PictureSession &) = delete;

    void SetScale(float left, float top, float right, float bottom) override;
    void DrawLine(float x1, float y1, float x2, float y2,
                  std::optional<QRgb> colour = std::nullopt) override;
    void DrawPoint(float x, float y, std::optional<QRgb> colour = std::nullopt) override;
    void PrintNumber(int n) override;
    void FillPolygon(std::span<const QPointF> points, QRgb tint) override;

private:
    // Fills a rectangle given in logical pixels, clipped to the image.
    void fill(int left, int top, int width, int height, QRgb colour);
    // Tints the background of a rectangle given in logical pixels, clipped likewise.
    void tint(int left, int top, int width, int height, QRgb tint);
    // Calls paint(line, row, x0, x1) for each row of device pixels that a rectangle of
    // logical pixels covers, clipped to the image: the row's pixels, its number and the
    // columns [x0, x1).
    template <typename Paint> void paintRect(int left, int top, int width, int height, Paint paint);
    // Paints with the painter, keeping what it changes within bounds, a rectangle in logical
    // pixels that holds everything it paints.
    template <typename Paint> void paintKept(const QRectF &bounds, Paint paint);
    QPainter &painter();

    QImage &m_image;
    QFont m_labelFont;
    std::optional<WorldWindow> &m_window;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    qreal m_ratio = 1.0;
    QSize m_area;
    DevicePixels m_pixels;
    WorldMap m_map;
    std::optional<QPoint> m_current;
    std::optional<QPainter> m_painter;
    std::vector<Change> *m_changes = nullptr;
};
