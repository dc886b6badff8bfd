// Hearing the graph against its budgets, on a PulseAudio server of the
// bench's own: a trace key in the graph window to the first samples handed
// to the sound device, against opening a stream and handing it samples by
// hand on the same server; a whole curve played while both cores are busy,
// recorded back from the server and searched for gaps; the memory a 10 s
// sweep adds; and that the sound off opens nothing. Prints ratios measured
// in this run.
#include "app/program.h"
#include "graph/engine/graph_mdl_routines.h"
#include "graph/sound/tone_generator.h"
#include "graph/window/audio_trace.h"
#include "graph/window/frmgraph.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include "median_collector.h"
#include "resident_memory.h"
#include "sound_server_support.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Repetitions = 9;
constexpr int KeysPerRepetition = 15;
constexpr double KeyBudgetMilliseconds = 30;
constexpr long MemoryBudgetKilobytes = 2048;
constexpr int Rate = graph::sound::FrameRate;
// A key held down repeats 25 times a second (X's default).
constexpr auto RepeatInterval = std::chrono::milliseconds(40);
constexpr int GapSweeps = 3;
constexpr int BusyThreads = 2;
// Silence longer than this inside a sweep is a gap.
constexpr qint64 GapFrames = Rate / 200;
// Both channels this close to 0: the tone's peaks are near 13000.
constexpr int Quiet = 8;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The sink's calls into PulseAudio, seen from outside it: this program's
// definitions of them come before the library's, note the moment, and hand
// each call on.
struct DeviceCalls
{
    std::mutex mutex;
    int opened = 0;
    int closed = 0;
    // Since the last arm: a stream asked for, given, and first written to.
    bool armed = false;
    std::optional<Clock::time_point> openAsked;
    std::optional<Clock::time_point> openGiven;
    std::optional<Clock::time_point> firstWritten;
    // The stream before closed, and whether the sink was draining it.
    std::optional<Clock::time_point> released;
    bool drained = false;

    void arm(bool on = true)
    {
        const std::lock_guard lock(mutex);
        armed = on;
        released.reset();
        drained = false;
        openAsked.reset();
        openGiven.reset();
        firstWritten.reset();
    }
    std::optional<Clock::time_point> written()
    {
        const std::lock_guard lock(mutex);
        return firstWritten;
    }
    bool streamOpen()
    {
        const std::lock_guard lock(mutex);
        return opened != closed;
    }
    int streamsOpened()
    {
        const std::lock_guard lock(mutex);
        return opened;
    }
};

DeviceCalls &Calls()
{
    static DeviceCalls calls;
    return calls;
}

// The definition after this program's: the library's.
template <class Function> Function *Library(const char *name)
{
    auto *function = reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
    if (!function) {
        std::fprintf(stderr, "%s is not in the PulseAudio library\n", name);
        std::abort();
    }
    return function;
}

} // namespace

extern "C" pa_simple *pa_simple_new(const char *server, const char *name, pa_stream_direction_t dir, const char *dev,
                                    const char *stream_name, const pa_sample_spec *ss, const pa_channel_map *map,
                                    const pa_buffer_attr *attr, int *error)
{
    static auto *const next = Library<decltype(pa_simple_new)>("pa_simple_new");
    DeviceCalls &calls = Calls();
    {
        const std::lock_guard lock(calls.mutex);
        ++calls.opened;
        if (calls.armed && !calls.openAsked)
            calls.openAsked = Clock::now();
    }
    pa_simple *stream = next(server, name, dir, dev, stream_name, ss, map, attr, error);
    const std::lock_guard lock(calls.mutex);
    if (calls.armed && !calls.openGiven)
        calls.openGiven = Clock::now();
    return stream;
}

extern "C" int pa_simple_write(pa_simple *s, const void *data, size_t bytes, int *error)
{
    static auto *const next = Library<decltype(pa_simple_write)>("pa_simple_write");
    const int written = next(s, data, bytes, error);
    DeviceCalls &calls = Calls();
    const std::lock_guard lock(calls.mutex);
    if (calls.armed && !calls.firstWritten)
        calls.firstWritten = Clock::now();
    return written;
}

