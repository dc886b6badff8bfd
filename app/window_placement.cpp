#include "window_placement.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace window_placement {

namespace {

long long CoveredArea(const QRect &window, const QRect &other)
{
    const QRect covered = window.intersected(other);
    return covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
}

// The pixels between the two rectangles along x plus those along y.
int Distance(const QRect &window, const QRect &graph)
{
    const int dx = std::max({0, graph.left() - window.right() - 1, window.left() - graph.right() - 1});
    const int dy = std::max({0, graph.top() - window.bottom() - 1, window.top() - graph.bottom() - 1});
    return dx + dy;
}

// A window larger than the screen keeps its top left on it.
int Clamped(int at, int first, int length, int room)
{
    return std::max(first, std::min(at, first + room - length));
}

} // namespace

QPoint BesideTheGraph(const QRect &graph, std::span<const QRect> keepClear, QSize frame, const QRect &screen)
{
    const int width = frame.width();
    const int height = frame.height();
    // Flush with a side of the graph, of another window or of the screen:
    // where the least is covered. Among equals the first wins: right of the
    // graph, then left of it, level with its top.
    std::vector<int> xs{graph.right() + 1, graph.left() - width, graph.left(), graph.right() + 1 - width};
    std::vector<int> ys{graph.top(), graph.bottom() + 1 - height, graph.bottom() + 1, graph.top() - height};
    for (const QRect &other : keepClear) {
        xs.insert(xs.end(), {other.right() + 1, other.left() - width});
        ys.insert(ys.end(), {other.bottom() + 1, other.top() - height});
    }
    xs.insert(xs.end(), {screen.left(), screen.right() + 1 - width});
    ys.insert(ys.end(), {screen.top(), screen.bottom() + 1 - height});

    // The graph covered, then the other windows, then the distance.
    using Cost = std::tuple<long long, long long, int>;
    QPoint best;
    std::optional<Cost> bestCost;
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect window(QPoint(Clamped(x, screen.left(), width, screen.width()),
                                      Clamped(y, screen.top(), height, screen.height())),
                               frame);
            const long long others =
                std::accumulate(keepClear.begin(), keepClear.end(), 0LL, [&window](long long sum, const QRect &other) {
                    return sum + CoveredArea(window, other);
                });
            const Cost cost{CoveredArea(window, graph), others, Distance(window, graph)};
            if (!bestCost || cost < *bestCost) {
                best = window.topLeft();
                bestCost = cost;
            }
        }
    }
    return best;
}

} // namespace window_placement
