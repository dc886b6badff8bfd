#include "graph_mdl.h"

#include "app/frmmain.h"

namespace graph_mdl {

void Main(GraphDocument &document)
{
    using platform::RGB;
    const graph::GridColors defaults{
        .background = RGB(255, 255, 255), .grid = RGB(220, 220, 220), .axis = RGB(100, 100, 100), .plot = RGB(0, 0, 0)};
    document.setColors(defaults);
    platform::Instance<frmMain>().Show();
}

} // namespace graph_mdl
