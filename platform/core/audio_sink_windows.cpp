#include "audio_sink.h"

#include <QMetaObject>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <mmsystem.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// The Win32 waveOut API, which every Windows and Wine have, on a thread of
// the sink's own. Each clip opens the device for itself and closes it at its
// end, so the device is held only while something plays.

namespace {

constexpr int BytesPerFrame = AudioChannels * static_cast<int>(sizeof(qint16));
// What the source is asked for at a time, one piece to a device buffer.
constexpr qint64 PieceFrames = 1024;
// Buffers on the device at once: about a tenth of a second, so that a busy
// machine that keeps the thread waiting does not leave the device without
// sound. A stop drops them all.
constexpr std::size_t PieceCount = 4;
// How often the position is read while a clip plays, in milliseconds.
constexpr DWORD PositionPoll = 10;

QString ErrorText(MMRESULT result)
{
    std::array<wchar_t, MAXERRORLENGTH> text{};
    if (waveOutGetErrorTextW(result, text.data(), static_cast<UINT>(text.size())) != MMSYSERR_NOERROR || !text[0])
        return QStringLiteral("waveOut error %1").arg(result);
    return QString::fromWCharArray(text.data());
}

} // namespace

struct AudioSink::Player
{
    AudioSink *sink = nullptr;
    // Set by play, stop and the sink's end, each after changing what it asks
    // for below; an event stays set until the thread has woken for it.
    HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // Set by the device each time it is done with a buffer.
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);

    std::mutex mutex;
    // The clip to start, and a number that each play and stop raises, which
    // tells the thread its clip is no longer wanted.
    std::optional<AudioSource> next;
    quint64 clip = 0;
    bool quit = false;
    bool playing = false;
    qint64 position = 0;
    bool missing = false;
    bool reported = false;

    std::thread thread;

    Player() = default;
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;
    ~Player()
    {
        CloseHandle(done);
        CloseHandle(wake);
    }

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
    // Plays the clip to its end; the error's text when the device failed.
    std::optional<QString> playClip(quint64 id, AudioSource &source, HWAVEOUT device);
    void ended(quint64 id, bool heard);
    void lost(quint64 id, const QString &error);
};

void AudioSink::Player::run()
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = AudioChannels;
    format.nSamplesPerSec = AudioFrameRate;
    format.nAvgBytesPerSec = AudioFrameRate * BytesPerFrame;
    format.nBlockAlign = BytesPerFrame;
    format.wBitsPerSample = 16;

    for (;;) {
        AudioSource source;
        quint64 id = 0;
        {
            std::lock_guard lock(mutex);
            if (quit)
                return;
            if (next) {
                source = std::move(*next);
                next.reset();
                id = clip;
            }
        }
        if (!source) {
            WaitForSingleObject(wake, INFINITE);
            continue;
        }
        HWAVEOUT device = nullptr;
        const MMRESULT opened =
            waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0, CALLBACK_EVENT);
        if (opened != MMSYSERR_NOERROR) {
            lost(id, ErrorText(opened));
            continue;
        }
        {
            std::lock_guard lock(mutex);
            missing = false;
        }
        const std::optional<QString> error = playClip(id, source, device);
        waveOutClose(device);
        if (error)
            lost(id, *error);
        else
            ended(id, !over(id));
    }
}

std::optional<QString> AudioSink::Player::playClip(quint64 id, AudioSource &source, HWAVEOUT device)
{
    std::array<std::array<qint16, PieceFrames * AudioChannels>, PieceCount> pieces{};
    std::array<WAVEHDR, PieceCount> headers{};
    // Prepared headers are unprepared however the clip ends, once the reset
    // has taken every buffer back from the device.
    std::size_t prepared = 0;
    auto release = [&] {
        waveOutReset(device);
        for (std::size_t i = 0; i < prepared; ++i)
            waveOutUnprepareHeader(device, &headers[i], sizeof(WAVEHDR));
    };
    auto failed = [&](MMRESULT result) {
        release();
        return std::optional<QString>(ErrorText(result));
    };
    for (; prepared < PieceCount; ++prepared) {
        WAVEHDR &header = headers[prepared];
        header.lpData = reinterpret_cast<LPSTR>(pieces[prepared].data());
        header.dwBufferLength = static_cast<DWORD>(PieceFrames * BytesPerFrame);
        if (const MMRESULT result = waveOutPrepareHeader(device, &header, sizeof(WAVEHDR)); result != MMSYSERR_NOERROR)
            return failed(result);
    }

    // The device plays its buffers in the order written and is done with
    // them in that order too: they are filled again from the oldest on.
    std::array<bool, PieceCount> queued{};
    std::size_t oldest = 0;
    qint64 written = 0;
    bool more = true;
    const std::array<HANDLE, 2> events{done, wake};
    for (;;) {
        if (over(id)) {
            release();
            return std::nullopt;
        }
        for (std::size_t i = 0; i < PieceCount; ++i)
            if (queued[i] && (headers[i].dwFlags & WHDR_DONE) != 0)
                queued[i] = false;
        while (more && !queued[oldest]) {
            const qint64 frames = std::clamp(source(pieces[oldest]), qint64{0}, PieceFrames);
            more = frames == PieceFrames;
            if (frames == 0)
                break;
            headers[oldest].dwBufferLength = static_cast<DWORD>(frames * BytesPerFrame);
            if (const MMRESULT result = waveOutWrite(device, &headers[oldest], sizeof(WAVEHDR));
                result != MMSYSERR_NOERROR)
                return failed(result);
            queued[oldest] = true;
            written += frames;
            oldest = (oldest + 1) % PieceCount;
        }

        MMTIME time{};
        time.wType = TIME_SAMPLES;
        if (const MMRESULT result = waveOutGetPosition(device, &time, sizeof time); result != MMSYSERR_NOERROR)
            return failed(result);
        // A device that cannot count frames may count bytes instead.
        const qint64 heard = time.wType == TIME_SAMPLES ? qint64{time.u.sample}
                             : time.wType == TIME_BYTES ? qint64{time.u.cb} / BytesPerFrame
                                                        : 0;
        setPosition(id, std::min(heard, written));

        if (!more && std::none_of(queued.begin(), queued.end(), [](bool inQueue) { return inQueue; })) {
            setPosition(id, written);
            release();
            return std::nullopt;
        }
        WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE, PositionPoll);
    }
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

void AudioSink::Player::lost(quint64 id, const QString &error)
{
    std::lock_guard lock(mutex);
    missing = true;
    if (clip == id)
        playing = false;
    if (reported)
        return;
    reported = true;
    qWarning("No sound device: %s", qPrintable(error));
    QMetaObject::invokeMethod(
        sink, [owner = sink, error] { emit owner->noDevice(error); }, Qt::QueuedConnection);
}

AudioSink::AudioSink(QObject *parent) : QObject(parent), m_player(std::make_unique<Player>())
{
    m_player->sink = this;
    m_player->thread = std::thread([player = m_player.get()] { player->run(); });
}

AudioSink::~AudioSink()
{
    {
        std::lock_guard lock(m_player->mutex);
        m_player->quit = true;
        ++m_player->clip;
    }
    SetEvent(m_player->wake);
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
    SetEvent(m_player->wake);
}

void AudioSink::stop()
{
    {
        std::lock_guard lock(m_player->mutex);
        ++m_player->clip;
        m_player->next.reset();
        m_player->playing = false;
    }
    SetEvent(m_player->wake);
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
