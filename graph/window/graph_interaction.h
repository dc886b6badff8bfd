#pragma once

#include "graph/engine/graph_marks.h"

#include <QObject>
#include <QPointF>
#include <QString>

class QKeyEvent;

// What presses the graph: a mouse (or pen) or a finger, which needs more room.
enum class Pointer { Mouse, Finger };

// Something a user does on the graph beyond looking at it: the graph window
// passes its keys and its pointer (mouse, pen or finger) on to each
// interaction in turn and paints what each shows over the drawing. A new way
// of working on the graph plugs in here.
class GraphInteraction : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the interaction took the key; one it leaves goes on.
    virtual bool keyPressed(const QKeyEvent &event) = 0;
    // The pointer pressed, moved and let go at a world point; whether the
    // interaction took it. One that takes a press gets the moves and the
    // release that follow it.
    virtual bool pointerPressed(QPointF /*world*/, Pointer /*pointer*/) { return false; }
    virtual bool pointerMoved(QPointF /*world*/) { return false; }
    virtual bool pointerReleased(QPointF /*world*/) { return false; }
    // Adds what it shows on the screen (never on the pictures) to the marks.
    virtual void addScreenMarks(graph::GraphMarks &marks) const = 0;
    // What a screen reader is told of it; empty while it has nothing to say.
    [[nodiscard]] virtual QString description() const = 0;

signals:
    // Its marks or its description changed.
    void changed();
};
