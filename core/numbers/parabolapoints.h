// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

/// A point of a curve worked out from the single inputs in double, each coordinate rounded
/// to a single once, as the area is.
struct CurvePoint {
    float x = 0.0f;
    float y = 0.0f;
};

/// Where a·x² + b·x + c is zero, smallest first: with D = b² − (a·4)·c in double, the roots
/// (−b ∓ √D)/(a + a), one where D = 0 and none where D < 0; for a = 0, the one root −c/b of
/// the straight line, none where b = 0. A root beyond the single range is left out. Each
/// root's ordinate is 0, the parabola's exact value there.
std::vector<CurvePoint> parabolaRoots(float a, float b, float c);

/// The vertex of a·x² + b·x + c: x = −b/(a + a), y = c − b²/(a·4), in double from the
/// singles; nullopt for a = 0, where the parabola is a straight line, and where either
/// coordinate is beyond the single range.
std::optional<CurvePoint> parabolaVertex(float a, float b, float c);
