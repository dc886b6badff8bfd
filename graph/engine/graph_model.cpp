#include "graph_model.h"

#include "graph/engine/curve_drawing.h"
#include <QScopeGuard>
#include <QUndoCommand>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace graph {

namespace {

// What the Undo command calls the steps: one name for each kind of curve, in
// the order of RecordedCurve's kinds, then the clearing and the replacing.
// Made once per graph and shared by its steps, which a long session has thousands of.
QStringList StepNames()
{
    static_assert(std::variant_size_v<RecordedCurve> == 5);
    return {
        //: The step the Undo command names after a point was drawn.
        GraphModel::tr("เขียนจุด"),
        //: The step the Undo command names after a segment was drawn.
        GraphModel::tr("เขียนส่วนของเส้นตรง"),
        //: The step the Undo command names after a straight line was drawn.
        GraphModel::tr("เขียนกราฟเส้นตรง"),
        //: The step the Undo command names after a parabola was drawn.
        GraphModel::tr("เขียนกราฟพาราโบลา"),
        //: The step the Undo command names after the points of a table of values were plotted.
        GraphModel::tr("เขียนจุดจากตาราง"),
        //: The step the Undo command names after the clear button wiped the graph.
        GraphModel::tr("ลบทั้งหมด"),
        //: The step the Undo command names after a drawn curve was replaced by the one explored.
        GraphModel::tr("แทนเส้นกราฟ"),
    };
}

constexpr qsizetype ClearingName = std::variant_size_v<RecordedCurve>;
constexpr qsizetype ReplacingName = ClearingName + 1;

// A pen that marks nothing: drawing a curve with it only maps the curve,
// raising what the mapping raises.
struct NoMarks
{
    static void pset(Single /*x*/, Single /*y*/) {}
    static void line(Single /*x1*/, Single /*y1*/, Single /*x2*/, Single /*y2*/) {}
    static void dot(Single /*x*/, Single /*y*/) {}
};

// Raises the error that would stop the curve before it drew anything it
// keeps: a parabola keeps the passes before its error, so only its first
// counts; any other curve keeps nothing of a drawing an error stopped.
void MapUntilKept(const RecordedCurve &curve)
{
    if (const auto *parabola = std::get_if<RecordedParabola>(&curve)) {
        RecordedParabola firstPass = *parabola;
        firstPass.passes = 1;
        std::int32_t passes = 0;
        DrawCurve(NoMarks{}, firstPass, DrawArea{}, passes);
        return;
    }
    DrawCurve(NoMarks{}, curve, DrawArea{});
}

} // namespace

// One drawn curve. Its first redo draws it onto the graph as it stands, and
// finds how much of a parabola an error left; a redo after an undo draws the
// whole record afresh.
class GraphModel::CurveStep : public QUndoCommand
{
public:
    CurveStep(GraphModel &model, RecordedCurve curve, const QString &name)
        : QUndoCommand(name), m_model(model), m_curve(std::move(curve))
    {}

    void undo() override { m_model.takeBackLastCurve(); }

    void redo() override
    {
        if (m_drawn) {
            m_model.putBackCurve(m_curve);
            return;
        }
        m_drawn = true;
        // A curve that drew nothing is no step: the history deletes it.
        if (!m_model.drawNewCurve(m_curve))
            setObsolete(true);
    }

private:
    GraphModel &m_model;
    RecordedCurve m_curve;
    bool m_drawn = false;
};

// One clearing, the grid drawn after it included: what it wiped, and what it
// left. The wipe shows as soon as the graph is cleared, its window loaded
// anew; the first redo draws the grid that completes the step.
class GraphModel::ClearingStep : public QUndoCommand
{
public:
    ClearingStep(GraphModel &model, DrawingRecord wiped, std::optional<GridColors> grid, const QString &name)
        : QUndoCommand(name), m_model(model), m_wiped(std::move(wiped)), m_grid(grid)
    {}

    void undo() override { m_model.show(m_wiped); }

