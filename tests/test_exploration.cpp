/*
 * Checks the interactive exploration of a line or parabola: coefficient ranges that snap values to
 * steps, draggable handles, key nudges, typed values, the timed sweep, and replacing a drawn curve
 * with the explored one. Most tests drive a bare Exploration: start it, then drag, nudge, setValue
 * or setHandlesApart, and read curve(), coefficients() or handles(). The sweep and replace tests
 * go through a GraphDocument, which explores a drawn curve by index, owns the sweep and keeps an
 * undo history. SweptOn and ReadTypedValue are checked as plain functions of their inputs.
 */
#include "graph/engine/exploration.h"
#include "graph/engine/exploration_sweep.h"
#include "graph/engine/graph_document.h"
#include "test_support.h"

#include <QUndoStack>

#include <cmath>

#include <variant>

Q_DECLARE_METATYPE(graph::ExploreRange)
Q_DECLARE_METATYPE(graph::ExploredKind)
Q_DECLARE_METATYPE(graph::ExploreHandle)
Q_DECLARE_METATYPE(std::optional<graph::ExploreHandle>)
Q_DECLARE_METATYPE(graph::Polynomial)
Q_DECLARE_METATYPE(graph::SweepState)
Q_DECLARE_METATYPE(graph::TypedVerdict)
Q_DECLARE_METATYPE(graph::SweepSpeed)
Q_DECLARE_METATYPE(std::vector<graph::LessonCurve>)

using graph::ExploredKind;
using graph::ExploreHandle;

namespace {

constexpr platform::Color Paper{0xFFFFFF};
const graph::GridColors Colors{.BackgroundColor = Paper,
                               .GridColor = platform::Color{0xC0C0C0},
                               .AxisColor = platform::Color{0},
                               .PlotColor = platform::Color{0xFF}};

// A document with the grid and the line y = 2x - 1 and the parabola
// y = x² - 4 drawn, as the dialogs draw them.
std::unique_ptr<graph::GraphDocument> TwoCurves()
{
    auto document = std::make_unique<graph::GraphDocument>(QSize(465, 465), Paper);
    document->setColors(Colors);
    document->drawGrid();
    document->plotLinear(2, -1);
    document->plotParabola(1, 0, -4);
    return document;
}

} // namespace

class TestExploration : public QObject
{
    Q_OBJECT

private slots:
    // A value lands on a whole number of steps, inside the range.
    void valuesSnapToTheStepsInTheRange_data()
    {
        QTest::addColumn<graph::ExploreRange>("range");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("snapped");
        const graph::ExploreRange fine{-10, 10, 0.1};
        // clang-format off
        QTest::newRow("on a step")            << fine                            << 1.3   << 1.3;
        // −2.46 is 0.04 from −2.5 and 0.06 from −2.4, so the nearer step wins.
        QTest::newRow("between steps")        << fine                            << -2.46 << -2.5;
        QTest::newRow("below the range")      << fine                            << -12.0 << -10.0;
        QTest::newRow("above the range")      << fine                            << 50.0  << 10.0;
        // 3.1 is 0.9 from 4 and 1.1 from 2.
        QTest::newRow("coarse steps")         << graph::ExploreRange{-10, 10, 2} << 3.1   << 4.0;
        // Steps count from zero, not from the range's start, so −9.5 is no step and the clamped
        // value lands on −9.
        QTest::newRow("ends off the steps")   << graph::ExploreRange{-9.5, 9.5, 1} << -12.0 << -9.0;
        // A value that is not a number falls to 0.
        QTest::newRow("not a number")         << fine                            << qQNaN() << 0.0;
        // clang-format on
    }
    void valuesSnapToTheStepsInTheRange()
    {
        QFETCH(graph::ExploreRange, range);
        QFETCH(double, value);
        QFETCH(double, snapped);
        graph::Exploration exploration;
        const auto text = [](double number) { return QString::number(number); };
        // The range is set as text, as a user types it, and the call must return nothing true for
        // texts it accepts.
        QVERIFY(!exploration.setRangeTexts(0, text(range.from), text(range.to), text(range.step)));
        exploration.setValue(0, value);
        // setValue snaps before storing, so the value read back is already on a step.
        QCOMPARE(exploration.coefficients()[0].value, snapped);
    }