extern "C" void pa_simple_free(pa_simple *s)
{
    static auto *const next = Library<decltype(pa_simple_free)>("pa_simple_free");
    next(s);
    DeviceCalls &calls = Calls();
    const std::lock_guard lock(calls.mutex);
    ++calls.closed;
    if (calls.armed && !calls.released)
        calls.released = Clock::now();
}

extern "C" int pa_simple_drain(pa_simple *s, int *error)
{
    static auto *const next = Library<decltype(pa_simple_drain)>("pa_simple_drain");
    const int drained = next(s, error);
    DeviceCalls &calls = Calls();
    const std::lock_guard lock(calls.mutex);
    if (calls.armed && !calls.released)
        calls.drained = true;
    return drained;
}

namespace {

int Threads()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Every key's time, from silence and held, for the slowest.
struct KeyTimes
{
    std::vector<double> all;
    // Those that found the sink draining the step before.
    std::vector<double> afterDrain;
};
std::map<bool, KeyTimes> KeyLatencies;

double Median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The graph window with y = 0.02x², on the grid everywhere, shown and active
// for its keys.
struct Scene
{
    std::unique_ptr<Program> program = std::make_unique<Program>();
    frmGraph *graph = nullptr;

    Scene()
    {
        graph_mdl::DrawGrid(program->document());
        graph_mdl::PlotParabola(program->document(), 0.02f, 0, 0);
        graph = &platform::Instance<frmGraph>();
        graph->Show();
        graph->activateWindow();
        if (!QTest::qWaitForWindowActive(graph))
            std::fprintf(stderr, "the graph window did not become active\n");
    }

    void key(Qt::Key key) const { QTest::keyClick(graph, key); }
    [[nodiscard]] AudioTrace &audio() const { return *graph->findChild<AudioTrace *>(); }
    [[nodiscard]] graph::SoundSettings &sound() const { return program->document().sound(); }

    // The trace at the grid's left edge, not heard.
    void traceAtLeftEdge() const
    {
        key(Qt::Key_T);
        for (int step = 0; step < static_cast<int>(graph::GridLimit); ++step)
            key(Qt::Key_Left);
    }

