/*
 * The model's surface image is drawn at the widget's origin and the marks from the callback are
 * painted over it. Any change in the model, the overlays or the exploration schedules a repaint.
 */
#include "surface_view.h"

#include <QPaintEvent>
#include <QPainter>

SurfaceView::SurfaceView(graph::GraphDocument &document, Marks marks, QWidget *parent)
    : QWidget(parent), m_document(document), m_marks(std::move(marks))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    connect(&document.model(), &graph::GraphModel::changed, this, qOverload<>(&QWidget::update));
    connect(&document.overlays(), &graph::GraphOverlays::changed, this, qOverload<>(&QWidget::update));
    connect(&document.exploration(), &graph::Exploration::changed, this, qOverload<>(&QWidget::update));
    connect(&document.exploration(), &graph::Exploration::activeChanged, this, qOverload<>(&QWidget::update));
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the region Qt marked for repainting is redrawn.
    painter.setClipRect(event->rect());
    painter.drawImage(QPointF(0, 0), m_document.model().surface().image());
    // The marks are built fresh at each paint, so they always match the current state.
    graph::PaintMarks(painter, m_marks());
}
