/*
 * Paints the marks over a graph and makes pictures that carry them. PaintMarks lays them down in a
 * fixed order, each over the ones before: axis letters, typed curves, the explored curve, handles,
 * key point rings, then the trace mark. Picture reuses the surface's image when the asked ratio is
 * the one it is already drawn at, and otherwise redraws the record afresh at that ratio; either
 * way the marks go onto that copy.
 */
#include "graph_marks.h"

#include "graph/engine/curve_sketch.h"
#include "graph/engine/graph_model.h"

#include <QPainter>
#include <QPen>

namespace graph {

namespace {

// Filled dots ringed in the window's background, seen over any curve; the
// one the keys move has a second ring of its own color, apart from the dot.
void PaintHandles(QPainter &painter, const std::vector<QPointF> &handles, const std::optional<QPointF> &chosen,
                  const QColor &color)
{
    if (handles.empty())
        return;
    // Saving and restoring keeps this pen, brush and antialiasing from reaching the marks painted
    // after the handles.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(color);
    for (const QPointF &handle : handles)
        painter.drawEllipse(LogicalPoint(handle), HandleRadius, HandleRadius);
    if (chosen) {
        painter.setPen(QPen(color, KeyPointRingWidth));
        painter.setBrush(Qt::NoBrush);
        // At twice the dot's radius (10 logical pixels against 5), the ring stands clear of the
        // dot it surrounds.
        constexpr double RingRadius = 2 * HandleRadius;
        painter.drawEllipse(LogicalPoint(*chosen), RingRadius, RingRadius);
    }
    painter.restore();
}

} // namespace

void PaintMarks(QPainter &painter, const GraphMarks &marks)
{
    PaintAxisLetters(painter, marks.letters);
    for (const Polynomial &curve : marks.typedCurves)
        PaintTypedCurve(painter, curve, marks.color);
    if (marks.exploredCurve)
        PaintExploredCurve(painter, *marks.exploredCurve, marks.color);
    PaintHandles(painter, marks.handles, marks.chosenHandle, marks.color);
    PaintKeyPoints(painter, marks.keyPoints, marks.color);
    // The trace mark gets the device's size in logical pixels: for example, 1400 by 1400 device
    // pixels at ratio 2 gives 700 by 700.
    if (marks.trace)
        PaintTraceMark(painter, *marks.trace, marks.color,
                       QSizeF(painter.device()->width(), painter.device()->height()) /
                           painter.device()->devicePixelRatioF());
}

QImage Picture(const GraphModel &drawing, const GraphMarks &marks, double devicePixelRatio)
{
    // Only an exactly equal ratio takes the surface's image; any other ratio draws the whole
    // record again, which takes longer.
    const bool shown = devicePixelRatio == drawing.surface().devicePixelRatio();
    QImage picture = shown ? drawing.surface().image() : drawing.rendered(devicePixelRatio);
    QPainter painter(&picture);
    PaintMarks(painter, marks);
    // Painting is ended before the image is returned, so every mark is in it.
    painter.end();
    return picture;
}

} // namespace graph
