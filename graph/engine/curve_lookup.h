#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/key_points.h"

#include <QPointF>
#include <QString>

#include <cstddef>
#include <optional>

namespace graph {

// How far from a curve the pointer may stand and still be on it, in logical
// pixels, and that distance in world units.
constexpr double PointerReachPixels = 6.0;
double WorldReach(double logicalPixels);

// The drawn line or parabola nearest a world point within reach, by its place
// in the record's curves, and, within reach of the point too, one of its key
// points or its crossings with the other curves drawn.
struct CurveNear
{
    std::size_t curve;
    Polynomial polynomial;
    std::optional<KeyPoint> keyPoint;
};
std::optional<CurveNear> FindCurveNear(const DrawingRecord &record, QPointF world, double reach);

// The curve's equation, then the key point's name and coordinates if any, one
// to a line.
QString CurveNearText(const CurveNear &found);

} // namespace graph
