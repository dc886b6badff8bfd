#include "table_of_values.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace graph {

std::optional<double> NumberIn(QString text)
{
    text = text.trimmed().replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("TableOfValues", text);
}

// How many rows the range gives; steps that land on "to" up to rounding count.
long long RowCount(const TableRange &range)
{
    constexpr double Slack = 1e-9;
    return static_cast<long long>(std::floor((range.to - range.from) / range.step + Slack)) + 1;
}

} // namespace

std::variant<TableRange, TableFault> ReadTableRange(const QString &from, const QString &to, const QString &step)
{
    //: Beside a box of the table of values that holds no number.
    const char *notANumber = QT_TRANSLATE_NOOP("TableOfValues", "ใส่ตัวเลข");
    //: Beside the "x from" or "x to" box of the table of values: the grid's range.
    const char *outsideTheGrid = QT_TRANSLATE_NOOP("TableOfValues", "x ต้องอยู่ระหว่าง -35 ถึง 35");
    const std::optional<double> first = NumberIn(from);
    if (!first)
        return TableFault{TableBox::From, Translated(notANumber)};
    if (std::abs(*first) > TableXLimit)
        return TableFault{TableBox::From, Translated(outsideTheGrid)};
    const std::optional<double> last = NumberIn(to);
    if (!last)
        return TableFault{TableBox::To, Translated(notANumber)};
    if (std::abs(*last) > TableXLimit)
        return TableFault{TableBox::To, Translated(outsideTheGrid)};
    if (*last < *first)
        //: Beside the "x to" box of the table of values, when it is below "x from".
        return TableFault{TableBox::To, Translated(QT_TRANSLATE_NOOP("TableOfValues", "ต้องไม่น้อยกว่า x เริ่มต้น"))};
    const std::optional<double> by = NumberIn(step);
    if (!by)
        return TableFault{TableBox::Step, Translated(notANumber)};
    if (*by <= 0)
        //: Beside the step box of the table of values.
        return TableFault{TableBox::Step, Translated(QT_TRANSLATE_NOOP("TableOfValues", "ช่วงห่างต้องมากกว่า 0"))};
    const TableRange range{*first, *last, *by};
    if (RowCount(range) > TableMaxRows)
        //: Beside the step box of the table of values: %1 is the most rows a table has.
        return TableFault{TableBox::Step,
                          Translated(QT_TRANSLATE_NOOP("TableOfValues", "เกิน %1 แถว: เพิ่มช่วงห่าง")).arg(TableMaxRows)};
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