    // Which handle a press at a world point takes: the nearest in reach.
    void aPressTakesTheHandleInReach_data()
    {
        QTest::addColumn<ExploredKind>("kind");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<std::optional<ExploreHandle>>("taken");
        const std::optional<ExploreHandle> none;
        // clang-format off
        QTest::newRow("line, on the intercept")   << ExploredKind::Line     << QPointF(0.2, -1)  << std::optional(ExploreHandle::Intercept);
        // The slope handle stands on the line at x = 5, at (5, 9); the press is 0.3 above it.
        QTest::newRow("line, on the slope's")     << ExploredKind::Line     << QPointF(5, 9.3)   << std::optional(ExploreHandle::Slope);
        // On the line, but out of reach of both handles, so nothing is taken.
        QTest::newRow("line, between them")       << ExploredKind::Line     << QPointF(2.5, 4)   << none;
        // The vertex handle is at (0, −4) and the width handle one unit right on the curve, at (1,
        // −3).
        QTest::newRow("parabola, on the vertex")  << ExploredKind::Parabola << QPointF(0, -4.4)  << std::optional(ExploreHandle::Vertex);
        QTest::newRow("parabola, on the width's") << ExploredKind::Parabola << QPointF(1, -3)    << std::optional(ExploreHandle::Width);
        // (3, 5) lies on the parabola but far from both handles.
        QTest::newRow("parabola, off both")       << ExploredKind::Parabola << QPointF(3, 5)     << none;
        // clang-format on
    }
    void aPressTakesTheHandleInReach()
    {
        QFETCH(ExploredKind, kind);
        QFETCH(QPointF, at);
        QFETCH(std::optional<ExploreHandle>, taken);
        graph::Exploration exploration;
        // y = 2x - 1, or y = x² - 4.
        exploration.start(kind, kind == ExploredKind::Line ? graph::Polynomial{0, 2, -1} : graph::Polynomial{1, 0, -4});
        // The reach is in world units.
        QCOMPARE(exploration.handleNear(at, 0.5), taken);
    }

