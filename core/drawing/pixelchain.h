// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <vector>

/// The pixels of a chain of touching pixels where a path through them must turn to pass
/// within half a pixel of the centre of every pixel of the chain, so that it still crosses
/// each of them: its first and last pixel and the turns between, in order (Douglas and
/// Peucker). A chain of one pixel is that pixel.
std::vector<QPoint> straightenedChain(const std::vector<QPoint> &chain);
