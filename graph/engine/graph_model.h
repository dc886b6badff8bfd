#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/key_points.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <cstddef>

namespace graph {

// The drawing: the record of what was drawn, and the raster surface at the
// device pixel ratio of the window showing it. Each drawn curve and each
// clearing goes on the history as a step. Windows show it and pictures are
// made from it; it names no window.
class GraphModel : public QObject
{
    Q_OBJECT

public:
    GraphModel(QSize logicalSize, Color freshColor, QUndoStack &history, QObject *parent = nullptr);

    // The graph routines, each one step of history that draws it. A curve is
    // first mapped without drawing, so that an error it raises is known
    // before the step is made: one that would draw nothing raises it and
    // changes nothing; a parabola stopped part way is recorded with the
    // passes it draws, is one step, and then raises the error. Point and
    // segment leave the canvas coordinates in the caller's variables.
    void drawGrid(const GridColors &colors);
    void plotPoint(Single &x, Single &y);
    void plotSegment(Single &x1, Single &y1, Single &x2, Single &y2);
    void plotLinear(const Single &m, const Single &c);
    void plotParabola(const Single &a, const Single &b, const Single &c);
    // Marks each point, all inside the grid, with a dot in that color.
    void plotDots(std::vector<WorldPoint> points, Color color);
    // Draws a curve as its routine does, from its record entry.
    void drawCurve(RecordedCurve curve);
    // Puts a line or parabola in place of the drawn curve at that place among
    // the record's curves, in the old one's color: one step of history, its
    // undo bringing the old curve back. One that would draw nothing raises
    // the error its drawing raises, before anything changes.
    void replaceCurve(std::size_t index, RecordedCurve curve);
    // Wipes everything: the graph shows nothing but that color, as a newly
    // loaded window does. One step of history, which takes in the grid drawn
    // straight after it; a clearing whose grid leaves the graph as it was is
    // no step.
    void clear(Color freshColor);

    [[nodiscard]] const DrawingRecord &record() const { return m_record; }
    [[nodiscard]] const GraphSurface &surface() const { return m_surface; }
    [[nodiscard]] QSize logicalSize() const { return m_logicalSize; }

    // Draws everything again at another ratio.
    void setDevicePixelRatio(double devicePixelRatio);
    // The drawing as drawing it at that ratio from the start would give.
    [[nodiscard]] QImage rendered(double devicePixelRatio) const;
signals:
    // After each routine, and each step undone or redone.
    void changed();
    // What became of the record's curves, each said before changed(): a
    // curve recorded at that place among them, the last one taken back by an
    // undo, or the whole record replaced (a clearing, a grid, a clearing
    // undone or redone).
    void curveAdded(std::size_t index);
    void lastCurveRemoved();
    void recordReplaced();

private:
    class CurveStep;
    class RecordStep;

    // What the steps do: a curve added to the record and drawn onto the graph
    // as it stands, the last one taken back, a whole record shown instead.
    void addCurve(const RecordedCurve &curve);
    void takeBackLastCurve();
    void show(DrawingRecord record);
    [[nodiscard]] GraphSurface drawnAfresh(double devicePixelRatio) const;

    QSize m_logicalSize;
    DrawingRecord m_record;
    GraphSurface m_surface;
    QUndoStack &m_history;
    // What the Undo command calls the steps.
    struct StepNames
    {
        QStringList curves; // in the order of RecordedCurve's kinds
        QString clearing;
        QString replacing;
    };
    static StepNames NamesOfTheSteps();
    const StepNames m_stepNames;
};

} // namespace graph
