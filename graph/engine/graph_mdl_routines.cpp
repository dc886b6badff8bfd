/*
 * Free-function forms of the graph routines, each handing its call straight to the document it is
 * given, so the history steps and drawnOn signal come about as for any other caller; point and
 * segment pass the caller's variables on, which come back holding canvas coordinates.
 */
#include "graph_mdl_routines.h"

namespace graph_mdl {

void PlotPoint(GraphDocument &document, Single &x, Single &y)
{
    document.plotPoint(x, y);
}

void PlotSegment(GraphDocument &document, Single &x1, Single &y1, Single &x2, Single &y2)
{
    document.plotSegment(x1, y1, x2, y2);
}

void DrawGrid(GraphDocument &document)
{
    document.drawGrid();
}

void PlotLinear(GraphDocument &document, const Single &m, const Single &c)
{
    document.plotLinear(m, c);
}

void PlotParabola(GraphDocument &document, const Single &a, const Single &b, const Single &c)
{
    document.plotParabola(a, b, c);
}

void OpenLesson(GraphDocument &document, const QString &path)
{
    document.openLesson(path);
}

} // namespace graph_mdl
