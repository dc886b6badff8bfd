/*
 * Holds the curve the Explore Curve window moves: a line's m and c, or a parabola's a, b and c,
 * each with its own range and step. Text from the boxes is read into values and ranges, and each
 * value kept is snapped to a whole step inside its range. Handles on the graph (intercept and
 * slope for a line, vertex and width for a parabola) turn pointer drags and arrow-key nudges back
 * into coefficients through the same snapping setters. A change to the values emits changed(), and
 * start and restore also emit started() and startedFromChanged().
 */
#include "exploration.h"

#include "graph/engine/equation_text.h"
#include "graph/engine/table_of_values.h"
#include "platform/core/values.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace graph {

long long ExploreRange::firstPosition() const
{
    // The index of the first whole step at or above from; the slack keeps a quotient that binary
    // rounding leaves just past a whole number from skipping that step.
    return static_cast<long long>(std::ceil(from / step - RoundingSlack));
}

bool ExploreRange::holds(double value) const
{
    // The same slack, here in value units, lets a value typed exactly at an end pass even if the
    // end carries rounding.
    return value >= from - RoundingSlack && value <= to + RoundingSlack;
}

long long ExploreRange::lastPosition() const
{
    return static_cast<long long>(std::floor(to / step + RoundingSlack));
}

std::variant<ExploreRange, BoxFault> ReadExploreRange(const QString &from, const QString &to, const QString &step)
{
    const std::variant<RangeNumbers, BoxFault> numbers = NumbersInRangeBoxes(from, to, step);
    if (const auto *fault = std::get_if<BoxFault>(&numbers))
        return *fault;
    // Only the general number checks have passed so far; the explore-specific limits come next.
    const auto [first, last, by] = std::get<RangeNumbers>(numbers);
    const ExploreRange range{first, last, by};
    if (std::optional<BoxFault> fault = FaultOfExploreRange(range))
        return *std::move(fault);
    return range;
}

std::variant<double, BoxFault> ReadExploreValue(const QString &text, const ExploreRange &range)
{
    const std::optional<double> value = NumberIn(text);
    if (!value)
        return BoxFault{Box::Value, NoNumberText()};
    // Only range membership is checked here; the value is snapped to a step later, in setValue.
    if (!range.holds(*value))
        //: Beside a coefficient's box in the Explore Curve window: %1 and %2 are the ends of its range.
        return BoxFault{Box::Value, Exploration::tr("ต้องอยู่ระหว่าง %1 ถึง %2")
                                        .arg(platform::DoubleToText(range.from), platform::DoubleToText(range.to))};
    return *value;
}

// Typing on is tried as up to three more digits or a point: enough to reach
// any value of a range, whose ends are at most four digits long.
TypedValue ReadTypedValue(const QString &text, const ExploreRange &range)
{
    // Wait while some continuation of up to three characters reads as a different in-range value.
    // Apply when the text, or only continuations equal to it, are in range. Refuse when nothing
    // typed on reaches the range. With a range of −10 to 10, "1" waits because "10" is also in
    // range.
    const std::variant<double, BoxFault> read = ReadExploreValue(text, range);
    const auto *value = std::get_if<double>(&read);
    static const QString More = QStringLiteral("0123456789.");
    bool another = false;
    bool reachable = value != nullptr;
    // Depth-first over at most 11 + 121 + 1331 = 1463 strings, stopping as soon as another value
    // is found.
    const std::function<void(const QString &, int)> typeOn = [&](const QString &typed, int left) {
        for (const QChar next : More) {
            if (another)
                return;
            const QString longer = typed + next;
            if (const std::optional<double> later = NumberIn(longer); later && range.holds(*later)) {
                reachable = true;
                // With no valid value yet, any reachable continuation means wait; a continuation
                // equal to the current value, such as a trailing zero, does not count.
                another = !value || *later != *value;
            }
            if (left > 1)
                typeOn(longer, left - 1);
        }
    };
    constexpr int TypedOn = 3;
    // Trimmed, so trailing spaces do not spoil the longer strings tried.
    typeOn(text.trimmed(), TypedOn);
    if (another)
        return {TypedVerdict::Wait, read};
    return {reachable ? TypedVerdict::Apply : TypedVerdict::Refuse, read};
}

