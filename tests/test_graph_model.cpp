/*
 * Tests that GraphModel, driven through TestGraph, keeps its drawing record, history and signals
 * in step with the pixels it draws. Most tests are data-driven: each row carries GraphScript or
 * HistoryScript callables as QTest columns, and the test builds a fresh TestGraph, runs a setup
 * script, then runs the step under test. The checks compare surface images, DrawingRecord values,
 * history counts and redo state, or the signals SaidChanges heard. Curves that go beyond the
 * Single range throw platform::RuntimeError, which the tests catch inline or pass through Failing.
 * Those failing curves test the rules for what counts as a change and what counts as a history
 * step.
 */
#include "graph/engine/plotters.h"
#include "graph_script_support.h"
#include "test_support.h"

#include <QSignalSpy>

using namespace graph;
using namespace scripts;

// A script that may also undo and redo on the graph's history.
using HistoryScript = std::function<void(TestGraph &)>;
// Registering the std::function type lets QTest::addColumn and QFETCH carry it, so rows can run
// undo and redo as well as drawing calls.
Q_DECLARE_METATYPE(HistoryScript)

namespace {

// What the graph says, in order: "added 2", "removed", "replaced", "changed".
class SaidChanges
{
public:
    // Each signal is written as text in the order it was emitted. curveAdded carries the index, so
    // a row can tell where the curve went: a third curve on a graph that already holds two gives
    // "added 2".
    explicit SaidChanges(GraphModel &graph)
    {
        // m_receiver is the context object for every connection, so the connections end when this
        // object is destroyed and no lambda captures a dangling this.
        QObject::connect(&graph, &GraphModel::curveAdded, &m_receiver,
                         [this](std::size_t index) { m_said << QStringLiteral("added %1").arg(index); });
        QObject::connect(&graph, &GraphModel::lastCurveRemoved, &m_receiver,
                         [this] { m_said << QStringLiteral("removed"); });
        QObject::connect(&graph, &GraphModel::recordReplaced, &m_receiver,
                         [this] { m_said << QStringLiteral("replaced"); });
        QObject::connect(&graph, &GraphModel::changed, &m_receiver, [this] { m_said << QStringLiteral("changed"); });
    }
    [[nodiscard]] const QStringList &said() const { return m_said; }

private:
    QObject m_receiver;
    QStringList m_said;
};

// Curves whose first mark already raises an error: none draws anything.
void AddCurvesThatDrawNothing()
{
    // Both tests that use these rows draw a line first, so the failing curves here are checked
    // against a history that already has a step to redo and against a clearing that is still
    // waiting for its grid.
    QTest::addColumn<GraphScript>("failing");
    // clang-format off
    QTest::newRow("line beyond Single")       << GraphScript([](GraphModel &g) { Linear(g, 1e37f, 0); });
    QTest::newRow("parabola stopped at once") << GraphScript([](GraphModel &g) { Parabola(g, 1e37f, 0, 0); });
    // clang-format on
}

} // namespace

class TestGraphModel : public QObject
{
    Q_OBJECT

private slots:
    void replayAtRatioOneGivesTheLivePixels_data()
    {
        QTest::addColumn<GraphScript>("script");
        // AddScriptRows supplies rows that other script-driven tests share.
        AddScriptRows();
    }
    void replayAtRatioOneGivesTheLivePixels()
    {
        QFETCH(GraphScript, script);
        TestGraph live;
        script(live);
        // rendered(1.0) rebuilds the picture from the record alone. The comparison is exact, so
        // the record must hold everything that reached the surface, including a curve that stopped
        // part way.
        QCOMPARE(live.rendered(1.0), live.surface().image());
    }

