#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"

#include <optional>

// Dragging the explored curve by its handles while it is explored: the
// pointer moves the coefficients of the document's exploration, which
// Explore Curve's window shows too. From the keyboard, H chooses a handle
// (the next at each press), the arrows move it by the coefficients' steps
// and Escape lets it go; the choice ends with the exploration.
class ExploreHandles : public GraphInteraction
{
    Q_OBJECT

public:
    ExploreHandles(graph::GraphDocument &document, QObject *parent);

    bool keyPressed(const QKeyEvent &event) override;
    bool pointerPressed(QPointF world, Pointer pointer) override;
    bool pointerMoved(QPointF world) override;
    bool pointerReleased(QPointF world) override;
    void addScreenMarks(graph::GraphMarks &marks) const override;
    [[nodiscard]] QString description() const override;

private:
    void followExploration();
    void choose(std::optional<graph::ExploreHandle> handle);
    [[nodiscard]] std::optional<graph::HandleAt> chosenAt() const;
    // The exploration while it is shown, else none.
    [[nodiscard]] graph::Exploration *shown() const;

    graph::GraphDocument &m_document;
    std::optional<graph::ExploreHandle> m_dragged;
    std::optional<graph::ExploreHandle> m_chosen;
};
