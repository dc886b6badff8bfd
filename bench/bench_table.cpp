// The table of values: opening its window and plotting the most rows it
// has, against one frame at 60 Hz and against drawing one parabola, and
// the memory the table and its dots take. Prints ratios measured in this run.
#include "app/frmcontrol.h"
#include "app/graph_mdl.h"
#include "app/program.h"
#include "dialogs/frmpara.h"
#include "dialogs/frmtable.h"
#include "graph/window/frmgraph.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "median_collector.h"
#include "resident_memory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Repetitions = 9;
constexpr double FrameMilliseconds = 1000.0 / 60.0;

// The whole grid by halves: the most rows a table has.
void WholeGrid(frmTable &table)
{
    table.findChild<QLineEdit *>(QStringLiteral("txtFrom"))->setText(QStringLiteral("-35"));
    table.findChild<QLineEdit *>(QStringLiteral("txtTo"))->setText(QStringLiteral("35"));
    table.findChild<QLineEdit *>(QStringLiteral("txtStep"))->setText(QStringLiteral("0.5"));
}

std::unique_ptr<Program> ProgramWithAParabola()
{
    auto program = std::make_unique<Program>();
    graph_mdl::DrawGrid(program->document());
    graph_mdl::PlotParabola(program->document(), 0.1f, 0, -20);
    return program;
}

// From the menu's request to the dots on the graph: the window made, loaded
// and shown, its 141 rows filled, and the points plotted; then closed and
// the step undone, outside the timing.
void BM_OpenTableAndPlot141Points(benchmark::State &state)
{
    const std::unique_ptr<Program> program = ProgramWithAParabola();
    for (auto _ : state) {
        frmTable &table = platform::Instance<frmTable>();
        table.Show();
        WholeGrid(table);
        table.findChild<QPushButton *>(QStringLiteral("cmdPlot"))->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (table.rows().size() != graph::TableMaxRows)
            state.SkipWithError("the table did not have its 141 rows");
        platform::Unload(table);
        program->document().history().undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The baseline: one parabola drawn through the same document.
void BM_PlotParabola(benchmark::State &state)
{
    const std::unique_ptr<Program> program = ProgramWithAParabola();
    for (auto _ : state) {
        graph_mdl::PlotParabola(program->document(), 1, 0, -4);
        QCoreApplication::processEvents();
        state.PauseTiming();
        program->document().history().undo();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenTableAndPlot141Points)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlotParabola)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Ten curves each with the table's 141 points, with the table open,
// against the same ten curves without: what the feature adds.
long TableMemoryKilobytes()
{
    const auto program = std::make_unique<Program>();
    graph::GraphDocument &document = program->document();
    graph_mdl::DrawGrid(document);
    for (int i = 0; i < 10; ++i)
        graph_mdl::PlotParabola(document, 0.1f * static_cast<float>(i + 1), 0, -20);
    // As a run has them: the panel and the graph on the screen, and the
    // parabola dialog the curves were drawn with, closed.
    platform::Instance<frmControl>().Show();
    platform::Instance<frmGraph>().Show();
    platform::Instance<frmPara>().Show();
    QCoreApplication::processEvents();
    platform::Unload<frmPara>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const long before = ResidentKilobytes();
    frmTable &table = platform::Instance<frmTable>();
    table.Show();
    WholeGrid(table);
    auto *list = table.findChild<QComboBox *>(QStringLiteral("cboCurve"));
    for (int i = 0; i < 10; ++i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
        table.findChild<QPushButton *>(QStringLiteral("cmdPlot"))->click();
    }
    QCoreApplication::processEvents();
    return ResidentKilobytes() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // First, while the heap holds nothing the benchmarks left.
    const long tableKilobytes = TableMemoryKilobytes();
    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto median = [&reporter](const char *name) { return reporter.median(name); };
    const double table = median("BM_OpenTableAndPlot141Points");
    std::printf("\nMedians of %d repetitions, same run:\n", Repetitions);
    std::printf("  open the table and plot 141 points: %.2f ms = %.2f frames at 60 Hz (budget < 1), %.1f x one "
                "parabola drawn\n",
                table, table / FrameMilliseconds, table / median("BM_PlotParabola"));
    std::printf("  resident memory added by the table open and 10 curves with 141 points each: %ld kB (budget "
                "< 2048)\n",
                tableKilobytes);
    return 0;
}
