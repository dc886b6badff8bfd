#pragma once

#include "graph/engine/graph_document.h"

// The drawing routines of graph_mdl, on the document they are handed.
namespace graph_mdl {

using graph::GraphDocument;
using platform::Single;

void PlotPoint(GraphDocument &document, Single &x, Single &y);
void PlotSegment(GraphDocument &document, Single &x1, Single &y1, Single &x2, Single &y2);
void DrawGrid(GraphDocument &document);
void PlotLinear(GraphDocument &document, const Single &m, const Single &c);
void PlotParabola(GraphDocument &document, const Single &a, const Single &b, const Single &c);
void OpenLesson(GraphDocument &document, const QString &path);

} // namespace graph_mdl
