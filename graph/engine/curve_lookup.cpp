#include "curve_lookup.h"

#include "graph/engine/mapping.h"
#include "graph/engine/trace_stops.h"
#include "platform/core/twips.h"

#include <QLineF>

namespace graph {

double WorldReach(double logicalPixels)
{
    return logicalPixels * platform::TwipsPerPixel / CanvasPerWorld;
}

std::optional<CurveNear> FindCurveNear(const DrawingRecord &record, QPointF world, double reach)
{
    const auto &curves = record.curves();
    std::optional<CurveNear> nearest;
    double nearestDistance = reach;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::optional<Polynomial> polynomial = PolynomialOf(curves[i]);
        if (!polynomial)
            continue;
        // A later curve at the same distance is the one drawn over the other.
        if (const double distance = DistanceFrom(*polynomial, world); distance <= nearestDistance) {
            nearest = CurveNear{i, *polynomial, std::nullopt};
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return std::nullopt;
    // The nearest of its points of interest within reach, if any; of two at
    // one place, its own key point before a crossing.
    double nearestPoint = reach;
    for (const KeyPoint &point : CurveStops(record, nearest->curve)) {
        const double distance = QLineF(point.at, world).length();
        if (distance <= reach && (!nearest->keyPoint || distance < nearestPoint)) {
            nearest->keyPoint = point;
            nearestPoint = distance;
        }
    }
    return nearest;
}

QString CurveNearText(const CurveNear &found)
{
    QString text = EquationOf(found.polynomial);
    if (found.keyPoint)
        text += QLatin1Char('\n') + KeyPointText(*found.keyPoint);
    return text;
}

} // namespace graph
