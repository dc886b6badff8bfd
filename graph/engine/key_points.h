#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/exact_value.h"

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

#include <optional>
#include <vector>

namespace graph {

// The points of a drawn curve a student looks for, in world coordinates,
// computed in double from the coefficients as drawn (Single-rounded).
enum class KeyPointKind { Vertex, Root, YIntercept, XIntercept, Intersection };

struct KeyPoint
{
    KeyPointKind kind;
    QPointF at;
    // Each coordinate worked out exactly from the coefficients as typed,
    // where it has an exact form and that is the same point as at.
    std::optional<ExactNumber> exactX = std::nullopt;
    std::optional<ExactNumber> exactY = std::nullopt;
};

// y = a*x^2 + b*x + c, or y = m*x + c with a = 0.
struct Polynomial
{
    double a = 0;
    double b = 0;
    double c = 0;

    [[nodiscard]] double at(double x) const { return (a * x + b) * x + c; }
    [[nodiscard]] double slope(double x) const { return 2 * a * x + b; }

    bool operator==(const Polynomial &) const = default;
};

// "y  =  2x  +  10" or "y  =  1x²  +  0x  -  4": the equation as the
// dialogs and the printed page write it, each coefficient a Single.
QString EquationOf(const Polynomial &curve);

// The equation of a line or a parabola; nothing for points and segments.
std::optional<Polynomial> PolynomialOf(const RecordedCurve &curve);

// Only points inside the grid, -35 to 35 on both axes, are given.
std::vector<KeyPoint> KeyPointsOf(const Polynomial &curve);
std::vector<KeyPoint> Intersections(const Polynomial &one, const Polynomial &other);

// Every key point of every line and parabola of the record, their
// intersections included.
std::vector<KeyPoint> KeyPointsOf(const DrawingRecord &record);

// Its name and coordinates: "จุดยอด (0, -4)", each coordinate as
// CoordinateText gives it with its exact form:
// "รากของสมการ ((−3 + √5)/2 ≈ -0.38, 0)".
QString KeyPointText(const KeyPoint &point);

// A coordinate as every text about the graph shows it: to at most two
// decimals, rounded half away from zero ("1.5", "-0.05", "20").
QString CoordinateText(double value);

// A coordinate with its exact form, where it has one, before the two
// decimals where these do not show it exactly: "(−3 + √5)/2 ≈ -0.38",
// "−1/3 ≈ -0.33", "1.234 ≈ 1.23", but "1.5". The decimals are those of the
// exact value then.
QString CoordinateText(double value, const std::optional<ExactNumber> &exact);

// Where a world point lies on the graph, in logical pixels.
QPointF LogicalPoint(QPointF world);

// The ring that marks a key point, in logical pixels.
constexpr double KeyPointRingRadius = 4.0;
constexpr double KeyPointRingWidth = 1.5;

// Marks each point with a ring, over a graph painted in logical pixels.
void PaintKeyPoints(QPainter &painter, const std::vector<KeyPoint> &points, const QColor &color);

// How far the world point lies from the curve, in world units, measured
// across it.
double DistanceFrom(const Polynomial &curve, QPointF world);

} // namespace graph
