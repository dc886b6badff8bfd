#pragma once

#include "graph/engine/drawing_record.h"
#include "graph/engine/key_points.h"
#include "platform/core/runtime_error.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <cstddef>
#include <optional>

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

    // The graph routines. Each is recorded, then drawn from its record; one
    // stopped by an error keeps what it drew before, and is still one change.
    // Point and segment leave the canvas coordinates in the caller's variables.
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
    // loaded window does. With the grid drawn after it, one step of history.
    void clear(Color freshColor);

    [[nodiscard]] const DrawingRecord &record() const { return m_record; }
    [[nodiscard]] const GraphSurface &surface() const { return m_surface; }
    [[nodiscard]] QSize logicalSize() const { return m_logicalSize; }

    // Draws everything again at another ratio.
    void setDevicePixelRatio(double devicePixelRatio);
    // The drawing as drawing it at that ratio from the start would give.
    [[nodiscard]] QImage rendered(double devicePixelRatio) const;
    // Shows that record instead of the current one, drawing it afresh.
    void show(DrawingRecord record);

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
    class ClearingStep;
    class ReplaceStep;

    void draw(RecordedCurve curve);
    bool drawNewCurve(RecordedCurve &curve);
    void completeClearing(const std::optional<GridColors> &grid);
    void paintGrid(const GridColors &colors);
    void takeBackLastCurve();
    void putBackCurve(const RecordedCurve &curve);
    void redraw();
    [[nodiscard]] GraphSurface drawnAfresh(double devicePixelRatio) const;

    QSize m_logicalSize;
    DrawingRecord m_record;
    GraphSurface m_surface;
    // Undoing a step draws the graph again from the record as it stood before.
    QUndoStack &m_history;
    const QStringList m_stepNames;
    // What the last clearing wiped, until the grid drawn after it completes
    // the step.
    std::optional<DrawingRecord> m_wiped;
    // The error that stopped a curve's first drawing, inside its step's redo,
    // kept until the step is pushed: an error may not cross the history.
    std::optional<platform::RuntimeError> m_failure;
};

} // namespace graph
