/*
 * Gives the document its default colors (white background, light grey grid, dark grey axes, black
 * plot), then shows the splash window.
 */
#include "graph_mdl.h"

#include "app/frmmain.h"

namespace graph_mdl {

void Main(GraphDocument &document)
{
    using platform::RGB;
    const graph::GridColors defaults{.BackgroundColor = RGB(255, 255, 255),
                                     .GridColor = RGB(220, 220, 220),
                                     .AxisColor = RGB(100, 100, 100),
                                     .PlotColor = RGB(0, 0, 0)};
    document.setColors(defaults);
    platform::Instance<frmMain>().Show();
}

} // namespace graph_mdl