    // S, as a user turns hearing on; true once the step it sounds has been
    // heard and its stream closed.
    [[nodiscard]] bool hear() const
    {
        const int before = Calls().streamsOpened();
        key(Qt::Key_S);
        return sound().on && Eventually([before] { return Calls().streamsOpened() > before && !Calls().streamOpen(); });
    }
};

// A trace step, Right and Left by turns between x = 1 and x = 2 (no key
// point there), from the key pressed to the first samples of its tone
// written to the server: the window's key handling, the trace's move, the
// tone made, the sink's thread woken, the stream opened and the first piece
// written. From silence (arg 0: the step before heard to its end and its
// stream closed), or with the key held (arg 1: 25 steps a second, so the
// step before still sounds and its stream is dropped first).
void BM_TraceKeyToDevice(benchmark::State &state)
{
    const bool held = state.range(0) == 1;
    const Scene scene;
    if (!scene.hear()) {
        state.SkipWithError("hearing did not sound its first step");
        return;
    }
    scene.key(Qt::Key_Right);
    bool right = false;
    double toOpen = 0;
    double opening = 0;
    int overAClip = 0;
    KeyTimes &times = KeyLatencies[held];
    Clock::time_point pressed = Clock::now();
    for (auto _ : state) {
        if (held)
            std::this_thread::sleep_until(pressed + RepeatInterval);
        else if (!Eventually([] { return !Calls().streamOpen(); })) {
            state.SkipWithError("the step's stream was not closed");
            break;
        }
        overAClip += Calls().streamOpen() ? 1 : 0;
        right = !right;
        Calls().arm();
        pressed = Clock::now();
        scene.key(right ? Qt::Key_Right : Qt::Key_Left);
        if (!Eventually([] { return Calls().written().has_value(); })) {
            state.SkipWithError("the step was not written to the server");
            break;
        }
        const std::lock_guard lock(Calls().mutex);
        state.SetIterationTime(std::chrono::duration<double>(*Calls().firstWritten - pressed).count());
        times.all.push_back(Milliseconds(*Calls().firstWritten - pressed));
        if (Calls().drained)
            times.afterDrain.push_back(times.all.back());
        toOpen += Milliseconds(*Calls().openAsked - pressed);
        opening += Milliseconds(*Calls().openGiven - *Calls().openAsked);
    }
    Calls().arm(false);
    using benchmark::Counter;
    state.counters["to_open_ms"] = Counter(toOpen, Counter::kAvgIterations);
    state.counters["open_ms"] = Counter(opening, Counter::kAvgIterations);
    state.counters["over_a_clip"] = Counter(overAClip, Counter::kAvgIterations);
}

// The baseline: what the device itself asks of any sink that opens a stream
// per sound, as this one does: a stream opened on the same server, with the
// sink's format and buffering, and its first piece (1024 frames of silence)
// written, by hand, without the window, the tone or a thread between.
void BM_OpenStreamAndWrite(benchmark::State &state)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, Rate, graph::sound::Channels};
    constexpr std::uint32_t PieceFrames = 1024;
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(250'000, &spec));
    buffer.prebuf = static_cast<std::uint32_t>(PieceFrames * graph::sound::Channels * sizeof(qint16));
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    const std::vector<qint16> silence(std::size_t{PieceFrames} * graph::sound::Channels);
    for (auto _ : state) {
        int code = 0;
        const Clock::time_point began = Clock::now();
        pa_simple *stream = pa_simple_new(nullptr, "bench_sound", PA_STREAM_PLAYBACK, nullptr, "baseline", &spec,
                                          nullptr, &buffer, &code);
        if (!stream || pa_simple_write(stream, silence.data(), silence.size() * sizeof(qint16), &code) < 0) {
            state.SkipWithError(pa_strerror(code));
            if (stream)
                pa_simple_free(stream);
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
        pa_simple_free(stream);
    }
}

BENCHMARK(BM_TraceKeyToDevice)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(KeysPerRepetition)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenStreamAndWrite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(KeysPerRepetition)
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// Keeps the counters' medians beside the times'.
class SoundCollector : public MedianCollector
{
public:
    std::map<std::string, double> counterMedians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.aggregate_name == "median")
                for (const auto &[name, counter] : run.counters)
                    counterMedians[run.run_name.function_name + "/" + run.run_name.args + ":" + name] = counter.value;
        MedianCollector::ReportRuns(runs);
    }

    [[nodiscard]] double counter(const std::string &name) const
    {
        const auto found = counterMedians.find(name);
        return found != counterMedians.end() ? found->second : std::nan("");
    }
};

struct MemoryFigures
{
    int threadsSoundOff = 0;
    int streamsSoundOff = 0;
    int threadsHeard = 0;
    int threadsPlaying = 0;
    long kilobytesBefore = -1;
    long kilobytesPeak = -1;
    long kilobytesAfter = -1;
    double seconds = 0;
};

// The graph shown and traced with the sound off, then S and Space: a sweep
// of the whole grid at the slowest pace, 10 s, with the trace following it
// as a run's does; resident memory read every 100 ms.
MemoryFigures PlayTenSeconds()
{
    MemoryFigures figures;
    const Scene scene;
    scene.sound().sweepSeconds = graph::SoundSettings::LongestSweep;
    scene.traceAtLeftEdge();
    QCoreApplication::processEvents();
    figures.threadsSoundOff = Threads();
    figures.streamsSoundOff = Calls().streamsOpened();
    figures.kilobytesBefore = ResidentKilobytes();
    scene.key(Qt::Key_S);
    scene.key(Qt::Key_Space);
    if (!scene.audio().sweeping()) {
        std::fprintf(stderr, "Space did not play the curve\n");
        return figures;
    }
    QElapsedTimer played;
    played.start();
    while (scene.audio().sweeping() && played.elapsed() < 30'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        figures.kilobytesPeak = std::max(figures.kilobytesPeak, ResidentKilobytes());
        figures.threadsPlaying = std::max(figures.threadsPlaying, Threads());
    }
    figures.seconds = static_cast<double>(played.elapsed()) / 1000;
    Eventually([] { return !Calls().streamOpen(); });
    figures.kilobytesAfter = ResidentKilobytes();
    figures.threadsHeard = Threads();
    return figures;
}

