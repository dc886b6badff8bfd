#pragma once

#include "graph/engine/graph_document.h"
#include "graph/engine/graph_marks.h"

#include <QWidget>

#include <functional>

// Paints the document's drawing with the marks over it, again whenever either
// changes; the window's labels above it draw the rest.
class SurfaceView : public QWidget
{
    Q_OBJECT

public:
    using Marks = std::function<graph::GraphMarks()>;
    SurfaceView(graph::GraphDocument &document, Marks marks, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const graph::GraphDocument &m_document;
    Marks m_marks;
};
