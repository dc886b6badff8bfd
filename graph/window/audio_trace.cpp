#include "audio_trace.h"

#include "trace_keys.h"

#include "graph/engine/trace_stops.h"
#include "graph/sound/tone_generator.h"
#include "platform/core/audio_sink.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Often enough for the trace to look as if it rode on the sound.
constexpr int CursorInterval = 30;
constexpr double VolumeStep = 0.1;
constexpr double SweepStep = 1.0;

} // namespace

AudioTrace::AudioTrace(graph::GraphDocument &document, TraceKeys &trace, QObject *parent)
    : GraphInteraction(parent), m_document(document), m_trace(trace)
{
    m_cursor.setInterval(CursorInterval);
    connect(&m_cursor, &QTimer::timeout, this, &AudioTrace::followSweep);
    connect(&m_trace, &GraphInteraction::changed, this, &AudioTrace::followTrace);
}

AudioTrace::~AudioTrace() = default;

platform::AudioSink &AudioTrace::sink()
{
    if (!m_sink) {
        m_sink = std::make_unique<platform::AudioSink>();
        connect(m_sink.get(), &platform::AudioSink::finished, this, &AudioTrace::sweepEnded);
        // The sink says so once: a student without speakers is not told at each step.
        connect(m_sink.get(), &platform::AudioSink::noDevice, this, [this](const QString &reason) {
            stopSweep();
            //: Beside the trace: the graph cannot be heard; the reason follows.
            m_trace.remark(QCoreApplication::translate("frmGraph", "ไม่มีอุปกรณ์เสียง: %1").arg(reason));
        });
    }
    return *m_sink;
}

void AudioTrace::setOn(bool on)
{
    m_document.sound().on = on;
    if (!on) {
        stopSweep();
        if (m_sink)
            m_sink->stop();
    } else if (m_trace.position()) {
        m_heard = m_trace.position();
        soundStep();
    } else {
        m_trace.start();
    }
}

// Only a move is heard: a remark beside the trace is not.
void AudioTrace::followTrace()
{
    const std::optional<graph::TracePosition> &position = m_trace.position();
    if (!on() || std::exchange(m_heard, position) == position || m_following)
        return;
    // A move of the user's own ends the sweep where it is.
    stopSweep();
    if (!position) {
        if (m_sink)
            m_sink->stop();
        return;
    }
    soundStep();
}

void AudioTrace::soundStep()
{
    const graph::TracePosition position = *m_trace.position();
    const graph::Polynomial curve = *graph::PolynomialOf(m_document.model().record().curves()[position.curve]);
    const bool earcon = !m_trace.passed().empty();
    sink().play(graph::sound::ToneAt(curve, position.x, earcon, m_document.sound()).samples);
}

bool AudioTrace::keyPressed(const QKeyEvent &event)
{
    if (!on() || !m_trace.position() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    graph::SoundSettings &sound = m_document.sound();
    switch (event.key()) {
    case Qt::Key_Space:
        if (sweeping())
            stopSweep();
        else
            playSweep();
        return true;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight: {
        const double by = event.key() == Qt::Key_BracketLeft ? SweepStep : -SweepStep;
        sound.sweepSeconds = std::clamp(sound.sweepSeconds + by, graph::SoundSettings::ShortestSweep,
                                        graph::SoundSettings::LongestSweep);
        // A sweep playing goes on from where it is at the new pace.
        if (sweeping()) {
            stopSweep();
            playSweep();
        }
        //: Beside the trace: how long playing the curve across the whole grid now takes.
        m_trace.remark(QCoreApplication::translate("frmGraph", "เล่นทั้งเส้นใน %1 วินาที").arg(sound.sweepSeconds));
        return true;
    }
    case Qt::Key_Minus:
    case Qt::Key_Plus:
    case Qt::Key_Equal: {
        const double by = event.key() == Qt::Key_Minus ? -VolumeStep : VolumeStep;
        sound.volume = std::clamp(std::round((sound.volume + by) * 10) / 10, 0.0, 1.0);
        //: Beside the trace: the loudness of the graph's sound, 0 to 100 percent.
        m_trace.remark(QCoreApplication::translate("frmGraph", "ความดัง %1%").arg(qRound(sound.volume * 100)));
        if (!sweeping())
            soundStep();
        return true;
    }
    default:
        return false;
    }
}

void AudioTrace::playSweep()
{
    const graph::TracePosition position = *m_trace.position();
    // From the right edge there is nothing left to hear: the curve again.
    const double from = position.x >= graph::GridLimit ? -graph::GridLimit : position.x;
    const graph::DrawingRecord &record = m_document.model().record();
    auto sweep = std::make_shared<graph::sound::CurveSweep>(*graph::PolynomialOf(record.curves()[position.curve]),
                                                            stopsOf(position.curve), from, m_document.sound());
    sink().play([sweep](std::span<qint16> out) { return sweep->render(out); });
    m_sweepFrom = from;
    m_cursor.start();
    followSweep();
}

std::vector<double> AudioTrace::stopsOf(std::size_t curve) const
{
    const std::vector<graph::KeyPoint> keyPoints = graph::CurveStops(m_document.model().record(), curve);
    std::vector<double> stops(keyPoints.size());
    std::transform(keyPoints.begin(), keyPoints.end(), stops.begin(),
                   [](const graph::KeyPoint &stop) { return stop.at.x(); });
    return stops;
}

std::optional<graph::sound::Pcm> AudioTrace::wholeCurve() const
{
    const graph::DrawingRecord &record = m_document.model().record();
    const std::optional<graph::TracePosition> traced = m_trace.position();
    const std::optional<graph::TracePosition> curve = traced ? traced : graph::StartTrace(record, std::nullopt);
    if (!curve)
        return std::nullopt;
    return graph::sound::WholeCurve(*graph::PolynomialOf(record.curves()[curve->curve]), stopsOf(curve->curve),
                                    -graph::GridLimit, m_document.sound());
}

void AudioTrace::stopSweep()
{
    if (!std::exchange(m_sweepFrom, std::nullopt))
        return;
    m_cursor.stop();
    if (m_sink)
        m_sink->stop();
}

void AudioTrace::followSweep()
{
    if (!m_sweepFrom)
        return;
    moveTraceTo(graph::sound::XAtFrame(*m_sweepFrom, sink().position(), m_document.sound()));
    // A clip the device lost, or never had, ends unheard and unannounced.
    if (!sink().playing())
        stopSweep();
}

void AudioTrace::moveTraceTo(double x)
{
    m_following = true;
    m_trace.follow(x);
    m_following = false;
}

void AudioTrace::sweepEnded()
{
    if (!m_sweepFrom)
        return;
    moveTraceTo(graph::GridLimit);
    m_sweepFrom.reset();
    m_cursor.stop();
}

void AudioTrace::addScreenMarks(graph::GraphMarks & /*marks*/) const {}

QString AudioTrace::description() const
{
    return {};
}
