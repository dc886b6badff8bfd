#include "explore_handles.h"

#include "graph/engine/curve_lookup.h"

ExploreHandles::ExploreHandles(graph::GraphDocument &document, QObject *parent)
    : GraphInteraction(parent), m_document(document)
{}

bool ExploreHandles::keyPressed(const QKeyEvent & /*event*/)
{
    return false;
}

bool ExploreHandles::pointerPressed(QPointF world)
{
    const graph::Exploration *exploration = m_document.overlays().exploration();
    // A finger needs a little more room than the pointer's reach.
    constexpr double ReachPixels = 2 * graph::HandleRadius;
    m_dragged = exploration ? exploration->handleNear(world, graph::WorldReach(ReachPixels)) : std::nullopt;
    return m_dragged.has_value();
}

bool ExploreHandles::pointerMoved(QPointF world)
{
    graph::Exploration *exploration = m_document.overlays().exploration();
    if (!m_dragged || !exploration)
        return false;
    exploration->drag(*m_dragged, world);
    return true;
}

bool ExploreHandles::pointerReleased(QPointF world)
{
    const bool dragging = pointerMoved(world);
    m_dragged.reset();
    return dragging;
}

void ExploreHandles::addScreenMarks(graph::GraphMarks &marks) const
{
    if (const graph::Exploration *exploration = m_document.overlays().exploration())
        for (const graph::HandleAt &handle : exploration->handles())
            marks.handles.push_back(handle.at);
}

QString ExploreHandles::description() const
{
    return {};
}