    void replayAtARatioGivesDrawingThereFromTheStart_data()
    {
        QTest::addColumn<GraphScript>("script");
        QTest::addColumn<double>("ratio");
        // Mixes a line, an ordinary parabola, a very steep one (1000x² − 30) and dots out at x =
        // ±35, so the replay covers steep, shallow and edge drawing at each ratio.
        const GraphScript gridAndCurves = [](GraphModel &d) {
            Grid(d, Light);
            Linear(d, 1, 10);
            Parabola(d, 1, 0, 0);
            Parabola(d, 1000, 0, -30);
            d.plotDots({{-35, 35}, {0, 10}, {1.5f, 12.25f}, {35, -35}}, platform::RGB(200, 0, 0));
        };
        const GraphScript stoppedParabola = [](GraphModel &d) {
            Grid(d, Dark);
            StoppedParabola(d);
        };
        // Two scripts at three ratios give six rows.
        for (const double ratio : {1.25, 1.5, 2.0}) {
            // clang-format off
            QTest::newRow(qPrintable(QStringLiteral("grid and curves at %1").arg(ratio)))  << gridAndCurves   << ratio;
            QTest::newRow(qPrintable(QStringLiteral("stopped parabola at %1").arg(ratio))) << stoppedParabola << ratio;
            // clang-format on
        }
    }
    void replayAtARatioGivesDrawingThereFromTheStart()
    {
        QFETCH(GraphScript, script);
        QFETCH(double, ratio);
        // there draws at the ratio from its first mark. moved draws at the default ratio and is
        // then replayed at the given ratio. The two images must match.
        TestGraph there(ratio);
        script(there);
        TestGraph moved;
        script(moved);
        QCOMPARE(moved.rendered(ratio), there.surface().image());

        // Rebuilt at the new ratio, it goes on drawing in the color selected before.
        moved.setDevicePixelRatio(ratio);
        QCOMPARE(moved.surface().devicePixelRatio(), ratio);
        Parabola(there, -0.5f, 1, 3);
        Parabola(moved, -0.5f, 1, 3);
        QCOMPARE(moved.surface().image(), there.surface().image());
    }

