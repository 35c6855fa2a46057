// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the readout says for the pointer: a notable point near it, a curve near it, or the
// coordinates under it.

#include "core/document/graphreader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int distanceSquared(QPoint a, QPoint b)
{
    const QPoint d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

} // namespace

ReadoutPlace GraphReader::atPointer(QPoint pixel) const
{
    const QPointF world = m_map.toWorld(QPointF(pixel) + QPointF(0.5, 0.5));
    ReadoutPlace coordinates{.text = coordinatesText(world), .column = pixel.x()};
    if (!m_reading)
        return coordinates;
    // A notable point near enough wins over the curve it lies on.
    const NotablePoint *nearest = nullptr;
    int nearestDistance = pointReach * pointReach + 1;
    const std::vector<NotablePoint> offered = offeredPoints();
    for (const NotablePoint &point : offered) {
        const std::optional<QPoint> at = m_map.toPixel(point.at.x, point.at.y);
        if (!at)
            continue;
        const int distance = distanceSquared(*at, pixel);
        if (distance < nearestDistance) {
            nearest = &point;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        int curve = 0;
        while (!onCurve(*nearest, curve))
            ++curve;
        return atPoint(*nearest, curve);
    }
    // The drawn samples within reach: the curve whose pixel is nearest, at that sample.
    const std::span<const float> samples = SampleAbscissas();
    const double from = m_map.toWorld(QPointF(pixel.x() - curveReach, 0.0)).x();
    const double to = m_map.toWorld(QPointF(pixel.x() + curveReach + 1, 0.0)).x();
    const auto first = std::lower_bound(samples.begin(), samples.end(), float(std::min(from, to)));
    const auto last = std::upper_bound(samples.begin(), samples.end(), float(std::max(from, to)));
    // Of the samples whose pixels are nearest, the one nearest the pointer's abscissa.
    std::optional<std::pair<int, const float *>> best;
    std::pair<int, double> bestDistance(curveReach * curveReach + 1, 0.0);
    for (int curve = 0; curve < curveCount(); ++curve) {
        const Curve &f = m_reading->curves[curve].function;
        for (auto x = first; x != last; ++x) {
            const float y = static_cast<float>(f(*x));
            if (!std::isfinite(y))
                continue;
            const std::optional<QPoint> at = m_map.toPixel(*x, y);
            if (!at)
                continue;
            const std::pair<int, double> distance(distanceSquared(*at, pixel),
                                                  std::abs(*x - world.x()));
            if (distance < bestDistance) {
                best = {curve, &*x};
                bestDistance = distance;
            }
        }
    }
    if (!best)
        return coordinates;
    // The abscissas the marker's pixel holds: the samples that land on it, and half a
    // step either side.
    // Named apart rather than bound: clang 14 cannot capture a structured binding.
    const int curve = best->first;
    const float *sample = best->second;
    const Curve &f = m_reading->curves[curve].function;
    const auto samePixel = [&](const float *x) {
        return m_map.toPixel(*x, static_cast<float>(f(*x))) ==
               m_map.toPixel(*sample, static_cast<float>(f(*sample)));
    };
    const float *low = sample;
    while (low != samples.data() && samePixel(low - 1))
        --low;
    const float *high = sample;
    while (high + 1 != samples.data() + samples.size() && samePixel(high + 1))
        ++high;
    const double halfStep = (samples[1] - samples[0]) / 2.0;
    return curveAt(curve, *low - halfStep, *high + halfStep);
}
