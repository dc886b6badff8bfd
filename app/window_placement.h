#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

// Where a tool window of the graph goes on the desktop: beside the graph,
// never over it where the screen has room anywhere; else over as little of
// it as the screen allows. Among places that cover the graph equally, the
// one covering least of the other windows, then the nearest to the graph.
namespace window_placement {

// The top left of the window's frame; graph, keepClear and screen are frames
// and the screen's available area in the same coordinates, frame the
// window's frame size.
[[nodiscard]] QPoint BesideTheGraph(const QRect &graph, std::span<const QRect> keepClear, QSize frame,
                                    const QRect &screen);

} // namespace window_placement
