#include "trace_keys.h"

#include <QKeyEvent>

TraceKeys::TraceKeys(graph::GraphDocument &document, QObject *parent) : GraphInteraction(parent), m_document(document)
{
    connect(&m_document.model(), &graph::GraphModel::changed, this, &TraceKeys::followGraph);
}

void TraceKeys::start()
{
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    moveTo(graph::StartTrace(m_document.model().record(), table ? std::optional(table->curve) : std::nullopt));
}

void TraceKeys::moveTo(std::optional<graph::TracePosition> position)
{
    m_position = position;
    emit changed();
}

// A traced curve undone or cleared ends the tracing; the text follows a
// curve drawn again in its place.
void TraceKeys::followGraph()
{
    if (m_position && !graph::TraceValid(m_document.model().record(), *m_position))
        moveTo(std::nullopt);
    else if (m_position)
        moveTo(m_position);
}

bool TraceKeys::keyPressed(const QKeyEvent &event)
{
    if (!m_position)
        return false;
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    constexpr double FineStep = 0.1;
    const double step = (event.modifiers() & Qt::ShiftModifier) ? FineStep : (table ? table->range.step : 1.0);
    const graph::DrawingRecord &record = m_document.model().record();
    switch (event.key()) {
    case Qt::Key_Left:
        moveTo(graph::MoveTrace(*m_position, -step));
        return true;
    case Qt::Key_Right:
        moveTo(graph::MoveTrace(*m_position, step));
        return true;
    case Qt::Key_Up:
        moveTo(graph::SwitchTraceCurve(record, *m_position, 1));
        return true;
    case Qt::Key_Down:
        moveTo(graph::SwitchTraceCurve(record, *m_position, -1));
        return true;
    case Qt::Key_Escape:
        moveTo(std::nullopt);
        return true;
    default:
        return false;
    }
}

void TraceKeys::addScreenMarks(graph::GraphMarks &marks) const
{
    if (m_position)
        marks.trace = graph::TraceMarkOf(m_document.model().record(), *m_position);
}

QString TraceKeys::description() const
{
    return m_position ? graph::TraceText(m_document.model().record(), *m_position) : QString();
}
