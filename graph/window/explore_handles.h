#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"

#include <optional>

// Dragging the explored curve by its handles while Explore Curve is open:
// the pointer moves the coefficients of the exploration the window shares
// through the document, so the window's sliders follow, and the handles
// follow the sliders.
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
    graph::GraphDocument &m_document;
    std::optional<graph::ExploreHandle> m_dragged;
};
