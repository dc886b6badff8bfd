#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// What a sink plays: 16-bit signed samples, left and right interleaved, at
// this many frames (one left and right pair) a second.
constexpr int AudioFrameRate = 44100;
constexpr int AudioChannels = 2;

// Fills out, AudioChannels samples a frame, with the clip's next frames and
// returns how many it wrote; fewer than out holds only at the clip's end, 0
// once there. It is called on the sink's own thread, piece by piece, so a
// long clip is made as it plays.
using AudioSource = std::function<qint64(std::span<qint16> out)>;

// Plays one clip at a time on the sound device. Nothing here waits for the
// device: a clip starts, stops or fails on the sink's thread. Without a
// device, or when the device is lost, the clip ends unheard and noDevice is
// emitted, the first time only.
class AudioSink : public QObject
{
    Q_OBJECT

public:
    explicit AudioSink(QObject *parent = nullptr);
    // Stops the clip and lets the device go.
    ~AudioSink() override;
    AudioSink(const AudioSink &) = delete;
    AudioSink &operator=(const AudioSink &) = delete;

    // Starts the clip, ending the one playing.
    void play(AudioSource source);
    void play(std::vector<qint16> samples);
    void stop();

    // From play until the clip has been heard to its end, stopped or failed.
    [[nodiscard]] bool playing() const;
    // Frames of the clip heard so far, the device's delay allowed for: where
    // a cursor following the sound is.
    [[nodiscard]] qint64 position() const;
    // The last clip found no device.
    [[nodiscard]] bool deviceMissing() const;

signals:
    // The clip was heard to its end; not after stop, nor once replaced.
    void finished();
    void noDevice(const QString &reason);

private:
    struct Player;
    std::unique_ptr<Player> m_player;
};

} // namespace platform
