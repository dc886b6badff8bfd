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

// The graph and the room beside it below it, or to its right: the graph as
// wide (or as tall) as the page, the two together as tall (or as wide), the
// room's frames counted at full size.
Arrangement DockBelow(QSize graph, const Dock &dock, QMarginsF frame)
{
    return {true,
            {{1, 0, 0, static_cast<double>(graph.width())},
             {0, 1, dock.framesDown * (frame.top() + frame.bottom()), graph.height() + dock.size.height()},
             {1, 0, dock.framesAcross * (frame.left() + frame.right()), dock.size.width()}}};
}

Arrangement DockRight(QSize graph, const Dock &dock, QMarginsF frame)
{
    return {false,
            {{0, 1, 0, static_cast<double>(graph.height())},
             {1, 0, dock.framesAcross * (frame.left() + frame.right()), graph.width() + dock.size.width()},
             {0, 1, dock.framesDown * (frame.top() + frame.bottom()), dock.size.height()}}};
}

} // namespace

double Arrangement::scaleAt(QSizeF viewport) const
{
    double scale = limits.front().at(viewport);
    for (const ScaleLimit &limit : limits)
        scale = std::min(scale, limit.at(viewport));
    return scale;
}

std::vector<Arrangement> Arrangements(const WindowSizes &sizes, QMarginsF frame, QSize tool)
{
    std::vector<Dock> docks{PanelOrDialog(sizes)};
    if (!tool.isEmpty())
        docks = {PanelBesideTool(sizes.panel, tool), PanelAboveTool(sizes.panel, tool)};
    std::vector<Arrangement> arrangements;
    for (const Dock &dock : docks) {
        arrangements.push_back(DockBelow(sizes.graph, dock, frame));
        arrangements.push_back(DockRight(sizes.graph, dock, frame));
    }
    return arrangements;
}

Fit FitPage(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame, QSize tool)
{
    Fit fit;
    fit.scale = 0;
    for (const Arrangement &arrangement : Arrangements(sizes, frame, tool)) {
        const double scale = arrangement.scaleAt(viewport);
        if (scale > fit.scale) {
            fit.scale = scale;
            fit.dockBelow = arrangement.dockBelow;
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
