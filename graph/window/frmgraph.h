#pragma once

#include "graph/engine/graph_document.h"
#include "graph/engine/graph_marks.h"
#include "platform/forms/form.h"

#include <cstddef>
#include <optional>
#include <vector>

class GraphCommands;
class GraphInteractions;
class QHelpEvent;
class TraceKeys;

// The graph window: shows the document's drawing under its labels with the
// marks over it, follows its screen's device pixel ratio, and passes the
// user's keys, menu requests and dropped lessons on to the units beside it.
class frmGraph : public platform::Form
{
    Q_OBJECT

public:
    explicit frmGraph(graph::GraphDocument &document);

    // The client area's size, and the color the design gives it before any grid.
    static QSize ClientSize();
    static platform::Color FreshColor();

    [[nodiscard]] graph::GraphDocument &document() { return m_document; }
    [[nodiscard]] const graph::GraphSurface &surface() const { return m_document.model().surface(); }
    // What the screen shows over the drawing (the labels show the letters).
    [[nodiscard]] graph::GraphMarks screenMarks() const;
    // What the copy, the saved files and the printed page carry over it.
    [[nodiscard]] graph::GraphMarks pictureMarks() const;
    // Where the trace marker stands, while tracing.
    [[nodiscard]] const std::optional<graph::TracePosition> &tracePosition() const;
    // The drawn curve, by its place in the record, within reach of where the
    // window last saw the pointer.
    [[nodiscard]] std::optional<std::size_t> curveUnderPointer() const;

signals:
    // The table of values was asked for from the menu.
    void tableOfValuesWanted();
    // Explore Curve was asked for from the menu.
    void exploreWanted();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Right click, or the Menu key: the window system sends both as this event.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A finger's touch comes as these too, synthesized by Qt.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Draws the surface again from its record when the screen's ratio differs.
    void followDevicePixelRatio();
    void showWorldPosition(const QHelpEvent &event);
    [[nodiscard]] QPointF worldAt(QPoint windowPosition) const;
    void followInteractions();
    [[nodiscard]] graph::GraphMarks marks(graph::AxisLetters letters) const;

    graph::GraphDocument &m_document;
    QWidget *m_view = nullptr;
    TraceKeys *m_trace = nullptr;
    GraphInteractions *m_interactions = nullptr;
    GraphCommands *m_commands = nullptr;
    // In world coordinates.
    std::optional<QPointF> m_pointer;
};