    void parabolaIsRecordedWithThePassesItDrew_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("c");
        QTest::addColumn<int>("passes");
        // An unstopped parabola records every pass, 100001 here.
        QTest::newRow("complete") << 1.0f << 0.0f << 0.0f << 100001;
        // y = 1e35 * (x + 50) first maps beyond the Single range at x = -15.971,
        // where y is 3.4029e36: the passes from x = -50 to -15.972 are drawn.
        QTest::newRow("stopped part way") << 0.0f << 1e35f << 5e36f << 34029;
        // With a = 1e37 the very first pass is already out of range, so nothing is drawn and the
        // passes would be 0.
        QTest::newRow("stopped at the first pass") << 1e37f << 0.0f << 0.0f << 0;
    }
    void parabolaIsRecordedWithThePassesItDrew()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, c);
        QFETCH(int, passes);
        TestGraph drawing;
        Grid(drawing, Light);
        // The stopped rows throw. The error is swallowed so the record can still be checked after
        // a failure.
        try {
            Parabola(drawing, a, b, c);
        } catch (const platform::RuntimeError &) {
        }
        const std::vector<RecordedCurve> &curves = drawing.record().curves();
        // Zero passes means no curve is recorded at all, rather than a parabola recorded with
        // passes 0.
        if (passes == 0) {
            QVERIFY(curves.empty());
            return;
        }
        QCOMPARE(curves.size(), std::size_t(1));
        const auto *parabola = std::get_if<RecordedParabola>(&curves.front());
        QVERIFY(parabola);
        QCOMPARE(parabola->passes, passes);
        QCOMPARE(parabola->a, a);
        QCOMPARE(parabola->b, b);
        QCOMPARE(parabola->c, c);
        // The recorded color is the plot color that Grid(…, Light) selected, not one the parabola
        // chose.
        QCOMPARE(parabola->color, Light.PlotColor);
    }

    // Each routine is one change, also when an error stopped it part-way; one
    // stopped before it drew leaves the graph as it was, and says no change.
    void eachGraphScriptIsOneChange_data()
    {
        QTest::addColumn<GraphScript>("routine");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("drawn");
        const auto point = [](GraphModel &graph) {
            Single x = 1;
            Single y = 2;
            graph.plotPoint(x, y);
        };
        const auto segment = [](GraphModel &graph) {
            Single x1 = 50;
            Single y1 = 60;
            Single x2 = -50;
            Single y2 = -40;
            graph.plotSegment(x1, y1, x2, y2);
        };
        // clang-format off
        QTest::newRow("grid")                      << GraphScript([](GraphModel &g) { g.drawGrid(Dark); })              << false << true;
        QTest::newRow("point")                     << GraphScript(point)                                                << false << true;
        QTest::newRow("segment")                   << GraphScript(segment)                                              << false << true;
        QTest::newRow("line")                      << GraphScript([](GraphModel &g) { g.plotLinear(1, 10); })           << false << true;
        QTest::newRow("parabola")                  << GraphScript([](GraphModel &g) { g.plotParabola(1, 0, 0); })       << false << true;
        QTest::newRow("line beyond Single")        << GraphScript([](GraphModel &g) { g.plotLinear(1e37f, 0); })        << true  << false;
        // A point whose y of 4e36 cannot be mapped throws before drawing, so the graph must stay
        // as it was.
        QTest::newRow("point beyond the mapping")  << GraphScript([](GraphModel &g) { Single x = 0, y = 4e36f; g.plotPoint(x, y); }) << true << false;
        QTest::newRow("parabola stopped part way") << GraphScript([](GraphModel &g) { g.plotParabola(0, 1e35f, 5e36f); }) << true  << true;
        QTest::newRow("parabola stopped at once")  << GraphScript([](GraphModel &g) { g.plotParabola(1e37f, 0, 0); })   << true  << false;
        // clang-format on
    }
    void eachGraphScriptIsOneChange()
    {
        QFETCH(GraphScript, routine);
        QFETCH(bool, fails);
        QFETCH(bool, drawn);
        TestGraph graph;
        const QImage before = graph.surface().image();
        // Exactly one changed() for a routine that drew, even when it drew many passes. None for a
        // routine that drew nothing.
        const QSignalSpy changes(&graph, &GraphModel::changed);
        bool failed = false;
        try {
            routine(graph);
        } catch (const platform::RuntimeError &error) {
            // Every failing row must raise error number 6.
            QCOMPARE(error.number(), 6);
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(changes.count(), drawn ? 1 : 0);
        // TestGraph starts with an empty record, so a non-empty record afterwards means the
        // routine recorded something. That must happen exactly when it drew.
        QCOMPARE(!graph.record().empty(), drawn);
        // A failure that drew nothing must leave the surface unchanged pixel for pixel.
        if (!drawn)
            QCOMPARE(graph.surface().image(), before);
    }

    // Undoing a step leaves the graph exactly as it was before it; redoing it,
    // as it was after. A clearing comes back with its curves and colors.
    void undoAndRedoEachStep_data()
    {
        QTest::addColumn<GraphScript>("before");
        QTest::addColumn<GraphScript>("step");
        const GraphScript drawn = [](GraphModel &g) {
            Grid(g, Light);
            Linear(g, 1, 10);
            Parabola(g, 1, 0, -4);
        };
        // The clearing is followed by a grid because, as whatIsNoStep shows, a clearing alone does
        // not become a history step.
        const GraphScript clearing = [](GraphModel &g) {
            g.clear(DesignBack);
            Grid(g, Dark);
        };
        // clang-format off
        QTest::newRow("a line")                     << drawn << GraphScript([](GraphModel &g) { Linear(g, -2, 3); });
        QTest::newRow("a parabola")                 << drawn << GraphScript([](GraphModel &g) { Parabola(g, -0.5f, 1, 8); });
        QTest::newRow("a parabola stopped part way")<< drawn << GraphScript([](GraphModel &g) { StoppedParabola(g); });
        QTest::newRow("a clearing in new colors")   << drawn << clearing;
        QTest::newRow("a grid drawn over curves")   << drawn << GraphScript([](GraphModel &g) { Grid(g, Light); });
        QTest::newRow("a table's points")           << drawn << GraphScript([](GraphModel &g) { g.plotDots({{-2, -3}, {0, 1}, {2, 5}}, platform::RGB(0, 0, 255)); });
        // clang-format on
    }
    void undoAndRedoEachStep()
    {
        QFETCH(GraphScript, before);
        QFETCH(GraphScript, step);
        TestGraph graph;
        before(graph);
        const QImage beforeImage = graph.surface().image();
        const DrawingRecord beforeRecord = graph.record();
        const int steps = graph.history().count();
        step(graph);
        const QImage afterImage = graph.surface().image();
        // Exactly one entry is added, so the undo below reverses the whole step.
        QCOMPARE(graph.history().count(), steps + 1);
        // The record must differ, so comparing it after undo proves that undo restored the record
        // and not just the pixels.
        QVERIFY(graph.record() != beforeRecord);

        graph.history().undo();
        QCOMPARE(graph.surface().image(), beforeImage);
        QCOMPARE(graph.record(), beforeRecord);
        QVERIFY(graph.history().canRedo());
        graph.history().redo();
        QCOMPARE(graph.surface().image(), afterImage);

        // A new curve after an undo drops what could have been redone.
        graph.history().undo();
        Linear(graph, 0, 0);
        QVERIFY(!graph.history().canRedo());
    }

    // The history starts after the first grid; a clearing that wipes no
    // curve and changes no color is no step; a failed curve that drew
    // nothing is none either.
    void whatIsNoStep()
    {
        TestGraph graph;
        // The first grid is the base state, so there is nothing to undo yet.
        Grid(graph, Light);
        QVERIFY(!graph.history().canUndo());
        // Clearing to DesignBack and drawing the same Light grid again, with no curves drawn,
        // changes nothing. It must not become a step.
        graph.clear(DesignBack);
        Grid(graph, Light);
        QVERIFY(!graph.history().canUndo());
        // A failing line that drew nothing must not push an entry.
        Failing([&] { Linear(graph, 1e37f, 0); });
        QVERIFY(!graph.history().canUndo());
    }

    // Steps undone, redone and undone again: each time the graph and its
    // record are as they were after each step. Each script is one step once
    // the history holds them all; a clearing is made a step by what ends it.
    void stepsUndoneRedoneAndUndoneAgain_data()
    {
        QTest::addColumn<QList<GraphScript>>("steps");
        const GraphScript clearing = [](GraphModel &g) { g.clear(DesignBack); };
        using Steps = QList<GraphScript>;
        // clang-format off
        QTest::newRow("a parabola stopped part way")  << Steps{StoppedParabola};
        // The clearing and its grid run inside one script, so together they make the single step
        // this row expects.
        QTest::newRow("a clearing and its grid")      << Steps{[](GraphModel &g) { g.clear(DesignBack); Grid(g, Dark); }};
        QTest::newRow("a grid over curves")           << Steps{[](GraphModel &g) { Grid(g, Dark); }};
        // Here the clearing is its own script and the line ends it, so two scripts make two steps:
        // count goes from before to before + 2.
        QTest::newRow("a clearing ended by a line")   << Steps{clearing, [](GraphModel &g) { Linear(g, -2, 3); }};
        QTest::newRow("a clearing ended by a parabola stopped part way") << Steps{clearing, StoppedParabola};
        // clang-format on
    }
    void stepsUndoneRedoneAndUndoneAgain()
    {
        QFETCH(QList<GraphScript>, steps);
        TestGraph graph;
        Grid(graph, Light);
        Linear(graph, 1, 10);
        Parabola(graph, 1, 0, -4);
        const int before = graph.history().count();
        // states[0] is the graph before any step, and states[i] is the graph after step i.
        std::vector<std::pair<QImage, DrawingRecord>> states{{graph.surface().image(), graph.record()}};
        for (const GraphScript &step : steps) {
            step(graph);
            states.emplace_back(graph.surface().image(), graph.record());
        }
        QCOMPARE(graph.history().count(), before + steps.size());

        // Both the pixels and the record must match, so a replay that draws right from a wrong
        // record still fails.
        const auto expect = [&graph, &states](qsizetype state) {
            return graph.surface().image() == states[state].first && graph.record() == states[state].second;
        };
        // With two steps, the undos expect states 1 then 0. The redos expect 1 then 2, and the
        // second round of undos expects 1 then 0 again.
        for (qsizetype state = steps.size() - 1; state >= 0; --state) {
            graph.history().undo();
            QVERIFY2(expect(state), qPrintable(QStringLiteral("undone to %1").arg(state)));
        }
        for (qsizetype state = 1; state <= steps.size(); ++state) {
            graph.history().redo();
            QVERIFY2(expect(state), qPrintable(QStringLiteral("redone to %1").arg(state)));
        }
        for (qsizetype state = steps.size() - 1; state >= 0; --state) {
            graph.history().undo();
            QVERIFY2(expect(state), qPrintable(QStringLiteral("undone again to %1").arg(state)));
        }
    }

    // Opening a lesson clears, draws the grid and its curves as one macro: the
    // clearing takes in its grid there too, also when the two change nothing.
    void aClearingInsideAMacroIsUndoneWithIt_data()
    {
        QTest::addColumn<graph::GridColors>("colors");
        QTest::newRow("the same grid") << Light;
        QTest::newRow("another grid") << Dark;
    }
    void aClearingInsideAMacroIsUndoneWithIt()
    {
        QFETCH(graph::GridColors, colors);
        TestGraph graph;
        Grid(graph, Light);
        const QImage before = graph.surface().image();
        const DrawingRecord beforeRecord = graph.record();
        // The macro groups the clearing, its grid and the line into one entry. Because the first
        // grid is no step, the count is then exactly 1.
        graph.history().beginMacro(QStringLiteral("lesson"));
        graph.clear(DesignBack);
        Grid(graph, colors);
        Linear(graph, 1, 1);
        graph.history().endMacro();
        const QImage after = graph.surface().image();
        // This holds for both rows. With Light the clearing and grid change nothing, yet they are
        // still absorbed into the macro rather than dropped.
        QCOMPARE(graph.history().count(), 1);

        graph.history().undo();
        QCOMPARE(graph.record(), beforeRecord);
        QCOMPARE(graph.surface().image(), before);
        graph.history().redo();
        QCOMPARE(graph.surface().image(), after);
        // Redo must bring back the line and the macro's grid colors, not the Light grid from
        // before it.
        QCOMPARE(graph.record().curves().size(), std::size_t(1));
        QCOMPARE(graph.record().grid(), std::optional(colors));
    }

    // A curve that raises before it draws anything leaves the history as it
    // was: what could be redone still can be, and a clearing still waits for
    // the grid that makes it one step.
    void aCurveThatDrawsNothingKeepsWhatCouldBeRedone_data() { AddCurvesThatDrawNothing(); }
    void aCurveThatDrawsNothingKeepsWhatCouldBeRedone()
    {
        QFETCH(GraphScript, failing);
        TestGraph graph;
        Grid(graph, Light);
        Linear(graph, 1, 10);
        const QImage drawn = graph.surface().image();
        // After this undo there is a step to redo. The failing curve below must neither drop that
        // entry nor draw anything.
        graph.history().undo();
        const QImage undone = graph.surface().image();
        Failing([&] { failing(graph); });
        QCOMPARE(graph.surface().image(), undone);
        QVERIFY(graph.history().canRedo());
        // The redo entry must still be the line step, checked by its label.
        QCOMPARE(graph.history().redoText(), QStringLiteral("เขียนกราฟเส้นตรง"));
        graph.history().redo();
        QCOMPARE(graph.surface().image(), drawn);
    }

    void aCurveThatDrawsNothingLeavesTheClearingWaiting_data() { AddCurvesThatDrawNothing(); }
    void aCurveThatDrawsNothingLeavesTheClearingWaiting()
    {
        QFETCH(GraphScript, failing);
        TestGraph graph;
        Grid(graph, Light);
        Linear(graph, 1, 10);
        const QImage drawn = graph.surface().image();
        // The clearing is left open while the curve fails. Only the Dark grid that follows may end
        // it, so the whole sequence adds exactly one step.
        const int steps = graph.history().count();
        graph.clear(DesignBack);
        Failing([&] { failing(graph); });
        Grid(graph, Dark);
        const QImage cleared = graph.surface().image();
        QCOMPARE(graph.history().count(), steps + 1);
        graph.history().undo();
        // Undo goes back past the clearing to the drawn line, which shows the failing curve added
        // nothing between them.
        QCOMPARE(graph.surface().image(), drawn);
        graph.history().redo();
        QCOMPARE(graph.surface().image(), cleared);
        QCOMPARE(graph.record().grid(), std::optional(Dark));
    }

    // Besides changed(), the graph says what became of the record's curves:
    // one added at its place, the last taken back, or all replaced.
    void eachChangeSaysWhatBecameOfTheCurves_data()
    {
        QTest::addColumn<HistoryScript>("before");
        QTest::addColumn<HistoryScript>("change");
        QTest::addColumn<QStringList>("said");
        const HistoryScript drawn = [](TestGraph &g) {
            Grid(g, Light);
            Linear(g, 1, 10);
            Parabola(g, 1, 0, -4);
        };
        const HistoryScript undone = [drawn](TestGraph &g) {
            drawn(g);
            g.history().undo();
        };
        const HistoryScript cleared = [drawn](TestGraph &g) {
            drawn(g);
            g.clear(DesignBack);
            Grid(g, Dark);
        };
        const HistoryScript clearingUndone = [cleared](TestGraph &g) {
            cleared(g);
            g.history().undo();
        };
        // drawn leaves the line at index 0 and the parabola at 1, so a new curve is announced as
        // "added 2".
        const QStringList added{"added 2", "changed"};
        const QStringList replaced{"replaced", "changed"};
        // clang-format off
        QTest::newRow("a line")                   << drawn          << HistoryScript([](TestGraph &g) { Linear(g, -2, 3); })      << added;
        QTest::newRow("a point")                  << drawn          << HistoryScript([](TestGraph &g) { Point(g, 1, 2); })        << added;
        QTest::newRow("a parabola stopped part way") << drawn       << HistoryScript(StoppedParabola)                              << added;
        // A curve that draws nothing must emit no signal at all, not even changed().
        QTest::newRow("a line that draws nothing") << drawn         << HistoryScript([](TestGraph &g) { Failing([&] { Linear(g, 1e37f, 0); }); }) << QStringList{};
        QTest::newRow("a curve undone")           << drawn          << HistoryScript([](TestGraph &g) { g.history().undo(); })    << QStringList{"removed", "changed"};
        // undone took the parabola back, so redo adds it again at index 1.
        QTest::newRow("a curve redone")           << undone         << HistoryScript([](TestGraph &g) { g.history().redo(); })    << QStringList{"added 1", "changed"};
        QTest::newRow("a clearing")               << drawn          << HistoryScript([](TestGraph &g) { g.clear(DesignBack); })   << replaced;
        // A grid starts the record again (see gridStartsTheRecordAgain), so the curves are
        // replaced rather than removed one by one.
        QTest::newRow("a grid")                   << drawn          << HistoryScript([](TestGraph &g) { Grid(g, Dark); })         << replaced;
        QTest::newRow("a clearing undone")        << cleared        << HistoryScript([](TestGraph &g) { g.history().undo(); })    << replaced;
        QTest::newRow("a clearing redone")        << clearingUndone << HistoryScript([](TestGraph &g) { g.history().redo(); })    << replaced;
        // A new ratio redraws the same curves, so only changed() is emitted.
        QTest::newRow("another ratio")            << drawn          << HistoryScript([](TestGraph &g) { g.setDevicePixelRatio(2); }) << QStringList{"changed"};
        // clang-format on
    }
    void eachChangeSaysWhatBecameOfTheCurves()
    {
        QFETCH(HistoryScript, before);
        QFETCH(HistoryScript, change);
        QFETCH(QStringList, said);
        TestGraph graph;
        before(graph);
        // The listener is attached after the setup script, so only the signals of the change under
        // test are heard.
        const SaidChanges changes(graph);
        change(graph);
        QCOMPARE(changes.said(), said);
    }

    // Undone and redone at another ratio, the drawing is as drawn there.
    void undoRedrawsAtTheSurfacesRatio()
    {
        TestGraph graph(2.0);
        Grid(graph, Light);
        Parabola(graph, 1, 0, 0);
        const QImage once = graph.surface().image();
        Linear(graph, 1, 1);
        // The undo redraws from the record and must use the surface's ratio of 2, giving the same
        // pixels as before the line.
        graph.history().undo();
        QCOMPARE(graph.surface().image(), once);
        QCOMPARE(graph.surface().devicePixelRatio(), 2.0);
    }

    void gridStartsTheRecordAgain()
    {
        TestGraph drawing;
        Grid(drawing, Light);
        Linear(drawing, 1, 1);
        Parabola(drawing, 1, 0, 0);
        // The second grid discards the line and parabola from the record. Only the line drawn
        // after it remains, under the Dark grid.
        Grid(drawing, Dark);
        Linear(drawing, 2, 2);
        QCOMPARE(drawing.record().curves().size(), std::size_t(1));
        QCOMPARE(drawing.record().grid()->BackgroundColor, Dark.BackgroundColor);
    }

    // The history of a thousand drawn curves, each one step, stays small.
    void aThousandStepsOfHistory()
    {
        TestGraph graph;
        Grid(graph, Light);
        for (int i = 0; i < 1000; ++i)
            Linear(graph, static_cast<Single>(i), 1);
        // Each line is its own step, and the first grid adds none, so the count is 1000.
        QCOMPARE(graph.history().count(), 1000);
        for (int i = 0; i < 1000; ++i)
            graph.history().undo();
        QVERIFY(graph.record().curves().empty());
        // Undoing all thousand steps reaches the first grid, which cannot be undone.
        QVERIFY(!graph.history().canUndo());
    }

    // 250 rounds of four curve kinds give 1000 curves. 100 KiB is 102400 bytes, so the record may
    // average at most about 102 bytes per curve.
    void aThousandCurvesTakeLessThan100KiB()
    {
        DrawingRecord record;
        record.recordGrid(Light);
        for (int i = 0; i < 250; ++i) {
            const auto f = static_cast<Single>(i);
            record.recordCurve(RecordedParabola{f, -f, 1, {}, ParabolaPasses});
            record.recordCurve(RecordedLinear{f, 2, {}});
            record.recordCurve(RecordedSegment{f, 1, 2, 3, {}});
            record.recordCurve(RecordedPoint{f, 1, {}});
        }
        QCOMPARE(record.curves().size(), std::size_t(1000));
        QVERIFY2(record.memoryBytes() < std::size_t{100} * 1024, qPrintable(QString::number(record.memoryBytes())));
    }
};

CURVISTA_GUI_TEST_MAIN(TestGraphModel)
#include "test_graph_model.moc"
