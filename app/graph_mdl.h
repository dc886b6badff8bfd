#pragma once

#include "graph/engine/graph_mdl_routines.h"

namespace graph_mdl {

// The program's start: default colors, then the splash window.
void Main(GraphDocument &document);

} // namespace graph_mdl
