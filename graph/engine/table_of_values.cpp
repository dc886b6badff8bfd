/*
 * Turns the table window's three boxes into a checked TableRange, and a polynomial over that range
 * into rows, then the rows into dots for the grid, clipboard text and the y column's text.
 * ReadTableRange reads the numbers, applies the general range rules with the grid as the limit,
 * then caps the row count; TableOf expects a range that passed those checks but still stops at
 * TableMaxRows.
 */
#include "table_of_values.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace graph {

namespace {

// How many rows the range gives; steps that land on "to" up to rounding count.
long long RowCount(const TableRange &range)
{
    // The slack lets a last step that rounding leaves just short of "to" still count: from 0 to
    // 0.3 by 0.1 gives 2.9999999999999996 steps, which floors to 3 only with the slack, so 4 rows,
    // 0 to 0.3.
    return static_cast<long long>(std::floor((range.to - range.from) / range.step + RoundingSlack)) + 1;
}

} // namespace

std::variant<TableRange, BoxFault> ReadTableRange(const QString &from, const QString &to, const QString &step)
{
    const std::variant<RangeNumbers, BoxFault> numbers = NumbersInRangeBoxes(from, to, step);
    if (const auto *fault = std::get_if<BoxFault>(&numbers))
        return *fault;
    const auto [first, last, by] = std::get<RangeNumbers>(numbers);
    // Checked before the row count, which needs a step above 0 and "to" not below "from".
    if (std::optional<BoxFault> fault = FaultOfRange({first, last, by}, TableXLimit))
        return *std::move(fault);
    const TableRange range{first, last, by};
    // From -35 to 35 by 0.5 gives exactly 141 rows and is accepted; by 0.4 gives 176 and is
    // refused.
    if (RowCount(range) > TableMaxRows)
        //: Beside the step box of the table of values: %1 is the most rows a table has.
        return BoxFault{Box::Step,
                        QCoreApplication::translate("TableOfValues", "เกิน %1 แถว: เพิ่มช่วงห่าง").arg(TableMaxRows)};
    return range;
}

bool TableRow::onGrid() const
{
    return std::abs(y) <= GridLimit;
}

std::vector<TableRow> TableOf(const Polynomial &curve, const TableRange &range)
{
    std::vector<TableRow> rows;
    const long long count = RowCount(range);
    // The cap bounds the vector even for a range that never went through ReadTableRange.
    for (long long i = 0; i < count && i < TableMaxRows; ++i) {
        const double x = range.from + static_cast<double>(i) * range.step;
        rows.push_back({x, curve.at(x)});
    }
    return rows;
}

std::vector<WorldPoint> DotsOf(const std::vector<TableRow> &rows)
{
    std::vector<WorldPoint> dots;
    for (const TableRow &row : rows)
        if (row.onGrid())
            dots.push_back({static_cast<Single>(row.x), static_cast<Single>(row.y)});
    return dots;
}

QString TableText(const std::vector<TableRow> &rows)
{
    QString text = QStringLiteral("x\ty\n");
    for (const TableRow &row : rows)
        text += CoordinateText(row.x) + QLatin1Char('\t') + CoordinateText(row.y) + QLatin1Char('\n');
    return text;
}

QString TableYText(const TableRow &row)
{
    return row.onGrid() ? CoordinateText(row.y) : QStringLiteral("—");
}

} // namespace graph
