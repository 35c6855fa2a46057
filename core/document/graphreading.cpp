// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphreading.h"

#include <algorithm>
#include <cmath>

// Gives point kinds their Russian names and builds a graph's list of notable points, where add()
// needs the abscissas already ascending and keeps them so.
QString pointKindName(PointKind kind)
{
    switch (kind) {
    case PointKind::Root:
        return QStringLiteral("корень");
    case PointKind::Vertex:
        return QStringLiteral("вершина");
    case PointKind::YAxis:
        return QStringLiteral("пересечение с осью y");
    case PointKind::LowerBound:
        return QStringLiteral("x0");
    case PointKind::UpperBound:
        return QStringLiteral("xn");
    case PointKind::Meeting:
        return QStringLiteral("точка пересечения");
    }
    return {};
}

void GraphReading::add(CurvePoint at, PointKind kind, unsigned onCurves)
{
    // A NaN compares false with everything, so one in the list would break the order the binary
    // search below relies on.
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return;
    // The comparison is exact: points a last bit apart stay separate, while 0 and -0 merge.
    for (NotablePoint &point : points)
        if (point.at.x == at.x && point.at.y == at.y) {
            if (std::find(point.kinds.begin(), point.kinds.end(), kind) == point.kinds.end())
                point.kinds.push_back(kind);
            // Masks 1 and 2 merge to 3: the point lies on curves 0 and 1.
            point.curves |= onCurves;
            return;
        }
    // Among abscissas 1, 2, 2, 3 a new 2 goes in before the 3.
    const auto after =
        std::upper_bound(points.begin(), points.end(), at.x,
                         [](float x, const NotablePoint &point) { return x < point.at.x; });
    points.insert(after, NotablePoint{.at = at, .kinds = {kind}, .curves = onCurves});
}
