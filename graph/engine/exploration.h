#pragma once

#include "graph/engine/key_points.h"
#include "graph/engine/range_boxes.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace graph {

// The values a coefficient may take while explored: from, to, in steps.
struct ExploreRange
{
    double from = -10;
    double to = 10;
    double step = 0.1;
    bool operator==(const ExploreRange &) const = default;

    // Whether the value lies in the range, up to rounding.
    [[nodiscard]] bool holds(double value) const;
    // The ends as whole numbers of steps, as a slider counts them.
    [[nodiscard]] long long firstPosition() const;
    [[nodiscard]] long long lastPosition() const;
};

// How far a range may reach, and the most steps it may hold: a coefficient
// beyond these draws nothing a student could see.
constexpr double ExploreLimit = 1000;
constexpr long long ExploreMaxSteps = 1000000;
constexpr double ExploreMaxPosition = 1e9;

// The range the three boxes' texts give, or the first fault found in them.
std::variant<ExploreRange, BoxFault> ReadExploreRange(const QString &from, const QString &to, const QString &step);
// The first fault of a range read as numbers, if any.
std::optional<BoxFault> FaultOfExploreRange(const ExploreRange &range);

// The value a coefficient's box gives inside that range, or what is wrong.
std::variant<double, BoxFault> ReadExploreValue(const QString &text, const ExploreRange &range);

// What a value box's text asks for while it is being typed: to be applied
// at once (a whole value in the range that typing on cannot turn into
// another one), to wait for Enter or for the box to be left (typing on may
// yet give another value in the range: 2 on the way to 2.5 or 20, a lone
// minus sign), or to be refused with what is wrong (no typing on can help).
enum class TypedVerdict { Apply, Wait, Refuse };
struct TypedValue
{
    TypedVerdict verdict;
    std::variant<double, BoxFault> read;
};
TypedValue ReadTypedValue(const QString &text, const ExploreRange &range);

// A value swept back and forth over its range, a sweep from one end to the
// other taking SweepMilliseconds: where it is, unsnapped, and which way it
// goes (1 up, -1 down).
constexpr double SweepMilliseconds = 4000;
struct SweepState
{
    double value;
    int direction;
    bool operator==(const SweepState &) const = default;
};
// Where the sweep is that many milliseconds on, turned back at each end.
SweepState SweptOn(const ExploreRange &range, SweepState state, double milliseconds);

enum class ExploredKind { Line, Parabola };

// The points of the explored curve a pointer drags: a line's y-intercept
// (moves c) and its point at x = 5 (turns it: m); a parabola's vertex (moves
// it, a kept) and its point beside the vertex (opens or closes it about the
// vertex: a), one unit to its right, or further where that is too near the
// vertex for a finger to take either.
enum class ExploreHandle { Intercept, Slope, Vertex, Width };
struct HandleAt
{
    ExploreHandle handle;
    QPointF at;
};
constexpr double SlopeHandleX = 5;

// How far right of the vertex a parabola's second handle stands: one unit,
// or as far as puts it that world distance from the vertex along the curve.
double WidthHandleOffset(double a, double apart);

// One coefficient being explored: its name as the equation writes it, its
// value (always a whole number of steps inside the range) and its range.
struct ExploredCoefficient
{
    QString name;
    double value = 0;
    ExploreRange range;
    bool operator==(const ExploredCoefficient &) const = default;
};

// An exploration as it stands, which a lesson keeps and opens again: the
// curve's kind, its coefficients in the equation's order, and the place of
// the drawn curve it started from among the record's curves, if any.
struct ExplorationState
{
    ExploredKind kind = ExploredKind::Line;
    std::vector<ExploredCoefficient> coefficients;
    std::optional<std::size_t> startedFrom;
    bool operator==(const ExplorationState &) const = default;
};

// The names of a kind's coefficients, in the equation's order.
std::vector<QString> CoefficientNames(ExploredKind kind);

// A line y = mx + c or a parabola y = ax² + bx + c whose coefficients a
// student moves over their ranges, and the drawn curve it started from, if
// any; active while it is shown. The document owns it; Explore Curve's rows
// and the graph's handles are two views of it, each following its signals,
// and each change is said once.
class Exploration : public QObject
{
    Q_OBJECT

public:
    explicit Exploration(QObject *parent = nullptr);

