#include "page_layout.h"

#include <algorithm>
#include <vector>

namespace page_layout {

namespace {

// Room around what is beside the graph: places and frames are whole pixels.
constexpr double Gap = 1;

// The room beside the graph: its size, and the frames that lie across it
// and down it.
struct Dock
{
    QSizeF size;
    int framesAcross = 1;
    int framesDown = 1;
};

// The panel or a dialog (never both at once: a dialog may cover the panel).
Dock PanelOrDialog(const WindowSizes &sizes)
{
    return {QSizeF(sizes.panel.expandedTo(sizes.largestDialog)) + QSizeF(Gap, Gap)};
}

// The panel and a tool window side by side, or one above the other.
Dock PanelBesideTool(QSize panel, QSize tool)
{
    return {QSizeF(panel.width() + tool.width() + 2 * Gap, std::max(panel.height(), tool.height()) + Gap), 2, 1};
}

Dock PanelAboveTool(QSize panel, QSize tool)
{
    return {QSizeF(std::max(panel.width(), tool.width()) + Gap, panel.height() + tool.height() + 2 * Gap), 1, 2};
}

// The largest scale at which the graph and its dock fit the page.
double ScaleWithDockBelow(QSizeF viewport, QSize graph, const Dock &dock, QMarginsF frame)
{
    return std::min(
        {viewport.width() / graph.width(),
         (viewport.height() - dock.framesDown * (frame.top() + frame.bottom())) / (graph.height() + dock.size.height()),
         (viewport.width() - dock.framesAcross * (frame.left() + frame.right())) / dock.size.width()});
}

double ScaleWithDockRight(QSizeF viewport, QSize graph, const Dock &dock, QMarginsF frame)
{
    return std::min(
        {viewport.height() / graph.height(),
         (viewport.width() - dock.framesAcross * (frame.left() + frame.right())) / (graph.width() + dock.size.width()),
         (viewport.height() - dock.framesDown * (frame.top() + frame.bottom())) / dock.size.height()});
}

} // namespace

Fit FitPage(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame, QSize tool)
{
    std::vector<Dock> docks{PanelOrDialog(sizes)};
    if (!tool.isEmpty())
        docks = {PanelBesideTool(sizes.panel, tool), PanelAboveTool(sizes.panel, tool)};
    Fit fit;
    fit.scale = 0;
    for (const Dock &dock : docks) {
        const double below = ScaleWithDockBelow(viewport, sizes.graph, dock, frame);
        const double right = ScaleWithDockRight(viewport, sizes.graph, dock, frame);
        if (std::max(below, right) > fit.scale) {
            fit.dockBelow = below >= right;
            fit.scale = std::max(below, right);
        }
    }
    fit.screen = viewport / fit.scale;
    return fit;
}

QPoint FramePlace(const Fit &fit, QSize graph, Role role, QSize size)
{
    const QSizeF screen = fit.screen;
    QPointF place;
    switch (role) {
    case Role::Graph:
        place = fit.dockBelow ? QPointF((screen.width() - graph.width()) / 2, 0)
                              : QPointF(0, (screen.height() - graph.height()) / 2);
        break;
    case Role::Panel:
        // The near corner of the room beside the graph.
        place = fit.dockBelow ? QPointF(0, graph.height()) : QPointF(graph.width(), 0);
        break;
    case Role::Dialog:
    case Role::Tool:
        // The far corner: clear of the panel wherever the room allows, and
        // always where the room was made for a tool window beside the panel.
        place = QPointF(screen.width() - size.width(), screen.height() - size.height());
        break;
    }
    return {std::max(0, static_cast<int>(place.x())), std::max(0, static_cast<int>(place.y()))};
}

} // namespace page_layout
