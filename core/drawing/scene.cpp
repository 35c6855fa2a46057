// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/scene.h"

#include "core/drawing/picturesession.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

// The world window before the graph, and the device pixels it overwrote as runs along rows,
// with what they held before.
struct Scene::Overwritten {
    std::optional<WorldWindow> window;
    // The image's scaling when they were taken: after the device pixel ratio changed, they
    // no longer lie where they were.
    int scaling = 0;
    struct Run {
        int row = 0;
        int column = 0;
        int length = 0;
    };
    struct Pixels {
        std::vector<Run> runs;
        std::vector<QRgb> pixels;
    };
    // Shared by copies, which never change them; none where the graph changed none, as a
    // graph drawn again over itself does.
    std::shared_ptr<const Pixels> pixels;
};

Scene::~Scene() = default;
Scene::Scene(const Scene &other) = default;
Scene &Scene::operator=(const Scene &other) = default;
Scene::Scene(Scene &&other) noexcept = default;
Scene &Scene::operator=(Scene &&other) noexcept = default;

Scene::Scene()
{
    // The tick labels' font; MS Sans Serif's stand-in where it is missing.
    m_labelFont = QFont(QStringLiteral("MS Sans Serif"));
    m_labelFont.setPointSizeF(8.0);
    m_labelFont.setBold(false);
    m_labelFont.setItalic(false);
}

void Scene::setArea(QSize area, qreal devicePixelRatio)
{
    m_area = area;
    m_ratio = devicePixelRatio;
    fitImage();
}

int Scene::labelDotsPerInch() const
{
    return m_image.isNull() ? QImage(1, 1, QImage::Format_RGB32).logicalDpiY()
                            : m_image.logicalDpiY();
}

WorldMap Scene::worldMap() const
{
    // Without a world window, a world point is the centre of the pixel it names.
    return WorldMap(m_window.value_or(pixelWindow(m_area)), m_area);
}

void Scene::draw(const KeptDrawing &drawing)
{
    m_drawings.push_back(drawing);
    drawKept(m_drawings.back());
}

void Scene::shadeLast()
{
    if (m_drawings.empty() || m_drawings.back().shaded)
        return;
    // The graph comes off, and goes on again over its shading.
    restoreLast();
    m_drawings.back().shaded = true;
    drawKept(m_drawings.back());
}

void Scene::undoLast()
{
    if (m_drawings.empty())
        return;
    restoreLast();
    m_drawings.pop_back();
}

void Scene::clear()
{
    m_drawings.clear();
    m_overwritten.clear();
    m_window.reset();
    if (!m_image.isNull())
        m_image.fill(Canvas::background);
}

void Scene::drawKept(const KeptDrawing &drawing)
{
    fitImage();
    Overwritten overwritten{.window = m_window, .scaling = m_scaling, .pixels = nullptr};
    std::vector<PictureSession::Change> changes;
    {
        PictureSession session(m_image, m_area, m_labelFont, m_window, &changes);
        drawing.drawInto(session);
    }
    // Each changed pixel once, with what it held before its first change, row by row; a
    // pixel changed back to what it held is left out. A few unchanged pixels between two
    // changed ones in a row join them into one run, which costs less than a run of its own.
    std::stable_sort(changes.begin(), changes.end(), [](const auto &a, const auto &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    constexpr int joined = 4;
    Overwritten::Pixels kept;
    std::vector<Overwritten::Run> &runs = kept.runs;
    std::vector<QRgb> &pixels = kept.pixels;
    for (std::size_t i = 0; i < changes.size();) {
        const PictureSession::Change &first = changes[i];
        while (i < changes.size() && changes[i].row == first.row &&
               changes[i].column == first.column)
            ++i;
        const auto *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(first.row));
        if (line[first.column] == first.before)
            continue;
        Overwritten::Run *last = runs.empty() ? nullptr : &runs.back();
        if (last && last->row == first.row &&
            first.column - (last->column + last->length) <= joined) {
            // The pixels between hold what they held before.
            pixels.insert(pixels.end(), line + last->column + last->length, line + first.column);
            last->length = first.column - last->column;
        } else {
            runs.push_back({first.row, first.column, 0});
            last = &runs.back();
        }
        pixels.push_back(first.before);
        ++last->length;
    }
    if (!runs.empty()) {
        runs.shrink_to_fit();
        pixels.shrink_to_fit();
        overwritten.pixels = std::make_shared<const Overwritten::Pixels>(std::move(kept));
    }
    m_overwritten.push_back(std::move(overwritten));
}

void Scene::restoreLast()
{
    const Overwritten &last = m_overwritten.back();
    if (last.scaling != m_scaling) {
        // The image was scaled since: the graphs beneath the last are drawn again, at the
        // image's ratio, onto a blank area. Rare, as the ratio changes only when the window
        // moves to another screen.
        m_overwritten.clear();
        m_window.reset();
        m_image.fill(Canvas::background);
        for (std::size_t i = 0; i + 1 < m_drawings.size(); ++i)
            drawKept(m_drawings[i]);
        return;
    }
    if (last.pixels) {
        const QRgb *pixels = last.pixels->pixels.data();
        for (const Overwritten::Run &run : last.pixels->runs) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(run.row));
            std::copy(pixels, pixels + run.length, line + run.column);
            pixels += run.length;
        }
    }
    m_window = last.window;
    m_overwritten.pop_back();
}

QImage Scene::shownImage() const
{
    // The drawing area's logical size at the image's ratio, as a drawing session covers it.
    const qreal ratio = m_image.isNull() ? m_ratio : m_image.devicePixelRatio();
    if (m_image.isNull()) {
        QImage empty((m_area * ratio).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        empty.setDevicePixelRatio(ratio);
        empty.fill(Canvas::background);
        return empty;
    }
    return m_image.copy(QRect(QPoint(0, 0), (m_area * ratio).boundedTo(m_image.size())));
}

PictureSession Scene::session()
{
    fitImage();
    return PictureSession(m_image, m_area, m_labelFont, m_window);
}

void Scene::fitImage()
{
    const qreal oldRatio = m_image.isNull() ? m_ratio : m_image.devicePixelRatio();
    const QSize logical = m_area.expandedTo(m_image.size() / oldRatio);
    const QSize wanted = logical * m_ratio;
    if (m_image.size() == wanted && oldRatio == m_ratio)
        return;
    if (!m_image.isNull() && oldRatio != m_ratio)
        ++m_scaling;
    QImage image(wanted.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Canvas::background);
    if (!m_image.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), m_image);
    }
    m_image = image;
}
