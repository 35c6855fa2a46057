// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/worldmap.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <utility>

/// Which device pixels of the backing image each logical pixel of the drawing area covers:
/// logical pixel i covers the device pixels [⌊i·r⌋, ⌊(i + 1)·r⌋) at the ratio r, a crisp
/// 2 × 2 block at a ratio of 2. Rounding the area's size up to whole device pixels may leave
/// more device pixels after the last logical one; the last column and row take them, so that
/// lines along the edges reach the border, and the first column and row are widened to the
/// same width, so that the lines along opposite edges are equally wide. What is drawn into
/// the image and what is shown over it place their pixels by this one rule.
class DevicePixels {
public:
    DevicePixels() = default;

    /// For a drawing area of area logical pixels kept in an image of imageSize device pixels
    /// at ratio.
    DevicePixels(QSize area, QSize imageSize, qreal ratio)
        : m_ratio(ratio), m_area(area), m_deviceArea((area * ratio).boundedTo(imageSize))
    {
        // How many device pixels the lines along the edges take, the wider of the first
        // and the last logical pixel.
        const auto edge = [this](int logical, int device) {
            return std::max(start(1), device - start(logical - 1));
        };
        m_edge = QSize(edge(m_area.width(), m_deviceArea.width()),
                       edge(m_area.height(), m_deviceArea.height()));
    }

    /// The device pixels of the drawing area.
    QSize deviceArea() const { return m_deviceArea; }

    /// The device columns [first, end) that the logical columns [from, to) cover, for
    /// 0 ≤ from < to ≤ the area's width.
    std::pair<int, int> columns(int from, int to) const
    {
        return span(from, to, m_area.width(), m_deviceArea.width(), m_edge.width());
    }

    /// The device rows [first, end) that the logical rows [from, to) cover.
    std::pair<int, int> rows(int from, int to) const
    {
        return span(from, to, m_area.height(), m_deviceArea.height(), m_edge.height());
    }

    /// The device pixels of the logical pixel; empty for one outside the drawing area.
    QRect of(QPoint pixel) const
    {
        if (!QRect(QPoint(0, 0), m_area).contains(pixel))
            return {};
        const auto [x0, x1] = columns(pixel.x(), pixel.x() + 1);
        const auto [y0, y1] = rows(pixel.y(), pixel.y() + 1);
        return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    }

private:
    // The first device pixel of a logical pixel, along either axis.
    int start(int logical) const
    {
        return m_ratio == 1.0 ? logical : floorToInt(logical * m_ratio);
    }

    std::pair<int, int> span(int from, int to, int logical, int device, int edge) const
    {
        int first = start(from);
        int end = start(to);
        if (from == 0)
            end = std::max(end, std::min(edge, device));
        if (to == logical) {
            first = std::min(first, std::max(device - edge, 0));
            end = device;
        }
        return {first, end};
    }

    qreal m_ratio = 1.0;
    QSize m_area;
    QSize m_deviceArea;
    QSize m_edge; // device pixels of the lines along the edges, across and down
};
