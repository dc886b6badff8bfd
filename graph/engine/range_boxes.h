#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace graph {

// The boxes a student types a range into, and the box of the value an
// explored coefficient takes inside its range.
enum class Box { Value, From, To, Step };

// Which box an entry is wrong in, and what is wrong, in words for the user.
struct BoxFault
{
    Box box;
    QString message;
};

// A number as typed in a box: a minus sign may be the typographic one.
std::optional<double> NumberIn(QString text);

// What a box with no number in it is told.
QString NoNumberText();

// How far a value computed from a range may stray by rounding and still
// count as landing on one of its ends.
constexpr double RoundingSlack = 1e-9;

// The numbers a range's three boxes hold.
struct RangeNumbers
{
    double from;
    double to;
    double step;
};

// The numbers of the three boxes, or the first box that holds none.
std::variant<RangeNumbers, BoxFault> NumbersInRangeBoxes(const QString &from, const QString &to, const QString &step);

// What any range must keep to: both ends within -limit..limit, "to" not below
// "from", a step above 0. The first fault, if any.
std::optional<BoxFault> FaultOfRange(const RangeNumbers &range, double limit);

} // namespace graph
