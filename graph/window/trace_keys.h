#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"
#include "graph/engine/trace.h"

#include <optional>
#include <vector>

// Tracing: a marker on a drawn curve that the arrow keys move along it
// (Shift for a fine step, Ctrl to the next point of interest: a key point or
// a crossing) and from curve to curve, reading out x and y and naming the
// points of interest a move reaches or passes; Escape ends it, as does the
// traced curve being undone or cleared.
class TraceKeys : public GraphInteraction
{
    Q_OBJECT

public:
    TraceKeys(graph::GraphDocument &document, QObject *parent);

    // On the curve of the table shown, or the last drawn.
    void start();
    [[nodiscard]] const std::optional<graph::TracePosition> &position() const { return m_position; }
    // To x on the curve traced, as a cursor following something else.
    void follow(double x);
    // The points of interest the last move reached or passed, in its order.
    [[nodiscard]] const std::vector<graph::KeyPoint> &passed() const { return m_passed; }
    // A line shown and read out with the trace's own until the next move.
    void remark(const QString &text);

    bool keyPressed(const QKeyEvent &event) override;
    void addScreenMarks(graph::GraphMarks &marks) const override;
    [[nodiscard]] QString description() const override;

private:
    void moveTo(std::optional<graph::TracePosition> position);
    // Along the curve, naming what the move passes, with a remark or none.
    void moveAlong(graph::TracePosition position, QString remark = {});
    void followGraph();

    graph::GraphDocument &m_document;
    std::optional<graph::TracePosition> m_position;
    std::vector<graph::KeyPoint> m_passed;
    QString m_remark;
};
