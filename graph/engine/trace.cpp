/*
 * Follows a point along one of the record's curves: a TracePosition names a curve by its index in
 * record.curves() and an x on it. StartTrace picks a curve and an x where y is on the grid,
 * MoveTrace steps x, SwitchTraceCurve moves to a neighbouring curve, and TraceText, TraceMarkOf
 * and PaintTraceMark show the point. Positions must pass TraceValid against the current record
 * before CurveAt reads them.
 */
#include "trace.h"

#include "graph/engine/mapping.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace graph {

namespace {

// In logical pixels; the cross arms reach twice this, and the text plate sits that far off.
constexpr double MarkRadius = 5.0;

Polynomial CurveAt(const DrawingRecord &record, std::size_t index)
{
    // The index is used as is, so it must be one TraceValid accepts.
    return *PolynomialOf(record.curves()[index]);
}

bool OnGrid(double value)
{
    return std::abs(value) <= GridLimit;
}

// 0 where the curve's y there is on the grid, otherwise the x nearest 0, in
// hundredths, where it is; 0 where it never is.
double StartX(const Polynomial &curve)
{
    // 3500 hundredths is 35, the grid's edge; the search moves out from 0 both ways, positive x
    // first. For y = x² − 40, x = 0 gives −40, off the grid, and the first x found is 2.24, with y
    // ≈ −34.98.
    constexpr int Hundredths = 3500;
    for (int i = 0; i <= Hundredths; ++i) {
        const std::array<double, 2> both{i / 100.0, -i / 100.0};
        const auto found = std::find_if(both.begin(), both.end(), [&](double x) { return OnGrid(curve.at(x)); });
        if (found != both.end())
            return *found;
    }
    return 0.0;
}

} // namespace

bool TraceValid(const DrawingRecord &record, TracePosition position)
{
    return position.curve < record.curves().size() && PolynomialOf(record.curves()[position.curve]).has_value();
}

std::optional<TracePosition> StartTrace(const DrawingRecord &record, std::optional<std::size_t> chosen)
{
    if (chosen && TraceValid(record, {*chosen, 0.0}))
        return TracePosition{*chosen, StartX(CurveAt(record, *chosen))};
    // With no usable chosen curve, the last curve that has a polynomial is taken; i-- > 0 stops
    // after index 0 without wrapping.
    for (std::size_t i = record.curves().size(); i-- > 0;)
        if (TraceValid(record, {i, 0.0}))
            return TracePosition{i, StartX(CurveAt(record, i))};
    return std::nullopt;
}

TracePosition MoveTrace(TracePosition position, double dx)
{
    // Steps of a tenth land on tenths, not on sums of rounded tenths.
    const double x = std::round((position.x + dx) * 1e9) / 1e9;
    // Clamping holds the trace at ±35 when a step would pass the grid's edge.
    return {position.curve, std::clamp(x, -GridLimit, GridLimit)};
}

TracePosition SwitchTraceCurve(const DrawingRecord &record, TracePosition position, int direction)
{
    const auto count = static_cast<long long>(record.curves().size());
    // Skips curves without a polynomial and stops at either end without wrapping, keeping x; with
    // none found the position is returned unchanged.
    for (long long i = static_cast<long long>(position.curve) + direction; i >= 0 && i < count; i += direction)
        if (TraceValid(record, {static_cast<std::size_t>(i), 0.0}))
            return {static_cast<std::size_t>(i), position.x};
    return position;
}

QString TraceText(const DrawingRecord &record, TracePosition position)
{
    const Polynomial curve = CurveAt(record, position.curve);
    //: The trace marker's text and the graph's accessible description: %1 the curve's equation, %2 and %3 x and y.
    return QCoreApplication::translate("Trace", "%1: x = %2, y = %3")
        .arg(EquationOf(curve), CoordinateText(position.x), CoordinateText(curve.at(position.x)));
}

TraceMark TraceMarkOf(const DrawingRecord &record, TracePosition position)
{
    return {QPointF(position.x, CurveAt(record, position.curve).at(position.x)), TraceText(record, position)};
}

void PaintTraceMark(QPainter &painter, const TraceMark &mark, const QColor &color, QSizeF area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An off-grid y draws no ring or cross, but its text is still placed, against y clamped to the
    // grid edge.
    const bool shown = OnGrid(mark.at.y());
    const QPointF world(mark.at.x(), std::clamp(mark.at.y(), -GridLimit, GridLimit));
    const QPointF at = LogicalPoint(world);
    painter.setPen(QPen(color, KeyPointRingWidth));
    painter.setBrush(Qt::NoBrush);
    if (shown) {
        painter.drawEllipse(at, MarkRadius, MarkRadius);
        painter.drawLine(at - QPointF(2 * MarkRadius, 0), at + QPointF(2 * MarkRadius, 0));
        painter.drawLine(at - QPointF(0, 2 * MarkRadius), at + QPointF(0, 2 * MarkRadius));
    }
    // Beside the marker, on the side with room, on a plate that keeps it legible.
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(mark.text) + 6, metrics.height() + 2);
    // Up and to the right first; it flips left past the right edge and below past the top, and the
    // clamps keep it inside the area where neither side fits.
    QPointF corner = at + QPointF(2 * MarkRadius, -2 * MarkRadius - size.height());
    if (corner.x() + size.width() > area.width())
        corner.setX(at.x() - 2 * MarkRadius - size.width());
    if (corner.y() < 0)
        corner.setY(at.y() + 2 * MarkRadius);
    corner.setX(std::clamp(corner.x(), 0.0, std::max(0.0, area.width() - size.width())));
    corner.setY(std::clamp(corner.y(), 0.0, std::max(0.0, area.height() - size.height())));
    const QRectF plate(corner, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(plate);
    painter.setPen(color);
    painter.drawText(plate, Qt::AlignCenter, mark.text);
    painter.restore();
}

} // namespace graph
