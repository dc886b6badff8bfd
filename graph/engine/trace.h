#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/key_points.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

namespace graph {

// Where the trace marker stands: on a drawn line or parabola, by its place in
// the record's curves, at an x of the grid.
struct TracePosition
{
    std::size_t curve;
    double x;
    bool operator==(const TracePosition &) const = default;
};

// The marker on the chosen curve, or on the last drawn where none is chosen
// or the chosen is no line or parabola, at x = 0, or at the x nearest 0 whose
// y is on the grid; nothing where no line or parabola is drawn.
std::optional<TracePosition> StartTrace(const DrawingRecord &record, std::optional<std::size_t> chosen);

// Along the curve by dx, kept inside the grid's x.
TracePosition MoveTrace(TracePosition position, double dx);

// To the next line or parabola drawn after (direction 1) or before (-1) the
// one traced, at the same x; where there is none, the marker stays.
TracePosition SwitchTraceCurve(const DrawingRecord &record, TracePosition position, int direction);

// Whether the marker still stands on a line or parabola of the record.
bool TraceValid(const DrawingRecord &record, TracePosition position);

// "y  =  2x  -  1: x = 1, y = 1", y in full where it lies beyond the grid.
QString TraceText(const DrawingRecord &record, TracePosition position);

// The marker as the screen shows it, in world coordinates, with its text.
struct TraceMark
{
    QPointF at;
    QString text;
};

TraceMark TraceMarkOf(const DrawingRecord &record, TracePosition position);

// A cross-haired ring at the point, where it is on the grid, and the text
// beside it, kept inside the graph's area of that logical size.
void PaintTraceMark(QPainter &painter, const TraceMark &mark, const QColor &color, QSizeF area);

} // namespace graph