    // A handle dragged to a point moves the coefficients it stands for, on
    // their steps and inside their ranges.
    void draggingAHandleMovesItsCoefficients_data()
    {
        QTest::addColumn<ExploredKind>("kind");
        QTest::addColumn<graph::Polynomial>("curve");
        QTest::addColumn<ExploreHandle>("handle");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<graph::Polynomial>("dragged");
        const graph::Polynomial line{0, 2, -1};
        const graph::Polynomial parabola{1, 0, -4};
        // clang-format off
        QTest::newRow("intercept up")             << ExploredKind::Line     << line     << ExploreHandle::Intercept << QPointF(0, 3)     << graph::Polynomial{0, 2, 3};
        // c is clamped to its range's end, 35.
        QTest::newRow("intercept past the range") << ExploredKind::Line     << line     << ExploreHandle::Intercept << QPointF(0, 50)    << graph::Polynomial{0, 2, 35};
        // The slope handle at x = 5 taken to y = 4 gives m = (4 − (−1))/5 = 1.
        QTest::newRow("slope flatter")            << ExploredKind::Line     << line     << ExploreHandle::Slope     << QPointF(5, 4)     << graph::Polynomial{0, 1, -1};
        // (0.23 + 1)/5 = 0.246 snaps to the step 0.2.
        QTest::newRow("slope onto its steps")     << ExploredKind::Line     << line     << ExploreHandle::Slope     << QPointF(5, 0.23)  << graph::Polynomial{0, 0.2, -1};
        // The vertex taken to (2, 1) keeps a = 1: (x − 2)² + 1 = x² − 4x + 5.
        QTest::newRow("vertex moved")             << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << QPointF(2, 1)     << graph::Polynomial{1, -4, 5};
        // b = −2·0.33 = −0.66 snaps to −0.7, and 0.7²/4 = 0.1225 snaps to c = 0.1, which leaves
        // the vertex near y = 0.
        QTest::newRow("vertex onto the steps")    << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << QPointF(0.33, 0)  << graph::Polynomial{1, -0.7, 0.1};
        // One unit right of the vertex (0, −4), a rise of 2 gives a = 2.
        QTest::newRow("width opened")             << ExploredKind::Parabola << parabola << ExploreHandle::Width     << QPointF(1, -2)    << graph::Polynomial{2, 0, -4};
        // The vertex is (1, 3); one unit right and one unit below it gives a = −1 about the same
        // vertex: −(x − 1)² + 3.
        QTest::newRow("width turned over")        << ExploredKind::Parabola << graph::Polynomial{2, -4, 5} << ExploreHandle::Width << QPointF(2, 2) << graph::Polynomial{-1, 2, 2};
        // No rise over the vertex flattens the parabola to y = −4.
        QTest::newRow("width flat at the vertex") << ExploredKind::Parabola << parabola << ExploreHandle::Width     << QPointF(1, -4)    << graph::Polynomial{0, 0, -4};
        // With a = 0 there is no vertex, and dragging it sets only c, to the pointer's y.
        QTest::newRow("no vertex: c moves")       << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Vertex << QPointF(3, 5) << graph::Polynomial{0, 1, 5};
        // With a = 0 the width handle works from x = 1, where the line stands at 3, so a rise of 2
        // gives a = 2.
        QTest::newRow("no vertex: a from x = 1")  << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Width << QPointF(1, 5) << graph::Polynomial{2, 1, 2};
        // clang-format on
    }
    void draggingAHandleMovesItsCoefficients()
    {
        QFETCH(ExploredKind, kind);
        QFETCH(graph::Polynomial, curve);
        QFETCH(ExploreHandle, handle);
        QFETCH(QPointF, to);
        QFETCH(graph::Polynomial, dragged);
        graph::Exploration exploration;
        exploration.start(kind, curve);
        exploration.drag(handle, to);
        const graph::Polynomial moved = exploration.curve();
        QCOMPARE(moved.a, dragged.a);
        QCOMPARE(moved.b, dragged.b);
        QCOMPARE(moved.c, dragged.c);
    }

