#pragma once

#include <QMarginsF>
#include <QPoint>
#include <QSize>
#include <QSizeF>

#include <vector>

// Where the windows go on a page smaller than the screen they were designed
// for: the graph whole and as large as the page allows, the panel and the
// dialogs in the room beside it (below it on a tall page, to its right on a
// wide one), so that they never cover it.
namespace page_layout {

// The windows' own sizes in logical pixels, without the frames the page draws.
struct WindowSizes
{
    QSize graph;
    QSize panel;
    QSize largestDialog;
};

struct Fit
{
    double scale = 1;      // CSS pixels to a logical pixel
    bool dockBelow = true; // the panel and the dialogs below the graph, or to its right
    QSizeF screen;         // the page in logical pixels
};

// A largest scale the page allows, in one respect: (width * the page's width
// + height * its height - less) / over. Kept to that one form, so that the
// page's script, given these numbers at build time, scales its splash to the
// very value the program will.
struct ScaleLimit
{
    double width = 0;
    double height = 0;
    double less = 0;
    double over = 1;

    [[nodiscard]] double at(QSizeF viewport) const
    {
        return (width * viewport.width() + height * viewport.height() - less) / over;
    }
};

// One way to lay the windows out: the largest scale it allows is the least
// of its limits.
struct Arrangement
{
    bool dockBelow = true;
    std::vector<ScaleLimit> limits;

    [[nodiscard]] double scaleAt(QSizeF viewport) const;
};

// frame: what the page draws around a window with a title bar, in CSS pixels.
// tool: the size of the largest tool window open (Explore Curve, the table of
// values), which the room beside the graph then holds beside the panel, never
// over it; empty while none is open.
[[nodiscard]] std::vector<Arrangement> Arrangements(const WindowSizes &sizes, QMarginsF frame, QSize tool = {});

// The arrangement with the largest scale, the first of equals.
[[nodiscard]] Fit FitPage(QSizeF viewport, const WindowSizes &sizes, QMarginsF frame, QSize tool = {});

// A dialog may cover the panel; a tool window, open while the user works with
// the panel and the graph, covers neither.
enum class Role { Graph, Panel, Dialog, Tool };

// The top left of a window's frame on the page, in logical pixels; size is
// the frame's. The graph has none of its own.
[[nodiscard]] QPoint FramePlace(const Fit &fit, QSize graph, Role role, QSize size);

} // namespace page_layout