struct GapFigures
{
    int sweeps = 0;
    int gaps = 0;
    double longestQuietMs = 0;
    double shortestSweepMs = 0;
    double longestSweepMs = 0;
    double expectedMs = 0;
};

// What parec has recorded from the server's monitor: the sound looked for
// from frame start on, once a tenth of a second of silence came before it
// (the last of a step heard before may still be on its way).
struct Recording
{
    QByteArray bytes;
    qint64 start = 0;
    qint64 first = -1;
    qint64 last = -1;

    [[nodiscard]] const qint16 *samples() const { return reinterpret_cast<const qint16 *>(bytes.constData()); }
    [[nodiscard]] qint64 frames() const { return bytes.size() / (graph::sound::Channels * qint64{sizeof(qint16)}); }
    // Both channels near 0.
    [[nodiscard]] bool quiet(qint64 frame) const
    {
        return std::abs(samples()[2 * frame]) <= Quiet && std::abs(samples()[2 * frame + 1]) <= Quiet;
    }
    [[nodiscard]] bool endsInSilence() const
    {
        if (frames() < Rate / 10)
            return false;
        for (qint64 frame = frames() - Rate / 10; frame < frames(); ++frame)
            if (!quiet(frame))
                return false;
        return true;
    }
    // Whether the sound has begun and a tenth of a second of silence follows.
    bool ended()
    {
        first = last = -1;
        for (qint64 frame = start; frame < frames(); ++frame)
            if (!quiet(frame)) {
                first = first < 0 ? frame : first;
                last = frame;
            }
        return first >= 0 && frames() - last > Rate / 10;
    }
};

