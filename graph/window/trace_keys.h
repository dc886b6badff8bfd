#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"
#include "graph/engine/trace.h"

#include <optional>

// Tracing: a marker on a drawn curve that the arrow keys move along it
// (Shift for a fine step) and from curve to curve, reading out x and y;
// Escape ends it, as does the traced curve being undone or cleared.
class TraceKeys : public GraphInteraction
{
    Q_OBJECT

public:
    TraceKeys(graph::GraphDocument &document, QObject *parent);

    // On the curve of the table shown, or the last drawn.
    void start();
    [[nodiscard]] const std::optional<graph::TracePosition> &position() const { return m_position; }

    bool keyPressed(const QKeyEvent &event) override;
    void addScreenMarks(graph::GraphMarks &marks) const override;
    [[nodiscard]] QString description() const override;

private:
    void moveTo(std::optional<graph::TracePosition> position);
    void followGraph();

    graph::GraphDocument &m_document;
    std::optional<graph::TracePosition> m_position;
};
