/*
 * Ties a GraphModel's record, the undo history, the grid colors and an Exploration together.
 * Drawing routines that draw through announcingDrawn emit drawnOn only when the record's curve
 * count changed. An exploration remembers the record place of the curve it started from. The
 * model's lastCurveRemoved and recordReplaced signals drop that place once it no longer holds a
 * curve of the explored kind. lessonOfTheGraph packs the record, the colors and any active
 * exploration. drawLesson redraws a lesson as one undo step and then resumes its exploration.
 * GraphOverlays holds display-only state and emits changed for it.
 */
#include "graph_document.h"

#include "graph/engine/lesson.h"
#include "graph/engine/lesson_link.h"
#include "graph/engine/plotters.h"

#include <QScopeGuard>
#include <QUndoCommand>

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace graph {

namespace {

// One choice of colors: what they were, and what they became.
class ColorStep : public QUndoCommand
{
public:
    // Both color sets are held by value; undo and redo only assign through setColors, which pushes
    // no step.
    ColorStep(GraphDocument &document, GridColors before, GridColors after)
        //: The step the Undo command names after a colour change in the colour dialog.
        : QUndoCommand(GraphDocument::tr("เปลี่ยนสี")), m_document(document), m_before(before), m_after(after)
    {}

    void undo() override { m_document.setColors(m_before); }
    void redo() override { m_document.setColors(m_after); }

private:
    GraphDocument &m_document;
    GridColors m_before;
    GridColors m_after;
};

// The explored curve as the dialogs would draw it: each coefficient a Single.
LessonCurve ExploredEquation(const Exploration &exploration)
{
    // A line's slope sits in the polynomial's b and its intercept in c, so a is ignored for lines.
    const Polynomial curve = exploration.curve();
    if (exploration.kind() == ExploredKind::Line)
        return LessonLine{static_cast<Single>(curve.b), static_cast<Single>(curve.c)};
    return LessonParabola{static_cast<Single>(curve.a), static_cast<Single>(curve.b), static_cast<Single>(curve.c)};
}

// The kind a drawn curve is explored as; none for points, segments and dots.
std::optional<ExploredKind> ExploredKindOf(const RecordedCurve &curve)
{
    if (std::holds_alternative<RecordedLinear>(curve))
        return ExploredKind::Line;
    if (std::holds_alternative<RecordedParabola>(curve))
        return ExploredKind::Parabola;
    return std::nullopt;
}

// The record's entry for an equation, in the color the next curve takes.
RecordedCurve RecordedOf(const LessonCurve &curve, Color color)
{
    // A parabola's entry also carries ParabolaPasses; anything not a line or a parabola is
    // recorded as dots.
    if (const auto *line = std::get_if<LessonLine>(&curve))
        return RecordedLinear{line->m, line->c, color};
    if (const auto *parabola = std::get_if<LessonParabola>(&curve))
        return RecordedParabola{parabola->a, parabola->b, parabola->c, color, ParabolaPasses};
    return RecordedDots{std::get<LessonDots>(curve).points, color};
}

} // namespace

void GraphOverlays::setKeyPointsShown(bool shown)
{
    // Emits changed even when the value is unchanged.
    m_keyPointsShown = shown;
    emit changed();
}

void GraphOverlays::setTypedCurvesShown(bool shown)
{
    m_typedCurvesShown = shown;
    emit changed();
}

void GraphOverlays::setTypedCurve(const QObject *dialog, std::optional<Polynomial> curve)
{
    // A coefficient beyond a Single has no curve to sketch; drawing it is
    // what reports it.
    constexpr double SingleMax = std::numeric_limits<Single>::max();
    // A NaN coefficient also fails this test, since any comparison with NaN is false.
    const auto fits = [](double coefficient) { return std::abs(coefficient) <= SingleMax; };
    if (curve && !(fits(curve->a) && fits(curve->b) && fits(curve->c)))
        curve.reset();
    // Each dialog has at most one typed curve, keyed by its address; erasing nothing means there
    // was nothing drawn to take away.
    if (curve)
        m_typedCurves[dialog] = *curve;
    else if (m_typedCurves.erase(dialog) == 0)
        return;
    if (m_typedCurvesShown)
        emit changed();
}

void GraphOverlays::setTable(std::optional<TableShown> table)
{
    // exchange hands back the old table, so changed is emitted only when the table actually
    // differs.
    if (std::exchange(m_table, table) != table)
        emit changed();
}

GraphDocument::GraphDocument(QSize logicalSize, Color freshColor, QObject *parent)
    : QObject(parent), m_model(logicalSize, freshColor, m_history), m_freshColor(freshColor)
{
    connect(&m_model, &GraphModel::lastCurveRemoved, this, &GraphDocument::followDrawingWhileExploring);
    connect(&m_model, &GraphModel::recordReplaced, this, &GraphDocument::followDrawingWhileExploring);
}

void GraphDocument::setColors(const GridColors &colors)
{
    m_colors = colors;
}

void GraphDocument::changeColors(const GridColors &colors)
{
    // Choosing the colors already in use pushes no step, so Undo is not filled with steps that
    // change nothing.
    if (colors != m_colors)
        m_history.push(new ColorStep(*this, m_colors, colors));
}

void GraphDocument::drawGrid()
{
    m_model.drawGrid(m_colors);
    emit drawnOn();
}

// Once a curve is drawn, the window showing the graph is wanted; a routine
// stopped by an error before drawing anything wants none.
template <class Draw> void GraphDocument::announcingDrawn(Draw &&draw)
{
    const std::size_t curves = m_model.record().curves().size();
    // The guard runs even when draw throws, so a routine that drew some curves before failing
    // still shows the graph.
    const auto shown = qScopeGuard([this, curves] {
        if (m_model.record().curves().size() != curves)
            emit drawnOn();
    });
    draw();
}

void GraphDocument::plotPoint(Single &x, Single &y)
{
    announcingDrawn([&] { m_model.plotPoint(x, y); });
}

void GraphDocument::plotSegment(Single &x1, Single &y1, Single &x2, Single &y2)
{
    announcingDrawn([&] { m_model.plotSegment(x1, y1, x2, y2); });
}

void GraphDocument::plotLinear(const Single &m, const Single &c)
{
    drawCurve(LessonLine{m, c});
}

void GraphDocument::plotParabola(const Single &a, const Single &b, const Single &c)
{
    drawCurve(LessonParabola{a, b, c});
}

void GraphDocument::plotDots(std::vector<WorldPoint> points, Color color)
{
    announcingDrawn([&] { m_model.plotDots(std::move(points), color); });
}

void GraphDocument::drawCurve(const LessonCurve &curve, std::optional<std::size_t> inPlaceOf)
{
    // Replacing keeps the curve count, so it goes around announcingDrawn and emits no drawnOn.
    if (inPlaceOf)
        m_model.replaceCurve(*inPlaceOf, RecordedOf(curve, m_model.record().foreColor()));
    else
        announcingDrawn([&] { m_model.drawCurve(RecordedOf(curve, m_model.record().foreColor())); });
}

void GraphDocument::exploreCurve(std::optional<std::size_t> place)
{
    const std::vector<RecordedCurve> &curves = m_model.record().curves();
    const auto explorable = [&curves](std::size_t index) {
        return index < curves.size() && ExploredKindOf(curves[index]).has_value();
    };
    // The requested place is used only if it holds a line or a parabola; otherwise the last such
    // curve in the record is chosen.
    if (!place || !explorable(*place)) {
        place.reset();
        // index-- > 0 walks from the last curve down to place 0 and stops at the first explorable
        // one.
        for (std::size_t index = curves.size(); index-- > 0 && !place;)
            if (explorable(index))
                place = index;
    }
    if (place) {
        const RecordedCurve &curve = curves[*place];
        // PolynomialOf is dereferenced only after explorable has confirmed the kind.
        m_exploration.start(*ExploredKindOf(curve), *PolynomialOf(curve), place);
    } else {
        // With nothing to explore, it starts on y = x: slope 1 in b, intercept 0 in c, tied to no
        // drawn curve.
        m_exploration.start(ExploredKind::Line, Polynomial{0, 1, 0});
    }
    m_exploration.setActive(true);
}

void GraphDocument::resumeExploration(const ExplorationState &state)
{
    m_exploration.restore(state);
    m_exploration.setActive(true);
}

void GraphDocument::endExploration()
{
    m_exploration.setActive(false);
}

void GraphDocument::drawExploredCurve()
{
    const std::size_t before = m_model.record().curves().size();
    drawCurve(ExploredEquation(m_exploration));
    const std::size_t after = m_model.record().curves().size();
    // The explored curve becomes the newly drawn one: with 3 curves before and 4 after, it follows
    // place 3.
    if (after > before)
        m_exploration.setStartedFrom(after - 1);
}

void GraphDocument::replaceExploredCurve()
{
    if (const std::optional<std::size_t> drawn = m_exploration.startedFrom())
        drawCurve(ExploredEquation(m_exploration), drawn);
}

void GraphDocument::followDrawingWhileExploring()
{
    const std::optional<std::size_t> &drawn = m_exploration.startedFrom();
    if (!drawn)
        return;
    const std::vector<RecordedCurve> &curves = m_model.record().curves();
    // The place is dropped when the record has shrunk below it, or when another kind of curve now
    // sits there.
    if (*drawn >= curves.size() || ExploredKindOf(curves[*drawn]) != m_exploration.kind())
        m_exploration.setStartedFrom(std::nullopt);
}

void GraphDocument::clear()
{
    m_model.clear(m_freshColor);
}

void GraphDocument::openLesson(const QString &path)
{
    drawLesson(OpenLesson(path));
    // The file name is kept only once the lesson has been drawn.
    m_lessonFileName = path;
}

void GraphDocument::openLessonLink(const QString &fragment)
{
    const std::variant<Lesson, QString> lesson = LessonFromLinkFragment(fragment);
    if (const auto *fault = std::get_if<QString>(&lesson))
        //: Names a lesson opened from the page's address, in "Cannot open lesson %1: …".
        FailOpeningLesson(tr("จากลิงก์"), *fault);
    drawLesson(std::get<Lesson>(lesson));
}

QString GraphDocument::lessonLinkFragment() const
{
    return LessonLinkFragment(lessonOfTheGraph());
}

Lesson GraphDocument::lessonOfTheGraph() const
{
    // Only an active exploration is saved with the lesson.
    return LessonOf(m_model.record(), m_colors,
                    m_exploration.active() ? std::optional(m_exploration.state()) : std::nullopt);
}

void GraphDocument::drawLesson(const Lesson &lesson)
{
    std::vector<platform::RuntimeError> failures;
    // A copy, so that startedFrom can be re-aimed at where the curve lands in the redrawn record.
    std::optional<ExplorationState> exploring = lesson.exploration;
    // Past the last curve where no drawn curve is explored.
    const std::size_t exploredPlace =
        exploring ? exploring->startedFrom.value_or(lesson.curves.size()) : lesson.curves.size();
    if (exploring)
        exploring->startedFrom.reset();
    {
        //: The step the Undo command names after a lesson file was opened.
        m_history.beginMacro(tr("เปิดบทเรียน"));
        // The guard closes the macro even if a step throws, so Undo never stays open.
        const auto oneStep = qScopeGuard([this] { m_history.endMacro(); });
        // Colors come before clear and drawGrid, so the grid is drawn in the lesson's colors.
        changeColors(lesson.colors);
        clear();
        drawGrid();
        for (std::size_t place = 0; place < lesson.curves.size(); ++place) {
            const std::size_t drawnBefore = m_model.record().curves().size();
            try {
                drawCurve(lesson.curves[place]);
            } catch (const platform::RuntimeError &error) {
                failures.push_back(error);
            }
            // A curve left out moves the later ones down the record.
            if (place == exploredPlace && m_model.record().curves().size() > drawnBefore)
                exploring->startedFrom = drawnBefore;
        }
    }
    // Told once the lesson stands whole, never from inside its step.
    for (const platform::RuntimeError &failure : failures)
        emit failed(failure);
    if (exploring)
        resumeExploration(*exploring);
}

void GraphDocument::saveLesson(const QString &path)
{
    SaveLesson(lessonOfTheGraph(), path);
    m_lessonFileName = path;
}

} // namespace graph
