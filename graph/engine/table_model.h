#pragma once

#include "graph/engine/table_of_values.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace graph {

// The rows of a table of values, x then y, of one curve over a range of x:
// what the table's window shows, copies and plots. A new curve, or a new
// range for a curve, gives new rows, all at once; nothing else changes them.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(QObject *parent = nullptr);

    // The curve the rows are of; without one there are none.
    void setCurve(const std::optional<Polynomial> &curve);
    void setRange(const TableRange &range);
    [[nodiscard]] const TableRange &range() const { return m_range; }
    [[nodiscard]] const std::vector<TableRow> &rows() const { return m_rows; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    void refill();

    std::optional<Polynomial> m_curve;
    TableRange m_range;
    std::vector<TableRow> m_rows;
};

} // namespace graph