std::optional<BoxFault> FaultOfExploreRange(const ExploreRange &range)
{
    const auto [first, last, by] = range;
    if (std::optional<BoxFault> fault = FaultOfRange({first, last, by}, ExploreLimit))
        return fault;
    // Caps the number of steps and the size of the step positions, which firstPosition and
    // lastPosition turn into long long.
    if ((last - first) / by > static_cast<double>(ExploreMaxSteps) ||
        std::max(std::abs(first), std::abs(last)) / by > ExploreMaxPosition)
        //: Beside the step box of the Explore Curve window: the step is too small for the range.
        return BoxFault{Box::Step, Exploration::tr("ช่วงห่างเล็กเกินไป")};
    // From 0.1 to 0.2 in steps of 1: the first position is ceil(0.1) = 1 and the last is
    // floor(0.2) = 0, so no step lands inside.
    if (range.firstPosition() > range.lastPosition())
        //: Beside the step box of the Explore Curve window: no step of this size lands inside the range.
        return BoxFault{Box::Step, Exploration::tr("ไม่มีค่าใดในช่วงนี้")};
    return std::nullopt;
}

std::vector<QString> CoefficientNames(ExploredKind kind)
{
    // The order matters: index 0 is m or a, and index 1 is c or b, matching m_coefficients and
    // curve().
    if (kind == ExploredKind::Line)
        return {QStringLiteral("m"), QStringLiteral("c")};
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

SweepState SweptOn(const ExploreRange &range, SweepState state, double milliseconds)
{
    const double span = range.to - range.from;
    if (span <= 0)
        return {range.from, state.direction};
    // Direction is ±1, and the value crosses the whole span once every SweepMilliseconds.
    double value = state.value + state.direction * span * milliseconds / SweepMilliseconds;
    int direction = state.direction;
    // However long the pause between ticks, the value stays on the range.
    for (int turns = 0; turns < 2 && (value > range.to || value < range.from); ++turns) {
        // Reflects off the end: on 0 to 10, a value of 9 moving up by 3 reaches 12, comes back to
        // 20 − 12 = 8, and turns downward; after two turns the clamp holds it.
        value = value > range.to ? 2 * range.to - value : 2 * range.from - value;
        direction = -direction;
    }
    return {std::clamp(value, range.from, range.to), direction};
}

Exploration::Exploration(QObject *parent) : QObject(parent)
{
    // Starts on the line y = x: a line takes b and c from the Polynomial, giving m = 1 and c = 0.
    start(ExploredKind::Line, Polynomial{0, 1, 0});
}

ExploreRange Exploration::DefaultRange(const QString &name)
{
    // Only c defaults to the whole grid in tenths; every other name takes ExploreRange's own
    // defaults.
    if (name == QLatin1String("c"))
        return {-GridLimit, GridLimit, 0.1};
    return {};
}

double Exploration::Snapped(const ExploreRange &range, double value)
{
    // A non-finite value goes to step 0, and the step count is clamped to ±1e15 before the cast so
    // that it fits a long long.
    const double steps = std::isfinite(value) ? std::round(value / range.step) : 0.0;
    const auto position =
        std::clamp(static_cast<long long>(std::clamp(steps, -1e15, 1e15)), range.firstPosition(), range.lastPosition());
    // Whole steps with the binary fractions of the step rounded away.
    constexpr double Decimals = 1e9;
    // With step 0.1, a value of 0.29 rounds to 3 steps, and 3 × 0.1 = 0.30000000000000004 comes
    // back as 0.3.
    return std::round(static_cast<double>(position) * range.step * Decimals) / Decimals;
}

void Exploration::start(ExploredKind kind, const Polynomial &curve, std::optional<std::size_t> startedFrom)
{
    m_kind = kind;
    m_startedFrom = startedFrom;
    m_nudged.reset();
    m_coefficients.clear();
    // A line's slope and intercept sit in b and c; a is ignored.
    const std::vector<double> values =
        kind == ExploredKind::Line ? std::vector{curve.b, curve.c} : std::vector{curve.a, curve.b, curve.c};
    const std::vector<QString> names = CoefficientNames(kind);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const ExploreRange range = DefaultRange(names[index]);
        // Each coefficient takes its default range, so the starting value may move to that range's
        // nearest step.
        m_coefficients.push_back({names[index], Snapped(range, values[index]), range});
    }
    emit started();
    emit startedFromChanged();
    emit changed();
}

void Exploration::restore(const ExplorationState &state)
{
    m_kind = state.kind;
    m_startedFrom = state.startedFrom;
    m_nudged.reset();
    // The saved ranges are taken as they are, but each value is snapped again to its range.
    m_coefficients = state.coefficients;
    for (ExploredCoefficient &coefficient : m_coefficients)
        coefficient.value = Snapped(coefficient.range, coefficient.value);
    emit started();
    emit startedFromChanged();
    emit changed();
}

void Exploration::setStartedFrom(std::optional<std::size_t> place)
{
    if (std::exchange(m_startedFrom, place) != place)
        emit startedFromChanged();
}

void Exploration::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        emit activeChanged();
}

void Exploration::setValue(std::size_t coefficient, double value)
{
    ExploredCoefficient &changing = m_coefficients.at(coefficient);
    const double kept = Snapped(changing.range, value);
    // Moves smaller than half a step snap back to the same value and emit nothing.
    if (kept == changing.value)
        return;
    changing.value = kept;
    emit changed();
}

