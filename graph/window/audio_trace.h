#pragma once

#include "graph_interaction.h"

#include "graph/engine/graph_document.h"
#include "graph/engine/trace.h"
#include "graph/sound/tone_generator.h"

#include <QTimer>

#include <memory>
#include <optional>

class TraceKeys;

namespace platform {
class AudioSink;
} // namespace platform

// The trace heard: while it is on, each move of the trace sounds the traced
// curve there, with an earcon where the move reaches or passes a point of
// interest. Space plays the curve from the trace's x to the grid's right
// edge, the trace following the sound, and pauses it; [ and ] make the sweep
// slower and faster, - and + quieter and louder.
class AudioTrace : public GraphInteraction
{
    Q_OBJECT

public:
    AudioTrace(graph::GraphDocument &document, TraceKeys &trace, QObject *parent);
    ~AudioTrace() override;
    AudioTrace(const AudioTrace &) = delete;
    AudioTrace &operator=(const AudioTrace &) = delete;

    // Turns hearing on or off; on starts the trace where none is.
    void setOn(bool on);
    [[nodiscard]] bool on() const { return m_document.sound().on; }
    // Playing the traced curve from the trace's x on.
    [[nodiscard]] bool sweeping() const { return m_sweepFrom.has_value(); }
    // The whole sweep of the traced curve, or of the last line or parabola
    // drawn while there is no trace; none where neither is drawn.
    [[nodiscard]] std::optional<graph::sound::Pcm> wholeCurve() const;

    bool keyPressed(const QKeyEvent &event) override;
    void addScreenMarks(graph::GraphMarks &marks) const override;
    [[nodiscard]] QString description() const override;

private:
    void followTrace();
    void soundStep();
    void playSweep();
    // The traced curve's key points and crossings, where a sweep sounds them.
    [[nodiscard]] std::vector<double> stopsOf(std::size_t curve) const;
    void stopSweep();
    void followSweep();
    // The trace moved by the sweep, which is then not heard as a step.
    void moveTraceTo(double x);
    void sweepEnded();
    // Made at the first sound, so a run that never listens opens no device.
    platform::AudioSink &sink();

    graph::GraphDocument &m_document;
    TraceKeys &m_trace;
    std::unique_ptr<platform::AudioSink> m_sink;
    // Where the sweep playing started; the trace follows it by m_cursor.
    std::optional<double> m_sweepFrom;
    QTimer m_cursor;
    // The trace's place last heard, or followed by the sweep.
    std::optional<graph::TracePosition> m_heard;
    bool m_following = false;
};
