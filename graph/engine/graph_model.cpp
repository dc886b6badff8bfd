#include "graph_model.h"

#include "graph/engine/curve_drawing.h"
#include <QScopeGuard>
#include <QUndoCommand>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace graph {

namespace {

// A pen that marks nothing: drawing a curve with it only maps the curve,
// raising what the mapping raises.
struct NoMarks
{
    static void pset(Single /*x*/, Single /*y*/) {}
    static void line(Single /*x1*/, Single /*y1*/, Single /*x2*/, Single /*y2*/) {}
    static void dot(Single /*x*/, Single /*y*/) {}
};

// Whether every value of a parabola's passes stays so far inside a Single's
// range, its mapping too, that no pass can raise an error.
bool StaysFarInRange(const RecordedParabola &parabola)
{
    constexpr double Far = 1e30;
    const double reach = std::max(std::abs(ParabolaStart), std::abs(ParabolaEnd));
    const double largest = std::abs(double{parabola.a}) * reach * reach + std::abs(double{parabola.b}) * reach +
                           std::abs(double{parabola.c});
    return largest < Far; // false for a coefficient that is no number
}

// Maps the curve as drawing it would, and gives the error that would stop
// it. A parabola keeps the passes before its error: they become its record's.
// Mapping a parabola takes as long as drawing it: one that cannot fail is
// left as it is.
std::optional<platform::RuntimeError> MapAsDrawn(RecordedCurve &curve)
{
    std::int32_t passes = 0;
    try {
        if (auto *parabola = std::get_if<RecordedParabola>(&curve)) {
            if (StaysFarInRange(*parabola))
                return std::nullopt;
            const auto counted = qScopeGuard([&] { parabola->passes = passes; });
            DrawCurve(NoMarks{}, *parabola, DrawArea{}, passes);
        } else {
            DrawCurve(NoMarks{}, curve, DrawArea{});
        }
    } catch (const platform::RuntimeError &error) {
        return error;
    }
    return std::nullopt;
}

// Whether a curve whose drawing an error stopped drew nothing it keeps.
bool DrawsNothing(const RecordedCurve &curve)
{
    const auto *parabola = std::get_if<RecordedParabola>(&curve);
    return parabola == nullptr || parabola->passes == 0;
}

// Merges a grid into the clearing just before it.
constexpr int ClearingAndItsGrid = 1;

} // namespace

// One drawn curve, its record entry settled before the step is made: redo
// records it and draws it onto the graph as it stands, undo takes it back.
class GraphModel::CurveStep : public QUndoCommand
{
public:
    CurveStep(GraphModel &model, RecordedCurve curve, const QString &name)
        : QUndoCommand(name), m_model(model), m_curve(std::move(curve))
    {}

    void undo() override { m_model.takeBackLastCurve(); }
    void redo() override { m_model.addCurve(m_curve); }

private:
    GraphModel &m_model;
    RecordedCurve m_curve;
};

// One whole record shown in place of another: a clearing, a grid drawn over
// the curves, a curve replaced. A clearing takes in the grid drawn straight
// after it, the two being what the user did in one: a clearing whose grid
// leaves the graph as it was is then no step.
class GraphModel::RecordStep : public QUndoCommand
{
public:
    enum class Kind { Clearing, Grid, Replacing };

    RecordStep(GraphModel &model, DrawingRecord after, Kind kind, const QString &name)
        : QUndoCommand(name), m_model(model), m_before(model.record()), m_after(std::move(after)), m_kind(kind)
    {}

    void undo() override { m_model.show(m_before); }
    void redo() override { m_model.show(m_after); }

    [[nodiscard]] int id() const override { return m_kind == Kind::Replacing ? -1 : ClearingAndItsGrid; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *grid = dynamic_cast<const RecordStep *>(other);
        if (m_kind != Kind::Clearing || grid == nullptr || grid->m_kind != Kind::Grid)
            return false;
        m_after = grid->m_after;
        // Complete now: a later grid is a step of its own.
        m_kind = Kind::Grid;
        setObsolete(m_after == m_before);
        return true;
    }

private:
    GraphModel &m_model;
    DrawingRecord m_before;
    DrawingRecord m_after;
    Kind m_kind;
};

