#include "audio_sink.h"

#include <QHash>
#include <QMetaObject>
#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

// The page plays through the Web Audio API, on its only thread: a clip is
// made whole, as the samples of an audio buffer, and the browser plays the
// buffer. The page has one audio context, made at the first clip: browsers
// let a page sound only from a user's gesture, and the first clip comes from
// a key press. Each sink's playing node is kept by the sink's number.

// clang-format off
// 0 when the browser has no audio context; why is in curvistaAudio.error.
EM_JS(int, StartClip, (int sink, int clip, const float *left, const float *right, int frames, int rate), {
    const audio = Module.curvistaAudio = Module.curvistaAudio || {nodes: new Map(), error: ""};
    try {
        if (!audio.context || audio.context.state === "closed") {
            const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
            if (!Context)
                throw new Error("the browser has no Web Audio");
            audio.context = new Context();
        }
        const context = audio.context;
        // A context made or left suspended (a page in the background) plays
        // once resumed.
        if (context.state !== "running")
            context.resume().catch(() => {});
        const buffer = context.createBuffer(2, frames, rate);
        buffer.copyToChannel(HEAPF32.subarray(left >> 2, (left >> 2) + frames), 0);
        buffer.copyToChannel(HEAPF32.subarray(right >> 2, (right >> 2) + frames), 1);
        const node = context.createBufferSource();
        node.buffer = buffer;
        node.connect(context.destination);
        const playing = {node: node, start: context.currentTime};
        node.onended = () => {
            if (audio.nodes.get(sink) !== playing)
                return;
            audio.nodes.delete(sink);
            Module.curvistaAudioEnded(sink, clip);
        };
        audio.nodes.set(sink, playing);
        node.start(playing.start);
        return 1;
    } catch (error) {
        audio.error = String(error && error.message || error);
        return 0;
    }
});
// The node is stopped without telling its end.
EM_JS(void, StopClip, (int sink), {
    const audio = Module.curvistaAudio;
    const playing = audio && audio.nodes.get(sink);
    if (!playing)
        return;
    audio.nodes.delete(sink);
    playing.node.onended = null;
    playing.node.stop();
    playing.node.disconnect();
});
// Seconds since the sink's node started; negative when none plays.
EM_JS(double, ClipTime, (int sink), {
    const audio = Module.curvistaAudio;
    const playing = audio && audio.nodes.get(sink);
    return playing ? Math.max(0, audio.context.currentTime - playing.start) : -1;
});
// clang-format on

namespace platform {

namespace {

// What the source is asked for at a time.
constexpr qint64 PieceFrames = 4096;
// A clip is made whole before it plays: one without an end is cut at this
// length rather than keep the page from going on.
constexpr qint64 LongestFrames = 60LL * AudioFrameRate;

// What tells each sink, by its number, that its clip was heard to its end.
QHash<int, std::function<void(int clip)>> &EndsTold()
{
    static QHash<int, std::function<void(int clip)>> told;
    return told;
}

void OnEnded(int sink, int clip)
{
    if (const auto tell = EndsTold().value(sink))
        tell(clip);
}

} // namespace

EMSCRIPTEN_BINDINGS(curvista_audio_sink)
{
    emscripten::function("curvistaAudioEnded", &OnEnded);
}

struct AudioSink::Player
{
    AudioSink *sink = nullptr;
    int number = 0;
    // Raised by each play and stop: a node's end is told only for the clip
    // still wanted.
    int clip = 0;
    bool playing = false;
    qint64 frames = 0;
    // Where the clip was left, when it no longer plays.
    qint64 position = 0;
    bool missing = false;
    bool reported = false;

    void heardToTheEnd(int id)
    {
        if (id != clip || !playing)
            return;
        playing = false;
        position = frames;
        QMetaObject::invokeMethod(
            sink,
            [owner = sink, id] {
                // Not when another clip has started since.
                if (owner->m_player->clip == id && !owner->m_player->playing)
                    emit owner->finished();
            },
            Qt::QueuedConnection);
    }

    void lost(const QString &error)
    {
        playing = false;
        missing = true;
        if (reported)
            return;
        reported = true;
        qWarning("No sound device: %s", qPrintable(error));
        QMetaObject::invokeMethod(
            sink, [owner = sink, error] { emit owner->noDevice(error); }, Qt::QueuedConnection);
    }

    [[nodiscard]] qint64 heard() const
    {
        const double seconds = ClipTime(number);
        if (seconds < 0)
            return position;
        return std::clamp(static_cast<qint64>(std::floor(seconds * AudioFrameRate)), qint64{0}, frames);
    }
};

AudioSink::AudioSink(QObject *parent) : QObject(parent), m_player(std::make_unique<Player>())
{
    static int count = 0;
    m_player->sink = this;
    m_player->number = ++count;
    EndsTold().insert(m_player->number, [player = m_player.get()](int clip) { player->heardToTheEnd(clip); });
}

AudioSink::~AudioSink()
{
    StopClip(m_player->number);
    EndsTold().remove(m_player->number);
}

void AudioSink::play(AudioSource source)
{
    if (!source) {
        stop();
        return;
    }
    StopClip(m_player->number);
    const int id = ++m_player->clip;
    m_player->playing = true;
    m_player->position = 0;

    // The samples as the browser's buffers hold them: each side apart, as
    // floats from -1 to 1.
    std::vector<float> left;
    std::vector<float> right;
    std::array<qint16, PieceFrames * AudioChannels> piece{};
    for (qint64 frames = PieceFrames; frames == PieceFrames && std::ssize(left) < LongestFrames;) {
        frames = std::clamp(source(piece), qint64{0}, PieceFrames);
        for (qint64 frame = 0; frame < frames; ++frame) {
            left.push_back(static_cast<float>(piece[static_cast<std::size_t>(2 * frame)]) / 32768.0F);
            right.push_back(static_cast<float>(piece[static_cast<std::size_t>(2 * frame + 1)]) / 32768.0F);
        }
    }
    m_player->frames = std::ssize(left);
    // A buffer holds at least a frame: an empty clip is over at once.
    if (left.empty()) {
        m_player->heardToTheEnd(id);
        return;
    }
    if (StartClip(m_player->number, id, left.data(), right.data(), static_cast<int>(left.size()), AudioFrameRate) ==
        0) {
        const emscripten::val audio = emscripten::val::module_property("curvistaAudio");
        m_player->lost(QString::fromStdString(audio["error"].as<std::string>()));
        return;
    }
    m_player->missing = false;
}

void AudioSink::stop()
{
    if (m_player->playing)
        m_player->position = m_player->heard();
    StopClip(m_player->number);
    ++m_player->clip;
    m_player->playing = false;
}

bool AudioSink::playing() const
{
    return m_player->playing;
}

qint64 AudioSink::position() const
{
    return m_player->playing ? m_player->heard() : m_player->position;
}

bool AudioSink::deviceMissing() const
{
    return m_player->missing;
}

} // namespace platform