    // The keys move a handle by whole steps of its coefficients: each press
    // is (right, up); the expected curves are worked out by hand from the
    // handles' meaning, not from the code's formulas.
    void nudgesMoveByWholeSteps_data()
    {
        QTest::addColumn<ExploredKind>("kind");
        QTest::addColumn<graph::Polynomial>("curve");
        QTest::addColumn<ExploreHandle>("handle");
        QTest::addColumn<QList<QPoint>>("presses");
        QTest::addColumn<graph::Polynomial>("nudged");
        const graph::Polynomial line{0, 2, -1};
        const graph::Polynomial parabola{1, 0, -4};
        // y = (x - 2)² + 1
        const graph::Polynomial shifted{1, -4, 5};
        const QPoint up(0, 1);
        const QPoint down(0, -1);
        const QPoint left(-1, 0);
        const QPoint right(1, 0);
        using Presses = QList<QPoint>;
        // clang-format off
        QTest::newRow("intercept up")                 << ExploredKind::Line     << line     << ExploreHandle::Intercept << Presses{up}              << graph::Polynomial{0, 2, -0.9};
        QTest::newRow("intercept down twice")         << ExploredKind::Line     << line     << ExploreHandle::Intercept << Presses{down, down}      << graph::Polynomial{0, 2, -1.2};
        // The intercept moves only up and down, so sideways presses change nothing.
        QTest::newRow("intercept sideways: nothing")  << ExploredKind::Line     << line     << ExploreHandle::Intercept << Presses{right, left, right} << line;
        // From 34.9 the first press reaches 35, and the other two are held at the end.
        QTest::newRow("intercept held at c's end")    << ExploredKind::Line     << graph::Polynomial{0, 2, 34.9} << ExploreHandle::Intercept << Presses(3, up) << graph::Polynomial{0, 2, 35};
        // Up on the slope handle raises m by one step.
        QTest::newRow("line's point up: steeper")     << ExploredKind::Line     << line     << ExploreHandle::Slope     << Presses{up}              << graph::Polynomial{0, 2.1, -1};
        // m stops at its lower end, −10.
        QTest::newRow("line's point held at m's end") << ExploredKind::Line     << graph::Polynomial{0, -9.9, 0} << ExploreHandle::Slope << Presses(3, down) << graph::Polynomial{0, -10, 0};
        QTest::newRow("line's point sideways")        << ExploredKind::Line     << line     << ExploreHandle::Slope     << Presses{left}            << line;
        // Presses on a handle the kind lacks change nothing.
        QTest::newRow("a line has no vertex")         << ExploredKind::Line     << line     << ExploreHandle::Vertex    << Presses{up, right}       << line;
        QTest::newRow("vertex up")                    << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{up}              << graph::Polynomial{1, 0, -3.9};
        // The shifted vertex (2, 1) goes a step down: c from 5 to 4.9.
        QTest::newRow("vertex down")                  << ExploredKind::Parabola << shifted  << ExploreHandle::Vertex    << Presses{down}            << graph::Polynomial{1, -4, 4.9};
        // b one step down moves the vertex right by 0.1/2a = 0.05; keeping its height would need c
        // = −3.9975, which snaps back to −4.
        QTest::newRow("vertex right: b a step down")  << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{right}           << graph::Polynomial{1, -0.1, -4};
        QTest::newRow("vertex left twice")            << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{left, left}      << graph::Polynomial{1, 0.2, -4};
        // b to −4.1 puts the vertex at x = 2.05; holding its height at 1 needs c = 2.05² + 1 =
        // 5.2025, snapped to 5.2.
        QTest::newRow("vertex right, height kept")    << ExploredKind::Parabola << shifted  << ExploreHandle::Vertex    << Presses{right}           << graph::Polynomial{1, -4.1, 5.2};
        // For a = 2, b still moves by one step, and the c needed, 0.1²/8 = 0.00125, snaps to 0.
        QTest::newRow("vertex right, narrow")         << ExploredKind::Parabola << graph::Polynomial{2, 0, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{2, -0.1, 0};
        // With a < 0 a right press raises b instead, so the vertex still moves right.
        QTest::newRow("vertex right, opening down")   << ExploredKind::Parabola << graph::Polynomial{-2, 0, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{-2, 0.1, 0};
        // Twenty steps of b take the vertex to x = 1 at its height: (x - 1)² - 4.
        QTest::newRow("vertex far right")             << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses(20, right)       << graph::Polynomial{1, -2, -3};
        // c rounded back at each press would leave the vertex 0.5 low: 2(x - 0.5)² - 4.
        QTest::newRow("narrow vertex far, no drift")  << ExploredKind::Parabola << graph::Polynomial{2, 0, -4} << ExploreHandle::Vertex << Presses(20, right) << graph::Polynomial{2, -2, -3.5};
        // b is at its end, −10, and cannot step, so the whole curve stays as it was.
        QTest::newRow("vertex at b's end")            << ExploredKind::Parabola << graph::Polynomial{1, -10, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{1, -10, 0};
        QTest::newRow("no vertex: sideways nothing")  << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{0, 1, 2};
        // a rises a step about the fixed vertex (2, 1): 1.1(x − 2)² + 1 = 1.1x² − 4.4x + 5.4.
        QTest::newRow("width up, about the vertex")   << ExploredKind::Parabola << shifted  << ExploreHandle::Width     << Presses{up}              << graph::Polynomial{1.1, -4.4, 5.4};
        // Two steps down take a from 1 to 0.8; with the vertex at (0, −4), b and c stay.
        QTest::newRow("width down")                   << ExploredKind::Parabola << parabola << ExploreHandle::Width     << Presses{down, down}      << graph::Polynomial{0.8, 0, -4};
        QTest::newRow("width sideways: nothing")      << ExploredKind::Parabola << shifted  << ExploreHandle::Width     << Presses{left, right}     << shifted;
        // Through a = 0 and back, the vertex where it was.
        QTest::newRow("width through flat and back")  << ExploredKind::Parabola << graph::Polynomial{0.1, -0.4, 1.4} << ExploreHandle::Width << Presses{down, down, up, up} << graph::Polynomial{0.1, -0.4, 1.4};
        // With no vertex, a gains a step and b and c stay.
        QTest::newRow("no vertex: width bends the line") << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Width << Presses{up} << graph::Polynomial{0.1, 1, 2};
        QTest::newRow("a parabola has no intercept handle") << ExploredKind::Parabola << parabola << ExploreHandle::Intercept << Presses{up} << parabola;
        // clang-format on
    }
    void nudgesMoveByWholeSteps()
    {
        QFETCH(ExploredKind, kind);
        QFETCH(graph::Polynomial, curve);
        QFETCH(ExploreHandle, handle);
        QFETCH(QList<QPoint>, presses);
        QFETCH(graph::Polynomial, nudged);
        graph::Exploration exploration;
        exploration.start(kind, curve);
        // Each press passes its sideways and upward counts of steps.
        for (const QPoint press : presses)
            exploration.nudge(handle, press.x(), press.y());
        const graph::Polynomial moved = exploration.curve();
        QCOMPARE(moved.a, nudged.a);
        QCOMPARE(moved.b, nudged.b);
        QCOMPARE(moved.c, nudged.c);
    }

    // A sweep crosses the range in SweepMilliseconds and turns back at each
    // end, however long a tick took.
    void aSweepTurnsBackAtTheEnds_data()
    {
        QTest::addColumn<graph::SweepState>("from");
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<graph::SweepState>("to");
        // clang-format off
        QTest::newRow("up a quarter")          << graph::SweepState{-10, 1} << 1000.0 << graph::SweepState{-5, 1};
        QTest::newRow("down a quarter")        << graph::SweepState{0, -1}  << 1000.0 << graph::SweepState{-5, -1};
        QTest::newRow("a whole sweep")         << graph::SweepState{-10, 1} << 4000.0 << graph::SweepState{10, 1};
        // 4 units from 8 reach 10 after 2 and come back 2, now heading down.
        QTest::newRow("turned at the top")     << graph::SweepState{8, 1}   << 800.0  << graph::SweepState{8, -1};
        // 2 units down from −9: one to −10 and one back, now heading up.
        QTest::newRow("turned at the bottom")  << graph::SweepState{-9, -1} << 400.0  << graph::SweepState{-9, 1};
        // 45 units from 0: 10 up to the top, 20 down to the bottom, then 15 up to 5.
        QTest::newRow("a long pause, twice")   << graph::SweepState{0, 1}   << 9000.0 << graph::SweepState{5, 1};
        // clang-format on
    }
    void aSweepTurnsBackAtTheEnds()
    {
        QFETCH(graph::SweepState, from);
        QFETCH(double, milliseconds);
        QFETCH(graph::SweepState, to);
        // SweptOn returns the next value and direction for the range, the state and the elapsed
        // time.
        const graph::SweepState swept = graph::SweptOn(graph::ExploreRange{}, from, milliseconds);
        QCOMPARE(swept.value, to.value);
        QCOMPARE(swept.direction, to.direction);
    }

    // A parabola's second handle stands one unit right of the vertex, or
    // further where one unit would leave the two closer than a finger's
    // width (here 6.62 units, 44 pixels): never nearer than that.
    void theHandlesStandAFingerApart_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("offset");
        // Worked out from d²(1 + a²d²) = 6.6237²; a = 10 is far enough at one unit.
        // clang-format off
        QTest::newRow("a = 0.1") << 0.1  << 5.7437;
        QTest::newRow("a = 1")   << 1.0  << 2.4784;
        // At d = 1 the distance is √(1 + 100) ≈ 10.05, already beyond 6.62.
        QTest::newRow("a = 10")  << 10.0 << 1.0;
        QTest::newRow("a = -3")  << -3.0 << 1.4673;
        // A flat curve puts the second handle the whole distance to the right.
        QTest::newRow("a = 0")   << 0.0  << 6.6237;
        // clang-format on
    }
    void theHandlesStandAFingerApart()
    {
        QFETCH(double, a);
        QFETCH(double, offset);
        // 44 pixels at 465 pixels to 70 units: 44·70/465 ≈ 6.6237 units.
        constexpr double Apart = 44.0 * 70 / 465;
        graph::Exploration exploration;
        exploration.start(ExploredKind::Parabola, graph::Polynomial{a, 0, -4});
        exploration.setHandlesApart(Apart);
        const std::vector<graph::HandleAt> handles = exploration.handles();
        // handles()[1] is the width handle, so this is its offset from the vertex handle.
        const QPointF between = handles[1].at - handles[0].at;
        QVERIFY2(std::abs(between.x() - offset) < 1e-4, qPrintable(QString::number(between.x())));
        // The straight-line distance must reach Apart, with a tiny allowance for rounding.
        QVERIFY(std::hypot(between.x(), between.y()) >= Apart - 1e-9);
        // The handle a press takes at its own place is the second one.
        QCOMPARE(exploration.handleNear(handles[1].at, 0.5), std::optional(ExploreHandle::Width));
    }

    // While a handle is held the second one keeps its place beside the
    // vertex, so that a drag moves a as the pointer's height says.
    void aHeldHandleFollowsThePointer()
    {
        constexpr double Apart = 44.0 * 70 / 465;
        graph::Exploration exploration;
        exploration.start(ExploredKind::Parabola, graph::Polynomial{1, 0, -4});
        exploration.setHandlesApart(Apart);
        // For a = 1 the handle stands about 2.48 right of the vertex, at (d, −4 + d²).
        const QPointF beside = exploration.handles()[1].at;
        exploration.holdHandles(true);
        // Doubling the rise over the vertex doubles a.
        exploration.drag(ExploreHandle::Width, QPointF(beside.x(), -4 + 2 * (beside.y() + 4)));
        QCOMPARE(exploration.coefficients()[0].value, 2.0);
        QCOMPARE(exploration.handles()[1].at.x(), beside.x());
        exploration.holdHandles(false);
        // Released, the handle is placed afresh for a = 2, whose steeper curve needs a shorter
        // offset.
        QVERIFY(exploration.handles()[1].at.x() < beside.x());
    }

    // While typed, a value is taken only once typing on cannot make it
    // another; what no typing on can mend is refused at once.
    void aTypedValueWaitsUntilItIsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<graph::ExploreRange>("range");
        QTest::addColumn<graph::TypedVerdict>("verdict");
        QTest::addColumn<QString>("fault");
        const graph::ExploreRange a{-10, 10, 0.1};
        const graph::ExploreRange c{-35, 35, 0.1};
        const graph::ExploreRange whole{0, 7, 1};
        using enum graph::TypedVerdict;
        const QString outside = QStringLiteral("ต้องอยู่ระหว่าง -10 ถึง 10");
        // clang-format off
        QTest::newRow("2 on its way to 20")     << "2"    << a     << Wait   << "";
        // 20 is out of range, and longer texts are larger still, so it is refused at once.
        QTest::newRow("20, beyond mending")     << "20"   << a     << Refuse << outside;
        // Typing on past 10 only leaves the range or keeps the value 10, so it applies at once.
        QTest::newRow("10, the top")            << "10"   << a     << Apply  << "";
        QTest::newRow("-10, the bottom")        << "-10"  << a     << Apply  << "";
        // A lone sign or an empty box waits rather than being refused.
        QTest::newRow("a lone minus sign")      << "-"    << a     << Wait   << "";
        QTest::newRow("an empty box")           << ""     << a     << Wait   << "";
        QTest::newRow("2.5 on its way to 2.55") << "2.5"  << a     << Wait   << "";
        // The true minus sign is read as a minus, and −4 waits since −4.5 could still follow.
        QTest::newRow("a true minus sign")      << "−4"   << c     << Wait   << "";
        // The refusal's message names the range's own ends.
        QTest::newRow("-40 below c's range")    << "-40"  << c     << Refuse << "ต้องอยู่ระหว่าง -35 ถึง 35";
        QTest::newRow("7, the top of 0 to 7")   << "7"    << whole << Apply  << "";
        // Text that is no number is refused with its own message.
        QTest::newRow("words")                  << "two"  << a     << Refuse << "ใส่ตัวเลข";
        // clang-format on
    }
    void aTypedValueWaitsUntilItIsWhole()
    {
        QFETCH(QString, text);
        QFETCH(graph::ExploreRange, range);
        QFETCH(graph::TypedVerdict, verdict);
        QFETCH(QString, fault);
        // read holds a BoxFault on a refusal, or the double to apply.
        const graph::TypedValue typed = graph::ReadTypedValue(text, range);
        QCOMPARE(typed.verdict, verdict);
        // get_if gives null when read holds no BoxFault, and the fault text then compares as
        // empty.
        const auto *refused = std::get_if<graph::BoxFault>(&typed.read);
        if (verdict == graph::TypedVerdict::Refuse)
            QCOMPARE(refused ? refused->message : QString(), fault);
        if (verdict == graph::TypedVerdict::Apply)
            QCOMPARE(std::get<double>(typed.read), text.toDouble());
    }

    // Play moves the value at the pace chosen: a whole range in 8, 4 or 2
    // seconds; c runs over the grid's 70 units.
    void aSweepKeepsThePaceChosen_data()
    {
        QTest::addColumn<graph::SweepSpeed>("speed");
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<double>("reached");
        // From c = -4 going up: 70 units in 8000, 4000 or 2000 ms; 49 units
        // reach 35 after 39 and come back 10.
        // clang-format off
        QTest::newRow("slow, 800 ms: 7 units")     << graph::SweepSpeed::Slow   << 800.0  << 3.0;
        QTest::newRow("normal, 800 ms: 14 units")  << graph::SweepSpeed::Normal << 800.0  << 10.0;
        QTest::newRow("fast, 800 ms: 28 units")    << graph::SweepSpeed::Fast   << 800.0  << 24.0;
        QTest::newRow("fast, 1400 ms: turned back") << graph::SweepSpeed::Fast  << 1400.0 << 25.0;
        // clang-format on
    }
    void aSweepKeepsThePaceChosen()
    {
        QFETCH(graph::SweepSpeed, speed);
        QFETCH(double, milliseconds);
        QFETCH(double, reached);
        const auto document = TwoCurves();
        // Explores curve 1, the parabola y = x² − 4, whose coefficient 2 is c = −4.
        document->exploreCurve(1);
        graph::ExplorationSweep &sweep = document->sweep();
        sweep.setSpeed(speed);
        // toggle starts sweeping coefficient 2, c.
        sweep.toggle(2);
        // Two half ticks must land where one whole tick would.
        sweep.advance(milliseconds / 2);
        sweep.advance(milliseconds / 2);
        QCOMPARE(document->exploration().coefficients()[2].value, reached);
        // c is still sweeping, even after turning back at the end.
        QCOMPARE(sweep.sweeping(), std::optional<std::size_t>(2));
    }

    // The sweep stops when anything but itself moves the curve, and with the
    // exploration.
    void aSweepStopsWhenAnythingElseMoves()
    {
        const auto document = TwoCurves();
        document->exploreCurve(1);
        graph::ExplorationSweep &sweep = document->sweep();
        // Starts sweeping a.
        sweep.toggle(0);
        // Setting c from outside the sweep stops it.
        document->exploration().setValue(2, 3);
        QVERIFY(!sweep.sweeping());
        // Restarted, then stopped again by ending the exploration.
        sweep.toggle(0);
        document->endExploration();
        QVERIFY(!sweep.sweeping());
    }

    // Replacing puts the explored curve in place of the drawn one, drawn
    // whole as the dialogs would draw it, and one undo brings the old back.
    void replacingDrawsTheExploredCurveWhole_data()
    {
        QTest::addColumn<int>("explored");
        QTest::addColumn<bool>("drawnFirst");
        QTest::addColumn<double>("c");
        QTest::addColumn<std::vector<graph::LessonCurve>>("curves");
        using graph::LessonLine;
        using graph::LessonParabola;
        // clang-format off
        QTest::newRow("the line")              << 0 << false << 3.0
            << std::vector<graph::LessonCurve>{LessonLine{2, 3}, LessonParabola{1, 0, -4}};
        QTest::newRow("the parabola")          << 1 << false << 3.0
            << std::vector<graph::LessonCurve>{LessonLine{2, -1}, LessonParabola{1, 0, 3}};
        // drawExploredCurve adds the explored parabola as a third curve; the replacement then
        // changes that new curve and leaves y = x² − 4.
        QTest::newRow("a parabola just drawn") << 1 << true  << -7.5
            << std::vector<graph::LessonCurve>{LessonLine{2, -1}, LessonParabola{1, 0, -4}, LessonParabola{1, 0, -7.5}};
        // clang-format on
    }
    void replacingDrawsTheExploredCurveWhole()
    {
        QFETCH(int, explored);
        QFETCH(bool, drawnFirst);
        QFETCH(double, c);
        QFETCH(std::vector<graph::LessonCurve>, curves);
        const auto document = TwoCurves();
        document->exploreCurve(static_cast<std::size_t>(explored));
        if (drawnFirst)
            document->drawExploredCurve();
        // Taken after any drawExploredCurve, so the undo below must reverse the replacement alone.
        const graph::DrawingRecord before = document->model().record();
        const QImage beforeImage = document->model().surface().image();
        graph::Exploration &exploration = document->exploration();
        // The last coefficient is the constant for both kinds, as the rows' c values show.
        exploration.setValue(exploration.coefficients().size() - 1, c);
        document->replaceExploredCurve();

        // The same curves drawn afresh, each by its own routine.
        graph::GraphDocument fresh(QSize(465, 465), Paper);
        fresh.setColors(Colors);
        fresh.drawGrid();
        for (const graph::LessonCurve &curve : curves) {
            if (const auto *line = std::get_if<graph::LessonLine>(&curve))
                fresh.plotLinear(line->m, line->c);
            else if (const auto *parabola = std::get_if<graph::LessonParabola>(&curve))
                fresh.plotParabola(parabola->a, parabola->b, parabola->c);
        }
        // The same curve list and a pixel-for-pixel equal image: the replacement draws just as
        // plotLinear and plotParabola do.
        QCOMPARE(document->model().record().curves(), fresh.model().record().curves());
        QCOMPARE(document->model().surface().image(), fresh.model().surface().image());
        // One undo restores both the record and the image.
        document->history().undo();
        QCOMPARE(document->model().record(), before);
        QCOMPARE(document->model().surface().image(), beforeImage);
    }
};

CURVISTA_GUI_TEST_MAIN(TestExploration)
#include "test_exploration.moc"
