#include "audio_sink.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// PulseAudio's simple, blocking API on a thread of the sink's own: a desktop
// with PipeWire serves it as well. Each clip opens a stream of its own and
// closes it at its end, so the device is held only while something plays.

namespace {

constexpr int BytesPerFrame = AudioChannels * static_cast<int>(sizeof(qint16));
// What the source is asked for at a time; a stop is heard at most this late,
// beyond the device's own delay.
constexpr qint64 PieceFrames = 1024;
// The server is kept this far ahead, so that a busy machine that keeps the
// thread waiting does not leave the device without sound; a stop drops it.
constexpr pa_usec_t AheadMicroseconds = 250'000;
// How often the position is read while the last of a clip is heard, and how
// long past its due end the server may take before the drain is asked for.
constexpr auto DrainPoll = std::chrono::milliseconds(10);
constexpr auto DrainSlack = std::chrono::milliseconds(50);

qint64 FramesOf(pa_usec_t microseconds)
{
    return static_cast<qint64>(microseconds * AudioFrameRate / 1'000'000);
}

} // namespace

struct AudioSink::Player
{
    AudioSink *sink = nullptr;
    QByteArray application;

    std::mutex mutex;
    std::condition_variable wake;
    // What the caller asked for: the clip to start, and a number that each
    // play and stop raises, which tells the thread its clip is no longer
    // wanted.
    std::optional<AudioSource> next;
    quint64 clip = 0;
    bool quit = false;
    bool playing = false;
    qint64 position = 0;
    bool missing = false;
    bool reported = false;

    std::thread thread;

    bool over(quint64 id)
    {
        std::lock_guard lock(mutex);
        return quit || clip != id;
    }

    void setPosition(quint64 id, qint64 frames)
    {
        std::lock_guard lock(mutex);
        if (clip == id)
            position = std::max(position, frames);
    }

    void run();
    // Plays the clip to its end; false when the device failed.
    bool playClip(quint64 id, AudioSource &source, pa_simple *stream, std::string &error);
    void ended(quint64 id, bool heard);
    void lost(quint64 id, const std::string &error);
};

void AudioSink::Player::run()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, AudioFrameRate, AudioChannels};
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<uint32_t>(-1);
    buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(AheadMicroseconds, &spec));
    // Playing starts once a piece is there, and a clip shorter than that is
    // started by the drain at its end.
    buffer.prebuf = static_cast<uint32_t>(PieceFrames * BytesPerFrame);
    buffer.minreq = static_cast<uint32_t>(-1);
    buffer.fragsize = static_cast<uint32_t>(-1);

    for (;;) {
        AudioSource source;
        quint64 id = 0;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return quit || next.has_value(); });
            if (quit)
                return;
            source = std::move(*next);
            next.reset();
            id = clip;
        }
        int code = 0;
        pa_simple *stream = pa_simple_new(nullptr, application.constData(), PA_STREAM_PLAYBACK, nullptr, "graph", &spec,
                                          nullptr, &buffer, &code);
        if (!stream) {
            lost(id, pa_strerror(code));
            continue;
        }
        {
            std::lock_guard lock(mutex);
            missing = false;
        }
        std::string error;
        const bool played = playClip(id, source, stream, error);
        pa_simple_free(stream);
        if (played)
            ended(id, !over(id));
        else
            lost(id, error);
    }
}

