#pragma once

#include "graph/engine/axis_letters.h"
#include "graph/engine/key_points.h"
#include "graph/engine/trace.h"

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace graph {

class GraphModel;

// What is shown over the drawing without being part of it, in logical pixels:
// the axis letters (which the window's labels show on the screen), the rings
// of the key points while shown, and the curves being typed, the trace
// marker and the curve being explored with the handles that drag it and the
// one the keys move, if any (on the screen only), the last six in the mark
// color.
struct GraphMarks
{
    AxisLetters letters;
    std::vector<KeyPoint> keyPoints;
    std::vector<Polynomial> typedCurves;
    QColor color;
    std::optional<TraceMark> trace;
    std::optional<Polynomial> exploredCurve;
    std::vector<QPointF> handles;        // world coordinates
    std::optional<QPointF> chosenHandle; // world coordinates, ringed
};

// A handle's dot, in logical pixels: big enough to find with a finger.
constexpr double HandleRadius = 5.0;
// The least size of what a finger takes, in CSS pixels, as touch guidelines
// ask: handles stand at least this far apart and are taken this far across.
constexpr double TouchTargetPixels = 44.0;

// Paints them over a graph painted in logical pixels: the one way every view
// and every picture of the graph carries them.
void PaintMarks(QPainter &painter, const GraphMarks &marks);

// The picture of the drawing at that ratio with the marks over it.
QImage Picture(const GraphModel &drawing, const GraphMarks &marks, double devicePixelRatio);

} // namespace graph
