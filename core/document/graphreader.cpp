// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/document/graphreader.h"

#include "core/numbers/numbertext.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A number as the result box shows it, without the blank before a positive one.
QString shownNumber(float value)
{
    const QString text = NumberToText(value);
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// The fewest decimals, up to six, in which neighbouring pixels 'pixelsPerUnit' to a unit
// apart differ.
int decimalsFor(double pixelsPerUnit)
{
    // Negated so that a NaN scale also gives 0, as one pixel or less to a unit does.
    if (!(pixelsPerUnit > 1.0))
        return 0;
    // At 40 pixels to a unit the logarithm is about 1.6, so two decimals: steps of 0.01 are finer
    // than a pixel's 0.025.
    return std::min(6, int(std::ceil(std::log10(pixelsPerUnit))));
}

// The roundest abscissa in [from, to): the one of fewest decimals, up to six, and of those
// the nearest to centre, as the single nearest it; never a negative zero. A learner reads
// 1.5 rather than 1.4908 for the pixel column that holds both.
float roundestIn(double from, double to, double centre)
{
    // For [1.4908, 1.52) no whole number fits (first 2, last 1); with one decimal both are 15,
    // which gives 1.5.
    for (int decimals = 0; decimals <= 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double first = std::ceil(from * scale);
        // Rounding up and taking one off leaves out the upper end: to = 2 gives last = 1, so 2
        // belongs to the next interval.
        const double last = std::ceil(to * scale) - 1.0;
        if (first > last)
            continue;
        const double nearest = std::clamp(std::round(centre * scale), first, last);
        const float x = static_cast<float>(nearest / scale);
        return x == 0.0f ? 0.0f : x;
    }
    // Reached when the interval holds no number of six decimals, as when it is narrower than a
    // millionth.
    return static_cast<float>(centre);
}

} // namespace

// A reading without curves is treated as none, so a non-null m_reading has at least curve 0. The
// reading is held by pointer and must outlive its use here.
GraphReader::GraphReader(const GraphReading *reading, const WorldWindow &window, QSize area)
    : m_reading(reading && !reading->curves.empty() ? reading : nullptr), m_window(window),
      m_area(area), m_map(window, area)
{
}

QString GraphReader::nothingToTrace()
{
    return QStringLiteral("Нет графика: прослеживать нечего.");
}

QString GraphReader::coordinatesText(QPointF world) const
{
    const auto coordinate = [](double value, int decimals) {
        const double scale = std::pow(10.0, decimals);
        // Rounded before formatting so that the zero test sees the number as shown: -0.004 at two
        // decimals becomes -0.0, then 0.0.
        double rounded = std::round(value * scale) / scale;
        if (rounded == 0.0)
            rounded = 0.0; // no "-0.00"
        return QString::number(rounded, 'f', decimals);
    };
    return QStringLiteral("x = %1; y = %2")
        .arg(coordinate(world.x(), decimalsFor(m_map.pixelsPerUnitX())),
             coordinate(world.y(), decimalsFor(m_map.pixelsPerUnitY())));
}

bool GraphReader::onGrid(CurvePoint point) const
{
    // The edges count as inside and may come in either order, as top can be the larger number. A
    // NaN coordinate fails both comparisons and is off the grid.
    const auto within = [](float v, float from, float to) {
        return v >= std::min(from, to) && v <= std::max(from, to);
    };
    return within(point.x, m_window.left, m_window.right) &&
           within(point.y, m_window.top, m_window.bottom);
}

bool GraphReader::onCurve(const NotablePoint &point, int curve) const
{
    // Bit i stands for curve i: a value of 5 (binary 101) puts the point on curves 0 and 2.
    return (point.curves >> curve) & 1u;
}

// Keeps the order of the reading's points, on which nextPoint() depends; empty without a reading.
std::vector<NotablePoint> GraphReader::offeredPoints() const
{
    std::vector<NotablePoint> offered;
    if (m_reading)
        for (const NotablePoint &point : m_reading->points)
            if (onGrid(point.at))
                offered.push_back(point);
    return offered;
}

int GraphReader::columnOf(double x) const
{
    // Clamped before the conversion, so that an abscissa far off the canvas cannot overflow an
    // int. One to the left ends in column 0, as does any abscissa when the area has no width.
    const int column = floorToInt(std::clamp(m_map.toPixelF(x, 0.0).x(), -1.0, 1e6));
    return std::clamp(column, 0, std::max(m_area.width() - 1, 0));
}

std::optional<QPoint> GraphReader::inArea(std::optional<QPoint> pixel) const
{
    if (pixel && QRect(QPoint(0, 0), m_area).contains(*pixel))
        return pixel;
    return std::nullopt;
}

