// Explore Curve against the screen: one step of a slider on a parabola to
// the new curve painted, against the graph window's own repaint of its
// drawing and one frame at 60 Hz; how many frames play paints a second, and the memory
// a minute of play adds. Prints ratios measured in this run.
#include "app/graph_mdl.h"
#include "app/program.h"
#include "dialogs/frmexplore.h"
#include "graph/window/frmgraph.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "median_collector.h"
#include "resident_memory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int Repetitions = 9;
constexpr double FrameMilliseconds = 1000.0 / 60.0;
constexpr double BudgetMilliseconds = 4.2;
constexpr int PlaySeconds = 60;

// Counts the paints a widget receives: a repaint that paints nothing would
// time nothing.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The grid with a line and a parabola on the graph window, on the screen,
// painted once.
struct Scene
{
    std::unique_ptr<Program> program = std::make_unique<Program>();
    frmGraph *graph = nullptr;
    QWidget *surface = nullptr;
    PaintCounter *counter = nullptr;

    Scene()
    {
        graph_mdl::DrawGrid(program->document());
        graph_mdl::PlotLinear(program->document(), 2, -1);
        graph_mdl::PlotParabola(program->document(), 1, 0, -4);
        graph = &platform::Instance<frmGraph>();
        graph->Show();
        surface = graph->findChild<QWidget *>(QStringLiteral("surface"));
        counter = new PaintCounter(surface);
        settle();
    }

    // Explore Curve, opened as the graph's menu opens it, on the parabola.
    frmExplore &explore()
    {
        emit graph->exploreWanted();
        settle();
        return *platform::LoadedInstance<frmExplore>();
    }

    void settle() const
    {
        QElapsedTimer waited;
        waited.start();
        const int before = counter->paints;
        while (counter->paints == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
    }
};

// The baseline: the graph's drawing painted again with its labels over it,
// as every change of the drawing paints it. (A repaint of the window itself
// paints only its frame: its client is opaque.)
void BM_GraphRepaint(benchmark::State &state)
{
    Scene scene;
    const int before = scene.counter->paints;
    for (auto _ : state)
        scene.surface->repaint();
    if (scene.counter->paints - before < state.iterations())
        state.SkipWithError("the graph was not painted on each repaint");
}

// The baseline's median, which the reporter keeps as soon as it is reported.
double BaselineMilliseconds = std::nan("");

// A step of the parabola's a, up and down by turns, until the graph window
// shows the new curve: the value set as the slider sets it, then the paint
// its update asks for, done at once rather than at the window's next frame.
void BM_ExploreSliderStep(benchmark::State &state)
{
    Scene scene;
    frmExplore &explore = scene.explore();
    auto *slider = explore.controlArray<QSlider>("sldValue").at(0);
    const int start = slider->value();
    const int before = scene.counter->paints;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        slider->setValue(slider->value() == start ? start + 1 : start);
        scene.surface->repaint();
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (scene.counter->paints - before < state.iterations())
        state.SkipWithError("the graph was not painted on each step");
    using benchmark::Counter;
    state.counters["of_frame"] = Counter(milliseconds / FrameMilliseconds, Counter::kAvgIterations);
    state.counters["of_repaint"] = Counter(milliseconds / BaselineMilliseconds, Counter::kAvgIterations);
}

struct PlayFigures
{
    double ticksPerSecond;
    double framesPerSecond;
    long kilobytesBefore;
    long kilobytesAfter;
};

// Play on the parabola's c, whose every tick moves the curve, for a minute
// with the event loop running as a run's does.
PlayFigures Play()
{
    Scene scene;
    frmExplore &explore = scene.explore();
    auto *timer = scene.program->document().sweep().findChild<platform::FrameTicker *>(QStringLiteral("tmrSweep"));
    int ticks = 0;
    QObject::connect(timer, &platform::FrameTicker::timeout, [&ticks] { ++ticks; });
    const long before = ResidentKilobytes();
    const int paints = scene.counter->paints;
    explore.controlArray<QPushButton>("cmdPlay").at(2)->click();
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < qint64{PlaySeconds} * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    const double seconds = static_cast<double>(played.elapsed()) / 1000;
    const long after = ResidentKilobytes();
    if (!scene.program->document().sweep().sweeping())
        std::fprintf(stderr, "play stopped before the minute was out\n");
    return {ticks / seconds, (scene.counter->paints - paints) / seconds, before, after};
}

// Keeps the repaint's median as the baseline the slider step's counters use.
class BaselineCollector : public MedianCollector
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        MedianCollector::ReportRuns(runs);
        if (medians.count("BM_GraphRepaint"))
            BaselineMilliseconds = medians.at("BM_GraphRepaint");
    }
};

} // namespace

BENCHMARK(BM_GraphRepaint)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExploreSliderStep)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // First, while the heap holds nothing the benchmarks left.
    const PlayFigures play = Play();
    BaselineCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto median = [&reporter](const char *name) { return reporter.median(name); };
    const double step = median("BM_ExploreSliderStep");
    std::printf("\nMedians of %d repetitions, same run:\n", Repetitions);
    std::printf("  a slider step on a parabola to the curve painted: %.3f ms = %.3f frames at 60 Hz, %.2f x the graph "
                "window's repaint (budget <= %.1f ms)\n",
                step, step / FrameMilliseconds, step / median("BM_GraphRepaint"), BudgetMilliseconds);
    std::printf("  play on a parabola's c for %d s: %.1f ticks/s, %.1f frames painted/s\n", PlaySeconds,
                play.ticksPerSecond, play.framesPerSecond);
    if (play.kilobytesBefore >= 0)
        std::printf("  resident memory added by the minute of play: %ld kB (%ld kB before, %ld kB after)\n",
                    play.kilobytesAfter - play.kilobytesBefore, play.kilobytesBefore, play.kilobytesAfter);
    return 0;
}
