#pragma once

#include "graph/engine/graph_document.h"
#include "graph/engine/graph_marks.h"
#include "graph/engine/graph_model.h"
#include "graph/engine/table_of_values.h"

#include <QDate>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace graph {

// A line of the list of equations under a printed graph, in its curve's color.
struct EquationLine
{
    QString text;
    QRgb color;
};

// A table of values printed under its curve's equation: the curve by its
// place in the record's curves, and the rows.
struct PrintedTable
{
    std::size_t curve;
    std::vector<TableRow> rows;
};

// The table of values its window shows, as the printed page lists it.
std::optional<PrintedTable> ShownTable(const GraphDocument &document);

// The equations drawn since the last clearing, in drawing order, written as
// the equation dialogs write the current equation; a curve an error stopped
// part-way carries a mark saying so. The table's rows follow its curve's.
std::vector<EquationLine> EquationLines(const DrawingRecord &record, const std::optional<PrintedTable> &table = {});

// The printed page: the graph across the printable width at the top (smaller
// only when the page is too short to leave room for a line under it), under
// it the list of equations (with the table, if one is given) and the date,
// going on to further pages as needed.
void PrintGraph(const GraphModel &drawing, const GraphMarks &marks, QPainter &painter, QPagedPaintDevice &device,
                QDate date, const std::optional<PrintedTable> &table = {});

} // namespace graph
