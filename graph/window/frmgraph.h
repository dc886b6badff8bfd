#pragma once

#include "graph/engine/graph_document.h"
#include "graph/engine/graph_marks.h"
#include "graph/pictures/graph_page.h"
#include "platform/forms/form.h"

class QAction;
class QHelpEvent;
class QKeySequence;

// The graph window: shows the document's drawing under its labels with the
// marks over it, follows its screen's device pixel ratio, and copies, saves
// and prints the graph from its context menu and shortcuts.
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
    // The table of values shown, as the printed page lists it.
    [[nodiscard]] std::optional<graph::PrintedTable> shownTable() const;
    // Where the trace marker stands, while tracing.
    [[nodiscard]] const std::optional<graph::TracePosition> &tracePosition() const { return m_trace; }

signals:
    // The table of values was asked for from the menu.
    void tableOfValuesWanted();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Right click, or the Menu key: the window system sends both as this event.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // While tracing: the arrows move the marker, Escape ends it.
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Draws the surface again from its record when the screen's ratio differs.
    void followDevicePixelRatio();
    void copyGraph();
    void copyLink();
    void saveGraph();
    void printGraph();
    void addHistoryCommands();
    void addSeparator();
    void saveLesson();
    void openLesson();
    void addCommand(const QString &text, const QKeySequence &shortcut, void (frmGraph::*command)());
    void showWorldPosition(const QHelpEvent &event);
    [[nodiscard]] QString aboutCurveAt(QPointF world) const;
    void askForTable();
    void startTrace();
    void moveTrace(std::optional<graph::TracePosition> position);
    void followGraph();
    void addSwitch(const QString &text, bool on, void (graph::GraphOverlays::*turn)(bool));
    [[nodiscard]] graph::GraphMarks marks(graph::AxisLetters letters, bool typedCurves) const;

    graph::GraphDocument &m_document;
    QWidget *m_view = nullptr;
    QList<QAction *> m_commands;
    std::optional<graph::TracePosition> m_trace;
};
