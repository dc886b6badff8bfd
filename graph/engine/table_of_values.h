#pragma once

#include "graph/engine/key_points.h"
#include "graph/engine/mapping.h"
#include "graph/engine/range_boxes.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace graph {

// The x values a table of values runs over, as the user gives them.
struct TableRange
{
    double from = -5;
    double to = 5;
    double step = 1;
    bool operator==(const TableRange &) const = default;
};

// The limits a table keeps to: x inside the grid, and no more rows than a
// half-unit step gives across it.
constexpr double TableXLimit = GridLimit;
constexpr int TableMaxRows = 141;

// The range the three boxes' texts give, or the first fault found in them.
std::variant<TableRange, BoxFault> ReadTableRange(const QString &from, const QString &to, const QString &step);

struct TableRow
{
    double x;
    double y;
    // Whether y lies on the grid, -35 to 35; a point beyond it is not plotted.
    [[nodiscard]] bool onGrid() const;
};

// The rows from x = from up to x = to in steps, each x formed from the row's
// number (not by adding steps up), y from the curve's stored coefficients.
std::vector<TableRow> TableOf(const Polynomial &curve, const TableRange &range);

// The rows' points that lie on the grid, to be marked with dots.
std::vector<WorldPoint> DotsOf(const std::vector<TableRow> &rows);

// The table as tab-separated text with a heading row, one line per row, as
// spreadsheets and word processors paste it into columns; every y as a
// number, those beyond the grid too, for the spreadsheet to work with.
QString TableText(const std::vector<TableRow> &rows);

// A y as the table shows it: in the program's number format, or "—" where the
// point is beyond the grid.
QString TableYText(const TableRow &row);

} // namespace graph