    void redo() override
    {
        if (m_left) {
            m_model.show(*m_left);
            return;
        }
        if (m_grid)
            m_model.paintGrid(*m_grid);
        m_left = m_model.record();
    }

private:
    GraphModel &m_model;
    DrawingRecord m_wiped;
    std::optional<GridColors> m_grid;
    std::optional<DrawingRecord> m_left;
};

// One drawn curve replaced by another at its place: the whole record shown
// with it, and the record as it was shown again on undo.
class GraphModel::ReplaceStep : public QUndoCommand
{
public:
    ReplaceStep(GraphModel &model, std::size_t index, const RecordedCurve &curve, const QString &name)
        : QUndoCommand(name), m_model(model), m_before(model.record()), m_after(model.record())
    {
        m_after.replaceCurve(index, curve);
    }

    void undo() override { m_model.show(m_before); }
    void redo() override { m_model.show(m_after); }

private:
    GraphModel &m_model;
    DrawingRecord m_before;
    DrawingRecord m_after;
};

GraphModel::GraphModel(QSize logicalSize, Color freshColor, QUndoStack &history, QObject *parent)
    : QObject(parent), m_logicalSize(logicalSize), m_record(freshColor), m_surface(logicalSize, 1.0, freshColor),
      m_history(history), m_stepNames(StepNames())
{}

void GraphModel::clear(Color freshColor)
{
    const auto shown = qScopeGuard([this] { emit changed(); });
    DrawingRecord wiped = std::exchange(m_record, DrawingRecord(freshColor));
    if (!m_wiped)
        m_wiped = std::move(wiped);
    m_surface.setBackColor(freshColor);
    emit recordReplaced();
}

void GraphModel::drawGrid(const GridColors &colors)
{
    const auto shown = qScopeGuard([this] { emit changed(); });
    if (!m_wiped)
        m_wiped = m_record;
    completeClearing(colors);
}

void GraphModel::paintGrid(const GridColors &colors)
{
    DrawGrid(m_surface, colors);
    m_record.recordGrid(colors);
    emit recordReplaced();
}

// What ends a clearing, the grid drawn after it or a curve, makes its step.
// A clearing that wiped nothing the user drew, and changed no color, is no
// step: the graph looks as it did. The first grid of the run is none either.
void GraphModel::completeClearing(const std::optional<GridColors> &grid)
{
    if (!m_wiped)
        return;
    DrawingRecord wiped = *std::exchange(m_wiped, std::nullopt);
    const bool unchanged = wiped.curves().empty() && wiped.grid() == grid;
    if (wiped.empty() || unchanged) {
        if (grid)
            paintGrid(*grid);
        return;
    }
    m_history.push(new ClearingStep(*this, std::move(wiped), grid, m_stepNames[ClearingName]));
}

void GraphModel::draw(RecordedCurve curve)
{
    // Pushing a step drops the steps that could be redone, even a step that
    // then proves obsolete, and a clearing waiting for its grid is ended by
    // the curve's step. Where either is at stake, a curve that would draw
    // nothing raises here, before it is made a step.
    if (m_wiped || m_history.canRedo())
        MapUntilKept(curve);
    completeClearing(m_record.grid());
    const QString &name = m_stepNames[static_cast<qsizetype>(curve.index())];
    m_history.push(new CurveStep(*this, std::move(curve), name));
    if (std::optional<platform::RuntimeError> failure = std::exchange(m_failure, std::nullopt))
        throw *failure;
}

// Draws a new curve onto the graph as it stands and records it; a parabola
// is recorded with the passes it drew before an error. The error is kept
// for the routine to raise. Whether the curve was recorded.
bool GraphModel::drawNewCurve(RecordedCurve &curve)
{
    try {
        std::visit(
            [this](auto &drawn) {
                m_surface.setForeColor(drawn.color);
                using Drawn = std::decay_t<decltype(drawn)>;
                if constexpr (std::is_same_v<Drawn, RecordedParabola>) {
                    std::int32_t passes = 0;
                    const auto counted = qScopeGuard([&] { drawn.passes = passes; });
                    DrawCurve(m_surface.pen(), drawn, DrawArea{}, passes);
                } else {
                    DrawCurve(m_surface.pen(), drawn);
                }
            },
            curve);
    } catch (const platform::RuntimeError &error) {
        m_failure = error;
        const auto *parabola = std::get_if<RecordedParabola>(&curve);
        if (!parabola || parabola->passes == 0)
            return false;
    }
    m_record.recordCurve(curve);
    emit curveAdded(m_record.curves().size() - 1);
    return true;
}

