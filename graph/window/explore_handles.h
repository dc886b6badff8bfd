#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"

#include <QPointer>

#include <optional>

// Dragging the explored curve by its handles while Explore Curve is open:
// the pointer moves the coefficients of the exploration the window shares
// through the document, so the window's sliders follow, and the handles
// follow the sliders. From the keyboard, H chooses a handle (the next at
// each press), the arrows move it by the coefficients' steps and Escape lets
// it go; the choice ends with the exploration.
class ExploreHandles : public GraphInteraction
{
    Q_OBJECT

public:
    ExploreHandles(graph::GraphDocument &document, QObject *parent);

    bool keyPressed(const QKeyEvent &event) override;
    bool pointerPressed(QPointF world) override;
    bool pointerMoved(QPointF world) override;
    bool pointerReleased(QPointF world) override;
    void addScreenMarks(graph::GraphMarks &marks) const override;
    [[nodiscard]] QString description() const override;

private:
    void followOverlays();
    void followExploration();
    void choose(std::optional<graph::ExploreHandle> handle);
    [[nodiscard]] std::optional<graph::HandleAt> chosenAt() const;

    graph::GraphDocument &m_document;
    std::optional<graph::ExploreHandle> m_dragged;
    std::optional<graph::ExploreHandle> m_chosen;
    // The exploration the choice belongs to, watched for its changes.
    QPointer<graph::Exploration> m_watched;
};