std::optional<QPoint> GraphReader::samplePixel(int curve, float x) const
{
    const std::span<const float> samples = SampleAbscissas();
    auto next = std::lower_bound(samples.begin(), samples.end(), x);
    // lower_bound gives the first sample not below x; step back when there is none or when the one
    // before is strictly nearer. Between samples 1.0 and 1.1, x = 1.02 takes 1.0. The samples must
    // be sorted and not empty.
    if (next == samples.end() || (next != samples.begin() && x - *(next - 1) < *next - x))
        --next;
    const float y = static_cast<float>(m_reading->curves[curve].function(*next));
    if (!std::isfinite(y))
        return std::nullopt;
    return inArea(m_map.toPixel(*next, y));
}

ReadoutPlace GraphReader::atPoint(const NotablePoint &point, int curve) const
{
    QStringList parts{QStringLiteral("x = ") + shownNumber(point.at.x)};
    // A point shared by curves f and g names both with its one ordinate, as in "x = 2; f(x) = 0;
    // g(x) = 0", followed by its kinds.
    for (int i = 0; i < curveCount(); ++i)
        if (onCurve(point, i))
            parts << QStringLiteral("%1(x) = %2")
                         .arg(m_reading->curves[i].name, shownNumber(point.at.y));
    QStringList names;
    for (PointKind kind : point.kinds)
        names << pointKindName(kind);
    parts << names.join(QStringLiteral(", "));
    return {.text = parts.join(QStringLiteral("; ")),
            .marker = inArea(m_map.toPixel(point.at.x, point.at.y)),
            .curve = curve,
            .column = columnOf(point.at.x)};
}

ReadoutPlace GraphReader::curveAt(int curve, double from, double to) const
{
    const Curve &f = m_reading->curves[curve].function;
    // The text gives the value at this round abscissa, while the marker sits at the nearest
    // sample, so the two can differ slightly. Where the value is not finite, words replace the
    // number.
    const float x = roundestIn(from, to, (from + to) / 2.0);
    const float y = static_cast<float>(f(x));
    QString text = QStringLiteral("x = ") + shownNumber(x) + QStringLiteral("; ") +
                   m_reading->curves[curve].name + QStringLiteral("(x) = ");
    text += std::isfinite(y) ? shownNumber(y) : QStringLiteral("вне пределов чисел");
    return {.text = text, .marker = samplePixel(curve, x), .curve = curve, .column = columnOf(x)};
}

ReadoutPlace GraphReader::atColumn(int curve, int column) const
{
    if (!m_reading)
        return {.text = nothingToTrace(), .column = column};
    // Valid bounds, since a reading kept by the constructor has a curve.
    curve = std::clamp(curve, 0, curveCount() - 1);
    column = std::clamp(column, 0, std::max(m_area.width() - 1, 0));
    // A notable point takes precedence over the column's round abscissa; if several share the
    // column, the first listed is read.
    for (const NotablePoint &point : offeredPoints())
        if (onCurve(point, curve) && columnOf(point.at.x) == column)
            return atPoint(point, curve);
    // The column's abscissas, from its left edge to its right.
    const double left = m_map.toWorld(QPointF(column, 0.0)).x();
    const double right = m_map.toWorld(QPointF(column + 1, 0.0)).x();
    // Put in order because roundestIn() needs the lower end first, and a window may run from right
    // to left.
    ReadoutPlace place = curveAt(curve, std::min(left, right), std::max(left, right));
    // The chosen abscissa may map back to a neighbouring column, so the column asked for is
    // restored.
    place.column = column;
    return place;
}

std::optional<ReadoutPlace> GraphReader::nextPoint(int curve, int column, bool forward) const
{
    // Unlike atColumn(), curve is not clamped below, so it must be a valid index.
    if (!m_reading)
        return std::nullopt;
    const std::vector<NotablePoint> offered = offeredPoints();
    // Strict, so points in the current column are passed over: with points in columns 40, 40 and
    // 90, going forward from 40 gives 90.
    const auto before = [&](const NotablePoint &point) { return columnOf(point.at.x) < column; };
    const auto after = [&](const NotablePoint &point) { return columnOf(point.at.x) > column; };
    if (forward) {
        // The first match is the nearest only while the points are listed from left to right; the
        // backward search reads the same list from its end.
        for (const NotablePoint &point : offered)
            if (onCurve(point, curve) && after(point))
                return atPoint(point, curve);
    } else {
        for (auto point = offered.rbegin(); point != offered.rend(); ++point)
            if (onCurve(*point, curve) && before(*point))
                return atPoint(*point, curve);
    }
    return std::nullopt;
}
