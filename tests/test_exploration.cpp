#include "graph/engine/exploration.h"
#include "test_support.h"

Q_DECLARE_METATYPE(graph::ExploreRange)
Q_DECLARE_METATYPE(graph::ExploredKind)
Q_DECLARE_METATYPE(graph::ExploreHandle)
Q_DECLARE_METATYPE(std::optional<graph::ExploreHandle>)
Q_DECLARE_METATYPE(graph::Polynomial)
Q_DECLARE_METATYPE(graph::SweepState)

using graph::ExploredKind;
using graph::ExploreHandle;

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
        QTest::newRow("between steps")        << fine                            << -2.46 << -2.5;
        QTest::newRow("below the range")      << fine                            << -12.0 << -10.0;
        QTest::newRow("above the range")      << fine                            << 50.0  << 10.0;
        QTest::newRow("coarse steps")         << graph::ExploreRange{-10, 10, 2} << 3.1   << 4.0;
        QTest::newRow("ends off the steps")   << graph::ExploreRange{-9.5, 9.5, 1} << -12.0 << -9.0;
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
        QVERIFY(!exploration.setRangeTexts(0, text(range.from), text(range.to), text(range.step)));
        exploration.setValue(0, value);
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
        QTest::newRow("line, on the slope's")     << ExploredKind::Line     << QPointF(5, 9.3)   << std::optional(ExploreHandle::Slope);
        QTest::newRow("line, between them")       << ExploredKind::Line     << QPointF(2.5, 4)   << none;
        QTest::newRow("parabola, on the vertex")  << ExploredKind::Parabola << QPointF(0, -4.4)  << std::optional(ExploreHandle::Vertex);
        QTest::newRow("parabola, on the width's") << ExploredKind::Parabola << QPointF(1, -3)    << std::optional(ExploreHandle::Width);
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
        QTest::newRow("intercept past the range") << ExploredKind::Line     << line     << ExploreHandle::Intercept << QPointF(0, 50)    << graph::Polynomial{0, 2, 35};
        QTest::newRow("slope flatter")            << ExploredKind::Line     << line     << ExploreHandle::Slope     << QPointF(5, 4)     << graph::Polynomial{0, 1, -1};
        QTest::newRow("slope onto its steps")     << ExploredKind::Line     << line     << ExploreHandle::Slope     << QPointF(5, 0.23)  << graph::Polynomial{0, 0.2, -1};
        QTest::newRow("vertex moved")             << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << QPointF(2, 1)     << graph::Polynomial{1, -4, 5};
        QTest::newRow("vertex onto the steps")    << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << QPointF(0.33, 0)  << graph::Polynomial{1, -0.7, 0.1};
        QTest::newRow("width opened")             << ExploredKind::Parabola << parabola << ExploreHandle::Width     << QPointF(1, -2)    << graph::Polynomial{2, 0, -4};
        QTest::newRow("width turned over")        << ExploredKind::Parabola << graph::Polynomial{2, -4, 5} << ExploreHandle::Width << QPointF(2, 2) << graph::Polynomial{-1, 2, 2};
        QTest::newRow("width flat at the vertex") << ExploredKind::Parabola << parabola << ExploreHandle::Width     << QPointF(1, -4)    << graph::Polynomial{0, 0, -4};
        QTest::newRow("no vertex: c moves")       << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Vertex << QPointF(3, 5) << graph::Polynomial{0, 1, 5};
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
        QTest::newRow("intercept sideways: nothing")  << ExploredKind::Line     << line     << ExploreHandle::Intercept << Presses{right, left, right} << line;
        QTest::newRow("intercept held at c's end")    << ExploredKind::Line     << graph::Polynomial{0, 2, 34.9} << ExploreHandle::Intercept << Presses(3, up) << graph::Polynomial{0, 2, 35};
        QTest::newRow("line's point up: steeper")     << ExploredKind::Line     << line     << ExploreHandle::Slope     << Presses{up}              << graph::Polynomial{0, 2.1, -1};
        QTest::newRow("line's point held at m's end") << ExploredKind::Line     << graph::Polynomial{0, -9.9, 0} << ExploreHandle::Slope << Presses(3, down) << graph::Polynomial{0, -10, 0};
        QTest::newRow("line's point sideways")        << ExploredKind::Line     << line     << ExploreHandle::Slope     << Presses{left}            << line;
        QTest::newRow("a line has no vertex")         << ExploredKind::Line     << line     << ExploreHandle::Vertex    << Presses{up, right}       << line;
        QTest::newRow("vertex up")                    << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{up}              << graph::Polynomial{1, 0, -3.9};
        QTest::newRow("vertex down")                  << ExploredKind::Parabola << shifted  << ExploreHandle::Vertex    << Presses{down}            << graph::Polynomial{1, -4, 4.9};
        QTest::newRow("vertex right: b a step down")  << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{right}           << graph::Polynomial{1, -0.1, -4};
        QTest::newRow("vertex left twice")            << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses{left, left}      << graph::Polynomial{1, 0.2, -4};
        QTest::newRow("vertex right, height kept")    << ExploredKind::Parabola << shifted  << ExploreHandle::Vertex    << Presses{right}           << graph::Polynomial{1, -4.1, 5.2};
        QTest::newRow("vertex right, narrow")         << ExploredKind::Parabola << graph::Polynomial{2, 0, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{2, -0.1, 0};
        QTest::newRow("vertex right, opening down")   << ExploredKind::Parabola << graph::Polynomial{-2, 0, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{-2, 0.1, 0};
        // Twenty steps of b take the vertex to x = 1 at its height: (x - 1)² - 4.
        QTest::newRow("vertex far right")             << ExploredKind::Parabola << parabola << ExploreHandle::Vertex    << Presses(20, right)       << graph::Polynomial{1, -2, -3};
        // c rounded back at each press would leave the vertex 0.5 low: 2(x - 0.5)² - 4.
        QTest::newRow("narrow vertex far, no drift")  << ExploredKind::Parabola << graph::Polynomial{2, 0, -4} << ExploreHandle::Vertex << Presses(20, right) << graph::Polynomial{2, -2, -3.5};
        QTest::newRow("vertex at b's end")            << ExploredKind::Parabola << graph::Polynomial{1, -10, 0} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{1, -10, 0};
        QTest::newRow("no vertex: sideways nothing")  << ExploredKind::Parabola << graph::Polynomial{0, 1, 2} << ExploreHandle::Vertex << Presses{right} << graph::Polynomial{0, 1, 2};
        QTest::newRow("width up, about the vertex")   << ExploredKind::Parabola << shifted  << ExploreHandle::Width     << Presses{up}              << graph::Polynomial{1.1, -4.4, 5.4};
        QTest::newRow("width down")                   << ExploredKind::Parabola << parabola << ExploreHandle::Width     << Presses{down, down}      << graph::Polynomial{0.8, 0, -4};
        QTest::newRow("width sideways: nothing")      << ExploredKind::Parabola << shifted  << ExploreHandle::Width     << Presses{left, right}     << shifted;
        // Through a = 0 and back, the vertex where it was.
        QTest::newRow("width through flat and back")  << ExploredKind::Parabola << graph::Polynomial{0.1, -0.4, 1.4} << ExploreHandle::Width << Presses{down, down, up, up} << graph::Polynomial{0.1, -0.4, 1.4};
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
        QTest::newRow("turned at the top")     << graph::SweepState{8, 1}   << 800.0  << graph::SweepState{8, -1};
        QTest::newRow("turned at the bottom")  << graph::SweepState{-9, -1} << 400.0  << graph::SweepState{-9, 1};
        QTest::newRow("a long pause, twice")   << graph::SweepState{0, 1}   << 9000.0 << graph::SweepState{5, 1};
        // clang-format on
    }
    void aSweepTurnsBackAtTheEnds()
    {
        QFETCH(graph::SweepState, from);
        QFETCH(double, milliseconds);
        QFETCH(graph::SweepState, to);
        const graph::SweepState swept = graph::SweptOn(graph::ExploreRange{}, from, milliseconds);
        QCOMPARE(swept.value, to.value);
        QCOMPARE(swept.direction, to.direction);
    }
};

CURVISTA_GUI_TEST_MAIN(TestExploration)
#include "test_exploration.moc"
