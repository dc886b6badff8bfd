/*
 * Serves a table of values to Qt's item views: a curve and a range go in through setCurve and
 * setRange, refill turns them into rows with TableOf under a model reset, and data and headerData
 * read those rows back as two right-aligned text columns, x then y.
 */
#include "table_model.h"

#include <QCoreApplication>

#include <cstddef>

namespace graph {

namespace {

// Columns is the count of columns, 2, and also bounds the header sections.
enum Column { XColumn, YColumn, Columns };

} // namespace

TableModel::TableModel(QObject *parent) : QAbstractTableModel(parent) {}

void TableModel::setCurve(const std::optional<Polynomial> &curve)
{
    // An equal curve sends no reset, so views keep their state.
    if (curve == m_curve)
        return;
    m_curve = curve;
    refill();
}

void TableModel::setRange(const TableRange &range)
{
    if (range == m_range)
        return;
    m_range = range;
    // Without a curve the range is only stored; the next setCurve refills with it.
    if (m_curve)
        refill();
}

void TableModel::refill()
{
    // The rows are replaced between the start and end of a reset, so no view reads an index into
    // the old vector while the new one is built.
    beginResetModel();
    m_rows = m_curve ? TableOf(*m_curve, m_range) : std::vector<TableRow>();
    endResetModel();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of other models, and rows out of range, before m_rows is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TableRow &row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == XColumn ? CoordinateText(row.x) : TableYText(row);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ToolTipRole:
        if (index.column() == YColumn && !row.onGrid())
            // Translated in the window's context, with its other texts.
            //: The tooltip of a y beyond the grid, shown as "—" in the table; %1 is its value.
            return QCoreApplication::translate("frmTable", "y = %1 (อยู่นอกกราฟ)").arg(CoordinateText(row.y));
        return {};
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= XColumn && section < Columns)
        return section == XColumn ? QStringLiteral("x") : QStringLiteral("y");
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace graph