// What the Undo command calls the steps: one name for each kind of curve, in
// the order of RecordedCurve's kinds, then the clearing's and the
// replacing's. Made once per graph and shared by its steps, which a long
// session has thousands of.
GraphModel::StepNames GraphModel::NamesOfTheSteps()
{
    static_assert(std::variant_size_v<RecordedCurve> == 5);
    return {
        .curves =
            {
                //: The step the Undo command names after a point was drawn.
                tr("เขียนจุด"),
                //: The step the Undo command names after a segment was drawn.
                tr("เขียนส่วนของเส้นตรง"),
                //: The step the Undo command names after a straight line was drawn.
                tr("เขียนกราฟเส้นตรง"),
                //: The step the Undo command names after a parabola was drawn.
                tr("เขียนกราฟพาราโบลา"),
                //: The step the Undo command names after the points of a table of values were plotted.
                tr("เขียนจุดจากตาราง"),
            },
        //: The step the Undo command names after the clear button wiped the graph.
        .clearing = tr("ลบทั้งหมด"),
        //: The step the Undo command names after a drawn curve was replaced by the one explored.
        .replacing = tr("แทนเส้นกราฟ"),
    };
}

GraphModel::GraphModel(QSize logicalSize, Color freshColor, QUndoStack &history, QObject *parent)
    : QObject(parent), m_logicalSize(logicalSize), m_record(freshColor), m_surface(logicalSize, 1.0, freshColor),
      m_history(history), m_stepNames(NamesOfTheSteps())
{}

void GraphModel::clear(Color freshColor)
{
    DrawingRecord fresh(freshColor);
    if (m_record == fresh)
        return;
    m_history.push(new RecordStep(*this, std::move(fresh), RecordStep::Kind::Clearing, m_stepNames.clearing));
}

// The first grid, on the graph as loaded, is where the history starts; a grid
// that leaves the graph as it was is no step.
void GraphModel::drawGrid(const GridColors &colors)
{
    DrawingRecord gridded(m_record.freshColor());
    gridded.recordGrid(colors);
    if (gridded == m_record)
        return;
    if (m_record.empty() && m_history.count() == 0) {
        show(std::move(gridded));
        return;
    }
    m_history.push(new RecordStep(*this, std::move(gridded), RecordStep::Kind::Grid, m_stepNames.clearing));
}

void GraphModel::drawCurve(RecordedCurve curve)
{
    const std::optional<platform::RuntimeError> failure = MapAsDrawn(curve);
    if (failure && DrawsNothing(curve))
        throw *failure;
    const QString &name = m_stepNames.curves[static_cast<qsizetype>(curve.index())];
    m_history.push(new CurveStep(*this, std::move(curve), name));
    if (failure)
        throw *failure;
}

void GraphModel::addCurve(const RecordedCurve &curve)
{
    m_record.recordCurve(curve);
    std::visit([this](const auto &drawn) { m_surface.setForeColor(drawn.color); }, curve);
    DrawCurve(m_surface.pen(), curve, DrawArea{});
    emit curveAdded(m_record.curves().size() - 1);
    emit changed();
}

void GraphModel::takeBackLastCurve()
{
    const bool taken = !m_record.curves().empty();
    m_record.removeLastCurve();
    m_surface = drawnAfresh(m_surface.devicePixelRatio());
    if (taken)
        emit lastCurveRemoved();
    emit changed();
}

void GraphModel::replaceCurve(std::size_t index, RecordedCurve curve)
{
    const RecordedCurve &old = m_record.curves().at(index);
    const Color color = std::visit([](const auto &drawn) { return drawn.color; }, old);
    std::visit([color](auto &replacing) { replacing.color = color; }, curve);
    if (const std::optional<platform::RuntimeError> failure = MapAsDrawn(curve); failure && DrawsNothing(curve))
        throw *failure;
    DrawingRecord replaced = m_record;
    replaced.replaceCurve(index, curve);
    m_history.push(new RecordStep(*this, std::move(replaced), RecordStep::Kind::Replacing, m_stepNames.replacing));
}

void GraphModel::plotPoint(Single &x, Single &y)
{
    const RecordedPoint point{x, y, m_record.foreColor()};
    WorldToCanvas(x, y);
    drawCurve(point);
}

void GraphModel::plotSegment(Single &x1, Single &y1, Single &x2, Single &y2)
{
    const RecordedSegment segment{x1, y1, x2, y2, m_record.foreColor()};
    WorldToCanvas(x1, y1);
    WorldToCanvas(x2, y2);
    drawCurve(segment);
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

GraphSurface GraphModel::drawnAfresh(double devicePixelRatio) const
{
    GraphSurface fresh(m_logicalSize, devicePixelRatio, m_record.freshColor());
    DrawRecord(m_record, fresh, QSizeF(m_logicalSize));
    return fresh;
}

void GraphModel::show(DrawingRecord record)
{
    m_record = std::move(record);
    m_surface = drawnAfresh(m_surface.devicePixelRatio());
    emit recordReplaced();
    emit changed();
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