bool AudioSink::Player::playClip(quint64 id, AudioSource &source, pa_simple *stream, std::string &error)
{
    int code = 0;
    auto failed = [&] {
        error = pa_strerror(code);
        return false;
    };
    std::vector<qint16> piece(static_cast<std::size_t>(PieceFrames * AudioChannels));
    qint64 written = 0;
    auto heard = [&](pa_usec_t delay) { setPosition(id, std::clamp(written - FramesOf(delay), qint64{0}, written)); };

    for (bool more = true; more;) {
        if (over(id)) {
            pa_simple_flush(stream, &code);
            return true;
        }
        const qint64 frames = std::clamp(source(piece), qint64{0}, PieceFrames);
        more = frames == PieceFrames;
        if (frames > 0 && pa_simple_write(stream, piece.data(), static_cast<size_t>(frames * BytesPerFrame), &code) < 0)
            return failed();
        written += frames;
        const pa_usec_t delay = pa_simple_get_latency(stream, &code);
        if (delay == static_cast<pa_usec_t>(-1))
            return failed();
        heard(delay);
    }

    // The last of the clip: the cursor follows it as the server plays it
    // out, and a new clip may end it at any moment. Only a clip the server
    // has not played out by the time it should have (one it never started)
    // is left to the drain, which a new clip cannot interrupt.
    pa_usec_t delay = pa_simple_get_latency(stream, &code);
    if (delay == static_cast<pa_usec_t>(-1))
        return failed();
    const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(delay) + DrainSlack;
    while (delay != static_cast<pa_usec_t>(-1) && delay > 0 && std::chrono::steady_clock::now() < due) {
        heard(delay);
        std::unique_lock lock(mutex);
        if (wake.wait_for(lock, DrainPoll, [&] { return quit || clip != id; })) {
            lock.unlock();
            pa_simple_flush(stream, &code);
            return true;
        }
        lock.unlock();
        delay = pa_simple_get_latency(stream, &code);
    }
    if (delay == static_cast<pa_usec_t>(-1))
        return failed();
    if (delay > 0 && !over(id) && pa_simple_drain(stream, &code) < 0)
        return failed();
    setPosition(id, written);
    return true;
}

// The end is told from under the lock: a receiver of the signal finds the
// clip ended, and whoever finds it ended has the signal on its way.
void AudioSink::Player::ended(quint64 id, bool heard)
{
    std::lock_guard lock(mutex);
    if (clip != id)
        return;
    playing = false;
    if (heard)
        QMetaObject::invokeMethod(
            sink,
            [owner = sink, id] {
                // Not when another clip has started since.
                if (!owner->m_player->over(id))
                    emit owner->finished();
            },
            Qt::QueuedConnection);
}

void AudioSink::Player::lost(quint64 id, const std::string &error)
{
    std::lock_guard lock(mutex);
    missing = true;
    if (clip == id)
        playing = false;
    if (reported)
        return;
    reported = true;
    qWarning("No sound device: %s", error.c_str());
    QMetaObject::invokeMethod(
        sink, [owner = sink, reason = QString::fromStdString(error)] { emit owner->noDevice(reason); },
        Qt::QueuedConnection);
}

AudioSink::AudioSink(QObject *parent) : QObject(parent), m_player(std::make_unique<Player>())
{
    m_player->sink = this;
    m_player->application = QCoreApplication::applicationName().toUtf8();
    m_player->thread = std::thread([player = m_player.get()] { player->run(); });
}

AudioSink::~AudioSink()
{
    {
        std::lock_guard lock(m_player->mutex);
        m_player->quit = true;
        ++m_player->clip;
    }
    m_player->wake.notify_all();
    m_player->thread.join();
}

void AudioSink::play(AudioSource source)
{
    if (!source) {
        stop();
        return;
    }
    {
        std::lock_guard lock(m_player->mutex);
        ++m_player->clip;
        m_player->next = std::move(source);
        m_player->playing = true;
        m_player->position = 0;
    }
    m_player->wake.notify_all();
}

void AudioSink::stop()
{
    {
        std::lock_guard lock(m_player->mutex);
        ++m_player->clip;
        m_player->next.reset();
        m_player->playing = false;
    }
    m_player->wake.notify_all();
}

bool AudioSink::playing() const
{
    std::lock_guard lock(m_player->mutex);
    return m_player->playing;
}

qint64 AudioSink::position() const
{
    std::lock_guard lock(m_player->mutex);
    return m_player->position;
}

bool AudioSink::deviceMissing() const
{
    std::lock_guard lock(m_player->mutex);
    return m_player->missing;
}

} // namespace platform
