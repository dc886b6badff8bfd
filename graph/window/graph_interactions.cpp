/*
 * Keys and pointer events go to the interactions in the order they were added. The one that takes
 * a press is remembered, and only it gets the moves and the release that follow. Screen marks are
 * gathered from every interaction, the description comes from the first that has one, and each
 * interaction's changed signal is passed on as this object's own.
 */
#include "graph_interactions.h"

#include <algorithm>
#include <utility>

void GraphInteractions::add(GraphInteraction *interaction)
{
    m_all.push_back(interaction);
    connect(interaction, &GraphInteraction::changed, this, &GraphInteractions::changed);
}

bool GraphInteractions::keyPressed(const QKeyEvent &event)
{
    // any_of stops at the first interaction that takes the key, so the ones after it never see it.
    return std::any_of(m_all.begin(), m_all.end(),
                       [&event](GraphInteraction *interaction) { return interaction->keyPressed(event); });
}

bool GraphInteractions::pointerPressed(QPointF world, Pointer pointer)
{
    const auto taker = std::find_if(m_all.begin(), m_all.end(), [world, pointer](GraphInteraction *interaction) {
        return interaction->pointerPressed(world, pointer);
    });
    // A press that no interaction takes clears the taker, so the moves after it return false.
    m_pointerTaker = taker != m_all.end() ? *taker : nullptr;
    return m_pointerTaker != nullptr;
}

bool GraphInteractions::pointerMoved(QPointF world)
{
    return m_pointerTaker && m_pointerTaker->pointerMoved(world);
}

bool GraphInteractions::pointerReleased(QPointF world)
{
    // The taker is cleared before it is called, so the release always ends the gesture. Its own
    // answer is ignored, and a release with no taken press returns false.
    GraphInteraction *taker = std::exchange(m_pointerTaker, nullptr);
    if (!taker)
        return false;
    taker->pointerReleased(world);
    return true;
}

void GraphInteractions::addScreenMarks(graph::GraphMarks &marks) const
{
    for (const GraphInteraction *interaction : m_all)
        interaction->addScreenMarks(marks);
}

QString GraphInteractions::description() const
{
    for (const GraphInteraction *interaction : m_all) {
        QString said = interaction->description();
        if (!said.isEmpty())
            return said;
    }
    return {};
}
