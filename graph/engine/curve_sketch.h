#pragma once

#include "graph/engine/key_points.h"

class QColor;
class QPainter;

// Curves painted over the graph, never part of the drawing: the ones being
// typed into the equation dialogs and the one being explored.
namespace graph {

// Sketches a curve not yet drawn as a thin dashed line over a graph painted
// in logical pixels: a preview, never part of the drawing.
void PaintTypedCurve(QPainter &painter, const Polynomial &curve, const QColor &color);

// The curve being explored: solid, and wider than a drawn curve, so that it
// stands out over the drawing while its coefficients move.
constexpr double ExploredCurveWidth = 2.0;
void PaintExploredCurve(QPainter &painter, const Polynomial &curve, const QColor &color);

} // namespace graph
