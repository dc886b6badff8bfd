/*
 * Builds, for one traced line or parabola, a list of stops sorted by x (its own key points and its
 * crossings with every other drawn line or parabola), then answers which stop lies next past an x,
 * or which stops a move between two x values reaches. NextStop and StopsPassed both rely on the
 * list being in order of x, as CurveStops returns it. Both treat a stop within RoundingSlack of
 * the starting x as already reached.
 */
#include "trace_stops.h"

#include "graph/engine/range_boxes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace graph {

std::vector<KeyPoint> CurveStops(const DrawingRecord &record, std::size_t curve)
{
    const auto &curves = record.curves();
    // A place past the end of the curves, or one holding no line or parabola, gives no stops.
    const std::optional<Polynomial> traced = curve < curves.size() ? PolynomialOf(curves[curve]) : std::nullopt;
    if (!traced)
        return {};
    std::vector<KeyPoint> stops = KeyPointsOf(*traced);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Curves without a polynomial are skipped, and so is the traced curve itself.
        if (const std::optional<Polynomial> other = PolynomialOf(curves[i]); other && i != curve) {
            const std::vector<KeyPoint> crossings = Intersections(*traced, *other);
            stops.insert(stops.end(), crossings.begin(), crossings.end());
        }
    }
    // Key points are inserted first, so the stable sort keeps them ahead of crossings at an equal
    // x.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const KeyPoint &one, const KeyPoint &other) { return one.at.x() < other.at.x(); });
    return stops;
}

std::optional<KeyPoint> NextStop(const std::vector<KeyPoint> &stops, double x, int direction)
{
    // A stop the trace stands on is where it is, not where it goes next.
    if (direction > 0) {
        const auto next = std::find_if(stops.begin(), stops.end(),
                                       [x](const KeyPoint &stop) { return stop.at.x() > x + RoundingSlack; });
        return next == stops.end() ? std::nullopt : std::optional(*next);
    }
    const auto next = std::find_if(stops.rbegin(), stops.rend(),
                                   [x](const KeyPoint &stop) { return stop.at.x() < x - RoundingSlack; });
    return next == stops.rend() ? std::nullopt : std::optional(*next);
}

std::vector<KeyPoint> StopsPassed(const std::vector<KeyPoint> &stops, double from, double to)
{
    std::vector<KeyPoint> passed;
    const auto between = [&](double x) {
        // From 2 to 0.5: x must be below 2 - slack and at most 1.5 + slack from 2, so a stop at
        // 0.5 counts and one at 2 does not.
        const bool pastStart = from > to ? x < from - RoundingSlack : x > from + RoundingSlack;
        return pastStart && std::abs(x - from) <= std::abs(to - from) + RoundingSlack;
    };
    std::copy_if(stops.begin(), stops.end(), std::back_inserter(passed),
                 [&](const KeyPoint &stop) { return between(stop.at.x()); });
    // Reversed so that, for a move to the left, the stop nearest the start comes first.
    if (from > to)
        std::reverse(passed.begin(), passed.end());
    return passed;
}

} // namespace graph