void GraphModel::takeBackLastCurve()
{
    const bool taken = !m_record.curves().empty();
    m_record.removeLastCurve();
    redraw();
    if (taken)
        emit lastCurveRemoved();
    emit changed();
}

void GraphModel::putBackCurve(const RecordedCurve &curve)
{
    m_record.recordCurve(curve);
    redraw();
    emit curveAdded(m_record.curves().size() - 1);
    emit changed();
}

void GraphModel::replaceCurve(std::size_t index, RecordedCurve curve)
{
    const RecordedCurve &old = m_record.curves().at(index);
    const Color color = std::visit([](const auto &drawn) { return drawn.color; }, old);
    std::visit([color](auto &replacing) { replacing.color = color; }, curve);
    // A parabola is recorded with the passes it draws before an error.
    if (auto *parabola = std::get_if<RecordedParabola>(&curve)) {
        std::int32_t passes = 0;
        try {
            DrawCurve(NoMarks{}, *parabola, DrawArea{}, passes);
        } catch (const platform::RuntimeError &) {
            if (passes == 0)
                throw;
        }
        parabola->passes = passes;
    } else {
        DrawCurve(NoMarks{}, curve, DrawArea{});
    }
    completeClearing(m_record.grid());
    m_history.push(new ReplaceStep(*this, index, curve, m_stepNames[ReplacingName]));
}

void GraphModel::plotPoint(Single &x, Single &y)
{
    const auto shown = qScopeGuard([this] { emit changed(); });
    const RecordedPoint point{x, y, m_record.foreColor()};
    WorldToCanvas(x, y);
    draw(point);
}

void GraphModel::plotSegment(Single &x1, Single &y1, Single &x2, Single &y2)
{
    const auto shown = qScopeGuard([this] { emit changed(); });
    const RecordedSegment segment{x1, y1, x2, y2, m_record.foreColor()};
    WorldToCanvas(x1, y1);
    WorldToCanvas(x2, y2);
    draw(segment);
}

void GraphModel::plotLinear(const Single &m, const Single &c)
{
    drawCurve(RecordedLinear{m, c, m_record.foreColor()});
}

void GraphModel::plotParabola(const Single &a, const Single &b, const Single &c)
{
    drawCurve(RecordedParabola{a, b, c, m_record.foreColor(), ParabolaPasses});
}

void GraphModel::plotDots(std::vector<WorldPoint> points, Color color)
{
    drawCurve(RecordedDots{std::move(points), color});
}

void GraphModel::drawCurve(RecordedCurve curve)
{
    const auto shown = qScopeGuard([this] { emit changed(); });
    draw(std::move(curve));
}

GraphSurface GraphModel::drawnAfresh(double devicePixelRatio) const
{
    GraphSurface fresh(m_logicalSize, devicePixelRatio, m_record.freshColor());
    DrawRecord(m_record, fresh, QSizeF(m_logicalSize));
    return fresh;
}

void GraphModel::show(DrawingRecord record)
{
    m_record = std::move(record);
    redraw();
    emit recordReplaced();
    emit changed();
}

// The record drawn afresh after a step undone or redone; a clearing that
// waited for its grid waits no more.
void GraphModel::redraw()
{
    m_wiped.reset();
    m_surface = drawnAfresh(m_surface.devicePixelRatio());
}

void GraphModel::setDevicePixelRatio(double devicePixelRatio)
{
    if (devicePixelRatio == m_surface.devicePixelRatio())
        return;
    m_surface = drawnAfresh(devicePixelRatio);
    emit changed();
}

QImage GraphModel::rendered(double devicePixelRatio) const
{
    return drawnAfresh(devicePixelRatio).image();
}

} // namespace graph