std::optional<BoxFault> Exploration::setValueText(std::size_t coefficient, const QString &text)
{
    const std::variant<double, BoxFault> read = ReadExploreValue(text, m_coefficients.at(coefficient).range);
    if (const auto *fault = std::get_if<BoxFault>(&read))
        return *fault;
    setValue(coefficient, std::get<double>(read));
    return std::nullopt;
}

std::optional<BoxFault> Exploration::setRangeTexts(std::size_t coefficient, const QString &from, const QString &to,
                                                   const QString &step)
{
    const std::variant<ExploreRange, BoxFault> read = ReadExploreRange(from, to, step);
    if (const auto *fault = std::get_if<BoxFault>(&read))
        return *fault;
    ExploredCoefficient &changing = m_coefficients.at(coefficient);
    const auto &range = std::get<ExploreRange>(read);
    // An unchanged range emits nothing and leaves the value where it is.
    if (range == changing.range)
        return std::nullopt;
    changing.range = range;
    // The value is re-snapped so that it stays a whole step inside the new range.
    changing.value = Snapped(range, changing.value);
    emit changed();
    return std::nullopt;
}

double Exploration::snapped(std::size_t coefficient, double value) const
{
    return Snapped(m_coefficients.at(coefficient).range, value);
}

void Exploration::setValues(const std::vector<double> &values)
{
    bool moved = false;
    // Values beyond the coefficient count are ignored, and a shorter list leaves the remaining
    // coefficients as they were.
    for (std::size_t index = 0; index < values.size() && index < m_coefficients.size(); ++index) {
        const double value = snapped(index, values[index]);
        moved = moved || value != m_coefficients[index].value;
        m_coefficients[index].value = value;
    }
    // One signal covers several coefficients moved together.
    if (moved)
        emit changed();
}

// The point (d, a·d²) from the vertex lies that far from it where
// d²(1 + a²d²) is its square: a quadratic in d².
double WidthHandleOffset(double a, double apart)
{
    // Any apart not above 1, NaN included, gives the smallest offset.
    if (!(apart > 1))
        return 1;
    // The root of a²u² + u − apart² = 0 for u = d². For a = 1 and apart = √2, u = (√9 − 1)/2 = 1,
    // so the handle sits at (1, 1), √2 from the vertex.
    const double square = a == 0.0 ? apart * apart : (std::sqrt(1 + 4 * a * a * apart * apart) - 1) / (2 * a * a);
    return std::max(1.0, std::sqrt(square));
}

void Exploration::setHandlesApart(double world)
{
    m_handlesApart = world;
}

void Exploration::holdHandles(bool held)
{
    // Worked out before the reset: whether releasing moves the handle from its held place to where
    // the current curve puts it.
    const bool moves = m_heldOffset && *m_heldOffset != WidthHandleOffset(curve().a, m_handlesApart);
    m_heldOffset.reset();
    if (held)
        m_heldOffset = widthOffset();
    else if (moves)
        emit changed();
}

double Exploration::widthOffset() const
{
    return m_heldOffset.value_or(WidthHandleOffset(curve().a, m_handlesApart));
}

// A parabola with a = 0 has no vertex: its handles stand where a line's
// intercept would, and beside it.
std::vector<HandleAt> Exploration::handles() const
{
    const Polynomial explored = curve();
    if (m_kind == ExploredKind::Line)
        return {{ExploreHandle::Intercept, {0, explored.c}},
                {ExploreHandle::Slope, {SlopeHandleX, explored.at(SlopeHandleX)}}};
    const double vertexX = explored.a != 0.0 ? -explored.b / (2 * explored.a) : 0.0;
    const double besideX = vertexX + widthOffset();
    return {{ExploreHandle::Vertex, {vertexX, explored.at(vertexX)}},
            {ExploreHandle::Width, {besideX, explored.at(besideX)}}};
}

