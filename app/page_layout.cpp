#include "page_layout.h"

#include <algorithm>

namespace page_layout {

namespace {

// Room around what is beside the graph: places and frames are whole pixels.
constexpr double Gap = 1;

// Room for the panel or a dialog (never both at once: a dialog may cover the
// panel) beside the graph.
QSizeF Dock(const WindowSizes &sizes)
{
    return QSizeF(sizes.panel.expandedTo(sizes.largestDialog)) + QSizeF(Gap, Gap);
}

// The largest scale at which the graph and its dock fit the page.
double ScaleWithDockBelow(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame)
{
    const QSizeF dock = Dock(sizes);
    return std::min({viewport.width() / sizes.graph.width(),
                     (viewport.height() - frame.top() - frame.bottom()) / (sizes.graph.height() + dock.height()),
                     (viewport.width() - frame.left() - frame.right()) / dock.width()});
}

double ScaleWithDockRight(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame)
{
    const QSizeF dock = Dock(sizes);
    return std::min({viewport.height() / sizes.graph.height(),
                     (viewport.width() - frame.left() - frame.right()) / (sizes.graph.width() + dock.width()),
                     (viewport.height() - frame.top() - frame.bottom()) / dock.height()});
}

} // namespace

Fit FitPage(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame)
{
    const double below = ScaleWithDockBelow(viewport, sizes, frame);
    const double right = ScaleWithDockRight(viewport, sizes, frame);
    Fit fit;
    fit.dockBelow = below >= right;
    fit.scale = std::max(below, right);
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
        // The far corner: clear of the panel wherever the room allows.
        place = QPointF(screen.width() - size.width(), screen.height() - size.height());
        break;
    }
    return {std::max(0, static_cast<int>(place.x())), std::max(0, static_cast<int>(place.y()))};
}

} // namespace page_layout
