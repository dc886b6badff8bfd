/*
 * Tracing keeps an optional position on a curve, the stops the last move passed, and a remark.
 * Keys move the position, follow moves it from outside, and changes to the model check it again.
 * Every change emits changed, so the window repaints the marks and reads the description again.
 */
#include "trace_keys.h"

#include "graph/engine/trace_stops.h"

#include <QKeyEvent>

#include <utility>

TraceKeys::TraceKeys(graph::GraphDocument &document, QObject *parent) : GraphInteraction(parent), m_document(document)
{
    connect(&m_document.model(), &graph::GraphModel::changed, this, &TraceKeys::followGraph);
}

void TraceKeys::start()
{
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    // Starts on the curve of the shown table; with no table, StartTrace chooses the curve.
    moveTo(graph::StartTrace(m_document.model().record(), table ? std::optional(table->curve) : std::nullopt));
}

void TraceKeys::moveTo(std::optional<graph::TracePosition> position)
{
    m_position = position;
    // A jump, a curve switch or an end names no stops and drops the remark.
    m_passed.clear();
    m_remark.clear();
    emit changed();
}

void TraceKeys::moveAlong(graph::TracePosition position, QString remark)
{
    // This needs a current position: the stops between the old x and the new x are the ones named.
    const double from = m_position->x;
    m_position = position;
    m_passed = graph::StopsPassed(graph::CurveStops(m_document.model().record(), position.curve), from, position.x);
    m_remark = std::move(remark);
    emit changed();
}

void TraceKeys::remark(const QString &text)
{
    m_remark = text;
    emit changed();
}

// What was just said stays while the trace rides on something else.
void TraceKeys::follow(double x)
{
    if (m_position)
        moveAlong(graph::MoveTrace(*m_position, x - m_position->x), m_remark);
}

// A traced curve undone or cleared ends the tracing; the text follows a
// curve drawn again in its place.
void TraceKeys::followGraph()
{
    // An invalid position ends the trace. A valid one is set again, which clears what was passed
    // and emits changed, so its text is rebuilt from the new record.
    if (m_position && !graph::TraceValid(m_document.model().record(), *m_position))
        moveTo(std::nullopt);
    else if (m_position)
        moveTo(m_position);
}

bool TraceKeys::keyPressed(const QKeyEvent &event)
{
    // With no trace, every key goes on to the other interactions.
    if (!m_position)
        return false;
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    constexpr double FineStep = 0.1;
    // Shift gives a step of 0.1. Otherwise the step is the shown table's step, for example 0.5, or
    // 1 when no table is shown.
    const double step = (event.modifiers() & Qt::ShiftModifier) ? FineStep : (table ? table->range.step : 1.0);
    const graph::DrawingRecord &record = m_document.model().record();
    const int direction = event.key() == Qt::Key_Left ? -1 : 1;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event.modifiers() & Qt::ControlModifier) {
            const std::optional<graph::KeyPoint> stop =
                graph::NextStop(graph::CurveStops(record, m_position->curve), m_position->x, direction);
            // With Ctrl and no further stop, the marker stays where it is but the key is still
            // taken.
            if (stop)
                moveAlong({m_position->curve, stop->at.x()});
        } else {
            moveAlong(graph::MoveTrace(*m_position, direction * step));
        }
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
    if (!m_position)
        return;
    marks.trace = graph::TraceMarkOf(m_document.model().record(), *m_position);
    if (!m_remark.isEmpty())
        marks.trace->text += QLatin1Char('\n') + m_remark;
}

QString TraceKeys::description() const
{
    if (!m_position)
        return {};
    QStringList lines;
    // The stops passed come first, then the position, then the remark.
    for (const graph::KeyPoint &stop : m_passed)
        lines.append(graph::KeyPointText(stop));
    lines.append(graph::TraceText(m_document.model().record(), *m_position));
    if (!m_remark.isEmpty())
        lines.append(m_remark);
    return lines.join(QLatin1Char('\n'));
}