std::optional<ExploreHandle> Exploration::handleNear(QPointF world, double reach) const
{
    std::optional<ExploreHandle> nearest;
    double nearestDistance = reach;
    for (const HandleAt &handle : handles()) {
        const double distance = std::hypot(handle.at.x() - world.x(), handle.at.y() - world.y());
        // The comparison includes equality, so of two handles at the same distance the later one
        // wins; nothing beyond reach is returned.
        if (distance <= nearestDistance) {
            nearest = handle.handle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Exploration::drag(ExploreHandle handle, QPointF to)
{
    const Polynomial explored = curve();
    switch (handle) {
    case ExploreHandle::Intercept:
        // The intercept sets c to the pointer's height and keeps m.
        setValues({explored.b, to.y()});
        return;
    case ExploreHandle::Slope:
        // m is chosen so that the line from (0, c) passes the pointer's height at SlopeHandleX.
        setValues({(to.y() - explored.c) / SlopeHandleX, explored.c});
        return;
    case ExploreHandle::Vertex:
    case ExploreHandle::Width:
        break;
    }
    // Vertex and width handles only move a parabola.
    if (m_kind != ExploredKind::Parabola)
        return;
    const HandleAt vertex = handles().front();
    const double offset = widthOffset();
    // With a = 0 the vertex handle stands at x = 0 and the width handle at x = offset. The vertex
    // moves c, and the width sets a so that the curve passes the pointer at that x.
    if (explored.a == 0.0) {
        if (handle == ExploreHandle::Vertex)
            setValues({0.0, explored.b, to.y()});
        else
            setValues({(to.y() - explored.b * offset - explored.c) / (offset * offset), explored.b, explored.c});
        return;
    }
    // The rise from vertex to pointer over offset² gives a: with the vertex at (1, −2), an offset
    // of 1 and the pointer at height 1, a = 3.
    const double a =
        handle == ExploreHandle::Vertex ? explored.a : snapped(0, (to.y() - vertex.at.y()) / (offset * offset));
    setAboutVertex(a, handle == ExploreHandle::Vertex ? to : vertex.at);
}

// c from the snapped b, so that the vertex stays as near the point as the
// steps allow; a flat curve is the line through the point.
void Exploration::setAboutVertex(double a, QPointF vertex)
{
    // The vertex's x is −b/(2a), so b follows from a and x.
    const double b = snapped(1, -2 * a * vertex.x());
    // The vertex's y is c − b²/(4a): for a = 1 and a vertex at (2, −1), b = −4 and c = −1 + 4 = 3.
    setValues({a, b, a != 0.0 ? vertex.y() + b * b / (4 * a) : vertex.y()});
}

void Exploration::nudge(ExploreHandle handle, int dx, int dy)
{
    const Polynomial before = curve();
    switch (handle) {
    case ExploreHandle::Intercept:
        if (m_kind == ExploredKind::Line)
            setValues({before.b, before.c + dy * stepOf(1)});
        return;
    case ExploreHandle::Slope:
        if (m_kind == ExploredKind::Line)
            setValues({before.b + dy * stepOf(0), before.c});
        return;
    case ExploreHandle::Vertex:
    case ExploreHandle::Width:
        break;
    }
    if (m_kind != ExploredKind::Parabola)
        return;
    // The vertex remembered from the last nudge is used while that nudge's curve is still current,
    // so repeated nudges do not drift as snapping moves the true vertex.
    const bool remembered = m_nudged && m_nudged->after == before;
    QPointF vertex = nudgedVertex();
    if (handle == ExploreHandle::Width && dy != 0) {
        if (before.a == 0.0 && !remembered) {
            // No vertex to open about: the curve bends from the line it is.
            const double offset = widthOffset();
            // Raising the width handle by dy steps of a times offset² makes the flat branch of
            // drag change a by exactly dy steps.
            drag(handle, handles()[1].at + QPointF(0, dy * stepOf(0) * offset * offset));
            // The vertex is read from the curve as it now is, after the curve has bent.
            vertex = handles()[0].at;
        } else {
            setAboutVertex(snapped(0, before.a + dy * stepOf(0)), vertex);
        }
    }
    if (handle == ExploreHandle::Vertex && dy != 0) {
        setValues({before.a, before.b, before.c + dy * stepOf(2)});
        // Shifts the remembered vertex by the change in c actually kept after snapping.
        vertex.ry() += curve().c - before.c;
    }
    // Sideways by a step of b = -2a·x; with a = 0 there is no vertex to move.
    if (handle == ExploreHandle::Vertex && dx != 0 && before.a != 0.0) {
        // One step of b moves the vertex x = −b/(2a) by step/(2|a|).
        vertex.setX(handles()[0].at.x() + dx * stepOf(1) / (2 * std::abs(before.a)));
        drag(handle, vertex);
    }
    m_nudged = Nudged{curve(), vertex};
}

QPointF Exploration::nudgedVertex() const
{
    // Valid only while the curve is unchanged since that nudge; otherwise the vertex is worked out
    // afresh.
    if (m_nudged && m_nudged->after == curve())
        return m_nudged->vertex;
    return handles().front().at;
}

Polynomial Exploration::curve() const
{
    // A line is returned as a Polynomial with a = 0, b = m and c = c.
    if (m_kind == ExploredKind::Line)
        return {0, m_coefficients[0].value, m_coefficients[1].value};
    return {m_coefficients[0].value, m_coefficients[1].value, m_coefficients[2].value};
}

// In textbook form, as the student would write it: at a = 0 a parabola reads
// as the line it has become.
QString Exploration::equation() const
{
    return TextbookEquation(curve());
}

} // namespace graph