    // Starts afresh on that curve, each range its default and each value
    // snapped to it; startedFrom names the drawn curve's place among the
    // record's curves, if it started from one.
    void start(ExploredKind kind, const Polynomial &curve, std::optional<std::size_t> startedFrom = std::nullopt);

    // Takes up that state again, each value snapped to its range.
    void restore(const ExplorationState &state);
    [[nodiscard]] ExplorationState state() const { return {m_kind, m_coefficients, m_startedFrom}; }

    [[nodiscard]] ExploredKind kind() const { return m_kind; }
    [[nodiscard]] const std::vector<ExploredCoefficient> &coefficients() const { return m_coefficients; }
    // The place among the record's curves of the drawn curve it started
    // from, which Replace the Curve replaces; none for a new curve.
    [[nodiscard]] const std::optional<std::size_t> &startedFrom() const { return m_startedFrom; }
    void setStartedFrom(std::optional<std::size_t> place);

    // Shown over the graph, with a window to move it, or not.
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

    // Snaps the value to the coefficient's steps and keeps it in its range.
    void setValue(std::size_t coefficient, double value);
    // The value a box's text gives, or what is wrong with it; nothing changes
    // on a fault.
    std::optional<BoxFault> setValueText(std::size_t coefficient, const QString &text);
    // The range the boxes give, the value snapped to it, or the first fault.
    std::optional<BoxFault> setRangeTexts(std::size_t coefficient, const QString &from, const QString &to,
                                          const QString &step);

    // Where its handles stand, in world coordinates.
    [[nodiscard]] std::vector<HandleAt> handles() const;
    // The least world distance between a parabola's handles, which the
    // graph's scale sets.
    void setHandlesApart(double world);
    // While a handle is dragged the second one keeps its distance from the
    // vertex, so that it stays under the pointer as a changes.
    void holdHandles(bool held);
    // The handle within reach of a world point, the nearest if more are.
    [[nodiscard]] std::optional<ExploreHandle> handleNear(QPointF world, double reach) const;
    // Moves the coefficients the handle stands for so that it follows the
    // pointer to that world point, each value snapped to its steps.
    void drag(ExploreHandle handle, QPointF to);
    // Moves the handle by whole steps of the coefficients it stands for, as
    // the keys do: dx right, dy up. The intercept and the vertex go up by
    // c's steps, the line's point by m's; the vertex goes sideways by as much
    // as changes b by its steps, a and its height kept as the steps allow;
    // the width's point by a's steps about the vertex. A way a handle does
    // not move does nothing.
    void nudge(ExploreHandle handle, int dx, int dy);

    [[nodiscard]] Polynomial curve() const;
    [[nodiscard]] QString equation() const;

    // The value a range's steps give nearest to that one, inside the range.
    [[nodiscard]] static double Snapped(const ExploreRange &range, double value);
    [[nodiscard]] static ExploreRange DefaultRange(const QString &name);

signals:
    // Its curve moved, or a range changed.
    void changed();
    // It started afresh or was restored: its kind and ranges may be others.
    void started();
    void startedFromChanged();
    void activeChanged();

private:
    // Sets each coefficient, snapped, and says so once.
    void setValues(const std::vector<double> &values);
    [[nodiscard]] double snapped(std::size_t coefficient, double value) const;
    [[nodiscard]] double stepOf(std::size_t coefficient) const { return m_coefficients.at(coefficient).range.step; }
    [[nodiscard]] QPointF nudgedVertex() const;
    [[nodiscard]] double widthOffset() const;
    // The parabola of that a whose vertex is nearest the point, values snapped.
    void setAboutVertex(double a, QPointF vertex);

    ExploredKind m_kind = ExploredKind::Line;
    std::vector<ExploredCoefficient> m_coefficients;
    std::optional<std::size_t> m_startedFrom;
    bool m_active = false;
    double m_handlesApart = 0;
    std::optional<double> m_heldOffset;
    // Where the nudges meant the vertex to be, and the curve they left: the
    // snapping of c and b puts the vertex up to half a step off, which
    // nudges going on from there would add up.
    struct Nudged
    {
        Polynomial after;
        QPointF vertex;
    };
    std::optional<Nudged> m_nudged;
};

} // namespace graph
