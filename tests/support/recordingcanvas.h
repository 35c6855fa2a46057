// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/canvas.h"

#include <QColor>
#include <QList>
#include <QString>

/// A canvas that records every call instead of drawing, for checking what a routine asks
/// of the canvas and in what order.
class RecordingCanvas final : public Canvas {
public:
    // Keeps the coordinates as the floats passed in; the text in calls rounds them to six
    // significant digits, so 0.12345678 reads there as 0.123457.
    struct Point {
        float x;
        float y;
        std::optional<QRgb> colour;
    };

    // Changes no state beyond the log: later coordinates are recorded as given, not mapped through
    // this scale.
    void SetScale(float left, float top, float right, float bottom) override
    {
        calls << QStringLiteral("SetScale(%1,%2,%3,%4)").arg(left).arg(top).arg(right).arg(bottom);
    }
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<QRgb> colour) override
    {
        // A line without a colour ends after y2, as in "DrawLine(0,0,1,2)"; a red one reads
        // "DrawLine(0,0,1,2,#ff0000)", with any alpha left out.
        calls << QStringLiteral("DrawLine(%1,%2,%3,%4%5)")
                     .arg(x1)
                     .arg(y1)
                     .arg(x2)
                     .arg(y2)
                     .arg(colour ? "," + QColor(*colour).name() : QString());
    }
    void DrawPoint(float x, float y, std::optional<QRgb> colour) override
    {
        points.append({x, y, colour});
        calls << QStringLiteral("DrawPoint(%1,%2%3)")
                     .arg(x)
                     .arg(y)
                     .arg(colour ? "," + QColor(*colour).name() : QString());
    }
    void PrintNumber(int n) override { calls << QStringLiteral("PrintNumber(%1)").arg(n); }
    void FillPolygon(std::span<const QPointF> polygon, QRgb tint) override
    {
        // The span only views the caller's points, so they are copied to outlast the call.
        fills.append({QList<QPointF>(polygon.begin(), polygon.end()), tint});
        // Unlike the other colours, the tint is written with its alpha first: 0x40ff0000 gives
        // "#40ff0000".
        calls << QStringLiteral("FillPolygon(%1 points,%2)")
                     .arg(polygon.size())
                     .arg(QColor::fromRgba(tint).name(QColor::HexArgb));
    }

    struct Fill {
        QList<QPointF> polygon;
        QRgb tint;
    };

    // The order between calls of different kinds is kept only here.
    QStringList calls;
    QList<Point> points;
    QList<Fill> fills;
};
