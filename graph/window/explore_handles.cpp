#include "explore_handles.h"

#include "graph/engine/curve_lookup.h"
#include "graph/engine/key_points.h"
#include "platform/forms/page.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

QString HandleName(graph::ExploreHandle handle)
{
    switch (handle) {
    case graph::ExploreHandle::Intercept:
        //: A handle of the explored line, as a screen reader names it: its y-intercept.
        return ExploreHandles::tr("จุดตัดแกน y");
    case graph::ExploreHandle::Slope:
        //: A handle of the explored line, as a screen reader names it: its point at x = 5.
        return ExploreHandles::tr("จุดบนเส้น");
    case graph::ExploreHandle::Vertex:
        //: A handle of the explored parabola, as a screen reader names it: its vertex.
        return ExploreHandles::tr("จุดยอด");
    case graph::ExploreHandle::Width:
        //: A handle of the explored parabola, as a screen reader names it: its point one unit right of the vertex.
        return ExploreHandles::tr("จุดข้างจุดยอด");
    }
    return {};
}

} // namespace

ExploreHandles::ExploreHandles(graph::GraphDocument &document, QObject *parent)
    : GraphInteraction(parent), m_document(document)
{
    graph::Exploration &exploration = m_document.exploration();
    // A finger takes either of two handles this far apart.
    exploration.setHandlesApart(graph::WorldReach(graph::TouchTargetPixels / platform::PageScale()));
    connect(&exploration, &graph::Exploration::changed, this, &ExploreHandles::followExploration);
    connect(&exploration, &graph::Exploration::started, this, &ExploreHandles::followExploration);
    connect(&exploration, &graph::Exploration::activeChanged, this, &ExploreHandles::followExploration);
}

graph::Exploration *ExploreHandles::shown() const
{
    graph::Exploration &exploration = m_document.exploration();
    return exploration.active() ? &exploration : nullptr;
}

// The chosen handle moved, or is gone with the exploration or with a curve
// of the other kind.
void ExploreHandles::followExploration()
{
    if (m_chosen)
        choose(chosenAt() ? m_chosen : std::nullopt);
}

void ExploreHandles::choose(std::optional<graph::ExploreHandle> handle)
{
    const bool said = m_chosen.has_value() || handle.has_value();
    m_chosen = handle;
    if (said)
        emit changed();
}

std::optional<graph::HandleAt> ExploreHandles::chosenAt() const
{
    const graph::Exploration *exploration = shown();
    if (!m_chosen || !exploration)
        return std::nullopt;
    const std::vector<graph::HandleAt> handles = exploration->handles();
    const auto found = std::find_if(handles.begin(), handles.end(),
                                    [this](const graph::HandleAt &handle) { return handle.handle == *m_chosen; });
    return found != handles.end() ? std::optional(*found) : std::nullopt;
}

bool ExploreHandles::keyPressed(const QKeyEvent &event)
{
    graph::Exploration *exploration = shown();
    if (!exploration)
        return false;
    if (event.key() == Qt::Key_H && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const std::vector<graph::HandleAt> handles = exploration->handles();
        const auto current = std::find_if(handles.begin(), handles.end(), [this](const graph::HandleAt &handle) {
            return m_chosen && handle.handle == *m_chosen;
        });
        const auto next = current == handles.end() || current + 1 == handles.end() ? handles.begin() : current + 1;
        choose(next->handle);
        return true;
    }
    if (!m_chosen)
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
        exploration->nudge(*m_chosen, -1, 0);
        return true;
    case Qt::Key_Right:
        exploration->nudge(*m_chosen, 1, 0);
        return true;
    case Qt::Key_Up:
        exploration->nudge(*m_chosen, 0, 1);
        return true;
    case Qt::Key_Down:
        exploration->nudge(*m_chosen, 0, -1);
        return true;
    case Qt::Key_Escape:
        choose(std::nullopt);
        return true;
    default:
        return false;
    }
}

// A handle is taken within half a target's width of its centre: 24 pixels
// across for a mouse, 44 for a finger.
bool ExploreHandles::pointerPressed(QPointF world, Pointer pointer)
{
    graph::Exploration *exploration = shown();
    constexpr double MouseTarget = 24;
    const double target = pointer == Pointer::Finger ? graph::TouchTargetPixels : MouseTarget;
    const double reach = graph::WorldReach(target / 2 / platform::PageScale());
    m_dragged = exploration ? exploration->handleNear(world, reach) : std::nullopt;
    if (m_dragged)
        exploration->holdHandles(true);
    return m_dragged.has_value();
}

bool ExploreHandles::pointerMoved(QPointF world)
{
    graph::Exploration *exploration = shown();
    if (!m_dragged || !exploration)
        return false;
    exploration->drag(*m_dragged, world);
    return true;
}

bool ExploreHandles::pointerReleased(QPointF world)
{
    const bool dragging = pointerMoved(world);
    m_dragged.reset();
    if (graph::Exploration *exploration = shown())
        exploration->holdHandles(false);
    return dragging;
}

void ExploreHandles::addScreenMarks(graph::GraphMarks &marks) const
{
    if (const graph::Exploration *exploration = shown())
        for (const graph::HandleAt &handle : exploration->handles())
            marks.handles.push_back(handle.at);
    if (const std::optional<graph::HandleAt> chosen = chosenAt())
        marks.chosenHandle = chosen->at;
}

QString ExploreHandles::description() const
{
    const std::optional<graph::HandleAt> chosen = chosenAt();
    if (!chosen)
        return {};
    //: The graph's accessible description while the keys move a handle of the explored curve: %1 the handle's name,
    //: %2 and %3 its x and y, %4 the curve's equation.
    return tr("%1 (%2, %3): %4")
        .arg(HandleName(chosen->handle), graph::CoordinateText(chosen->at.x()), graph::CoordinateText(chosen->at.y()),
             m_document.exploration().equation());
}
