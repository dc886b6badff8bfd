#pragma once

#include "graph/engine/graph_marks.h"
#include "graph/window/graph_interaction.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <vector>

class QKeyEvent;

// The graph's interactions, each offered the keys and the pointer in the
// order they were added; the one that takes a press gets the moves and the
// release that follow it.
class GraphInteractions : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void add(GraphInteraction *interaction);

    // Whether one of them took it.
    bool keyPressed(const QKeyEvent &event);
    bool pointerPressed(QPointF world, Pointer pointer);
    bool pointerMoved(QPointF world);
    bool pointerReleased(QPointF world);

    void addScreenMarks(graph::GraphMarks &marks) const;
    // What the first with something to say tells a screen reader.
    [[nodiscard]] QString description() const;

signals:
    // The marks or the description of one of them changed.
    void changed();

private:
    std::vector<GraphInteraction *> m_all;
    GraphInteraction *m_pointerTaker = nullptr;
};
