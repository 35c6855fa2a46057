// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drawing/pixelchain.h"

#include <cmath>
#include <cstddef>

namespace {

// How far, in pixels, a straightened path may pass from the centre of a pixel it stands
// for: it still crosses that pixel.
constexpr double straightening = 0.5;

// Appends to turns the pixels of chain after first up to last where a path through them
// must turn to pass within straightening of every pixel between (Douglas and Peucker).
void appendTurns(const std::vector<QPoint> &chain, std::size_t first, std::size_t last,
                 std::vector<QPoint> &turns)
{
    const QPoint a = chain[first];
    const QPoint b = chain[last];
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    double farthest = 0.0;
    std::size_t at = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double px = chain[i].x() - a.x();
        const double py = chain[i].y() - a.y();
        const double distance =
            length > 0.0 ? std::abs(px * dy - py * dx) / length : std::hypot(px, py);
        if (distance > farthest) {
            farthest = distance;
            at = i;
        }
    }
    if (farthest > straightening) {
        appendTurns(chain, first, at, turns);
        appendTurns(chain, at, last, turns);
        return;
    }
    turns.push_back(b);
}

} // namespace

std::vector<QPoint> straightenedChain(const std::vector<QPoint> &chain)
{
    if (chain.empty())
        return {};
    std::vector<QPoint> turns{chain.front()};
    if (chain.size() > 1)
        appendTurns(chain, 0, chain.size() - 1, turns);
    return turns;
}
