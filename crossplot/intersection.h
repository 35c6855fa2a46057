// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

/// The coefficients b − k and c − m of the equation a·x² + (b − k)·x + (c − m) = 0 whose
/// roots are the meeting abscissas, in double from the singles, as the discriminant takes
/// them.
double linearCoefficient(float b, float k);
double freeCoefficient(float c, float m);

/// The discriminant of a·x² + (b − k)·x + (c − m) = 0, whose roots are the abscissas where
/// the parabola a·x² + b·x + c meets the line k·x + m: (b − k)² − (c − m)·(a·4), in double,
/// rounded to a single (infinite when beyond the single range).
float discriminant(float a, float b, float c, float k, float m);

/// Where the parabola and the line meet, as the graph command finds it.
struct Meeting {
    enum Kind {
        Found,      ///< two meeting abscissas (equal for a tangent) that are singles
        None,       ///< no enclosed figure: the discriminant is negative, or a = 0
        OutOfRange, ///< the curves meet, but beyond the single range
    };
    Kind kind = Found;
    float x1 = 0.0f; ///< (−(b − k) − √D)/(a + a): the smaller root for a > 0, the larger for a < 0
    float x2 = 0.0f; ///< (−(b − k) + √D)/(a + a)
    /// √D in double, from which both are computed; beyond the single range they may be
    /// infinite. 0 when there are none.
    double rootOfD = 0.0;
};

/// The meeting abscissas for the discriminant d of the parabola with x² coefficient a and
/// x coefficient b and the line of slope k. With a = 0 the parabola is a straight line and
/// nothing is divided.
Meeting meetingPoints(float a, float b, float k, float d);

/// Where the parabola with a = 0, the straight line b·x + c, meets the line k·x + m: once,
/// at (m − c)/(b − k), in double from the singles and rounded to a single. nullopt where
/// b = k (the lines are parallel or the same) and where they meet beyond the single range.
std::optional<float> linesMeetAt(float b, float c, float k, float m);

/// What a graph command finds of where the parabola a·x² + b·x + c and the line k·x + m
/// meet, worked out once for the drawing, the description and the area. Before any graph
/// every value is 0, and so is the area between the meeting abscissas 0 and 0.
struct Crossing {
    float d = 0.0f;  ///< the discriminant
    Meeting meeting; ///< the meeting abscissas, where the parabola is a true parabola
    /// With a = 0, where the parabola, then a straight line, meets the other line: the
    /// linesMeetAt point, when there is one.
    std::optional<float> linesMeetAt;
};

/// The discriminant, the meeting abscissas and, with a = 0, the one meeting point.
Crossing findCrossing(float a, float b, float c, float k, float m);

/// The integral of the line minus the parabola from x1 to x2:
/// ((x2³ − x1³)·(−a))/3 + ((x2² − x1²)·(k − b))/2 + (m − c)·(x2 − x1), in double from the
/// singles. Between meeting points it is the enclosed area, D^(3/2)/(6·a²), whatever the
/// sign of a. nullopt when the result is beyond the single range.
std::optional<float> areaBetween(float a, float b, float c, float k, float m, float x1, float x2);

/// The steps of that area as areaBetween takes them, for the worked solution: its three
/// terms in double, their sum, and the sum rounded to a single.
struct AreaSteps {
    double cubicTerm = 0.0;     ///< ((x2³ − x1³)·(−a))/3
    double quadraticTerm = 0.0; ///< ((x2² − x1²)·(k − b))/2
    double linearTerm = 0.0;    ///< (m − c)·(x2 − x1)
    double sum = 0.0;           ///< (cubicTerm + quadraticTerm) + linearTerm
    /// The sum as a single; nullopt when it is beyond the single range.
    std::optional<float> area;
};
AreaSteps areaSteps(float a, float b, float c, float k, float m, float x1, float x2);
