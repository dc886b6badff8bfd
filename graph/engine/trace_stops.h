#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/key_points.h"

#include <optional>
#include <vector>

namespace graph {

// The points of interest of one drawn line or parabola, by its place in the
// record's curves: its own key points and where it crosses each other line
// and parabola drawn, in order of x. Nothing for a place that holds neither.
std::vector<KeyPoint> CurveStops(const DrawingRecord &record, std::size_t curve);

// The first stop past x going right (direction 1) or left (-1); none beyond
// the last.
std::optional<KeyPoint> NextStop(const std::vector<KeyPoint> &stops, double x, int direction);

// The stops a move from one x to another reaches or passes, the start left
// out: a step that lands on a root or steps over it.
std::vector<KeyPoint> StopsPassed(const std::vector<KeyPoint> &stops, double from, double to);

} // namespace graph