// Sweeps of the whole grid in 3 s, played by Space while two threads keep
// both cores busy, each recorded from the server's monitor as heard: a gap is
// a run of silence longer than 5 ms between the sweep's first and last sound.
GapFigures PlayWhileBusy(const PrivateSoundServer &server)
{
    GapFigures figures;
    const Scene scene;
    scene.traceAtLeftEdge();
    if (!scene.hear()) {
        std::fprintf(stderr, "hearing did not sound its first step\n");
        return figures;
    }
    figures.expectedMs =
        1000.0 * static_cast<double>(graph::sound::SweepFrames(-graph::GridLimit, scene.sound())) / Rate;

    std::atomic<bool> busy = true;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < BusyThreads; ++worker)
        workers.emplace_back([&busy] {
            volatile double value = 1;
            while (busy.load(std::memory_order_relaxed))
                value = std::sqrt(value + 1);
        });
    for (int sweep = 0; sweep < GapSweeps; ++sweep) {
        QProcess parec;
        parec.setProcessEnvironment(server.environment());
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("-s"), server.address(), QStringLiteral("-d"), QStringLiteral("heard.monitor"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                     QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
        Recording recording;
        const bool recorded = parec.waitForStarted(PrivateSoundServer::DeadlineMs) && Eventually([&] {
                                  recording.bytes += parec.readAllStandardOutput();
                                  return recording.endsInSilence();
                              });
        recording.start = recording.frames();
        // From the right edge, where the sweep before left the trace, Space
        // plays the curve again from the left.
        scene.key(Qt::Key_Space);
        const bool heard = recorded && scene.audio().sweeping() &&
                           Eventually([&] { return !scene.audio().sweeping(); }) && Eventually([&] {
                               recording.bytes += parec.readAllStandardOutput();
                               return recording.ended();
                           });
        parec.kill();
        parec.waitForFinished(PrivateSoundServer::DeadlineMs);
        if (!heard) {
            std::fprintf(stderr, "sweep %d was not recorded to its end\n", sweep + 1);
            continue;
        }
        ++figures.sweeps;
        qint64 quiet = 0;
        for (qint64 frame = recording.first; frame <= recording.last; ++frame) {
            if (recording.quiet(frame)) {
                ++quiet;
                continue;
            }
            figures.gaps += quiet > GapFrames ? 1 : 0;
            figures.longestQuietMs = std::max(figures.longestQuietMs, 1000.0 * static_cast<double>(quiet) / Rate);
            quiet = 0;
        }
        const double heardMs = 1000.0 * static_cast<double>(recording.last - recording.first) / Rate;
        figures.shortestSweepMs = figures.sweeps == 1 ? heardMs : std::min(figures.shortestSweepMs, heardMs);
        figures.longestSweepMs = std::max(figures.longestSweepMs, heardMs);
    }
    busy = false;
    for (std::thread &worker : workers)
        worker.join();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString missing = PrivateSoundServer::Missing();
    if (!missing.isEmpty()) {
        std::printf("Skipped: %s\n", qPrintable(missing));
        return 0;
    }
    PrivateSoundServer server;
    if (!server.start()) {
        std::fprintf(stderr, "the bench's PulseAudio server did not start\n");
        return 1;
    }
    qputenv("PULSE_SERVER", server.address().toUtf8());

    // First, while the heap holds nothing the benchmarks left.
    const MemoryFigures memory = PlayTenSeconds();
    SoundCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const GapFigures gaps = PlayWhileBusy(server);

    const double baseline = reporter.median("BM_OpenStreamAndWrite");
    std::printf("\nMedians of %d repetitions of %d keys, same run:\n", Repetitions, KeysPerRepetition);
    for (const int held : {0, 1}) {
        const std::string name = "BM_TraceKeyToDevice/" + std::to_string(held);
        const double key = reporter.median(name);
        std::printf("  trace key to its first samples written to the server, %s: %.2f ms = %.2f of the %.0f ms "
                    "budget, %.2f x the baseline\n",
                    held ? "key held (25 a second)" : "from silence", key, key / KeyBudgetMilliseconds,
                    KeyBudgetMilliseconds, key / baseline);
        KeyTimes &times = KeyLatencies[held == 1];
        std::sort(times.all.begin(), times.all.end());
        std::printf("    of its %zu keys 90%% within %.2f ms, the slowest %.2f ms; a key's mean: %.2f ms to the "
                    "stream asked for, %.2f ms to open it\n",
                    times.all.size(), times.all.empty() ? std::nan("") : times.all[times.all.size() * 9 / 10],
                    times.all.empty() ? std::nan("") : times.all.back(), reporter.counter(name + ":to_open_ms"),
                    reporter.counter(name + ":open_ms"));
        if (held)
            std::printf("    %.0f%% of them came while the step before sounded; the %zu that found the sink draining "
                        "it waited for its end: median %.2f ms\n",
                        100 * reporter.counter(name + ":over_a_clip"), times.afterDrain.size(),
                        Median(times.afterDrain));
    }
    std::printf("  baseline, a stream opened on the server and its first piece written, by hand: %.2f ms\n", baseline);
    std::printf("  whole curve (y = 0.02x^2, 3 s) with %d threads busy: %d gaps over 5 ms in %d sweeps recorded; "
                "longest silence inside a sweep %.2f ms; each heard for %.1f to %.1f ms of its %.1f ms\n",
                BusyThreads, gaps.gaps, gaps.sweeps, gaps.longestQuietMs, gaps.shortestSweepMs, gaps.longestSweepMs,
                gaps.expectedMs);
    if (memory.kilobytesBefore >= 0)
        std::printf("  resident memory during a %.1f s sweep: %+ld kB at its peak (budget %+ld kB; %ld kB before with "
                    "the sound off, %+ld kB once played)\n",
                    memory.seconds, memory.kilobytesPeak - memory.kilobytesBefore, MemoryBudgetKilobytes,
                    memory.kilobytesBefore, memory.kilobytesAfter - memory.kilobytesBefore);
    std::printf("  sound off, the graph shown and traced: %d threads, %d streams opened; once heard %d threads (%d "
                "while playing)\n",
                memory.threadsSoundOff, memory.streamsSoundOff, memory.threadsHeard, memory.threadsPlaying);
    return 0;
}
