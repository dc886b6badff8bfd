#pragma once

#include "graph/engine/key_points.h"
#include "graph/engine/sound_settings.h"

#include <QtGlobal>

#include <span>
#include <vector>

// The graph as sound, for students who cannot see it: the curve's height is
// heard as pitch, its place across the grid as the side it comes from.
namespace graph::sound {

// 16-bit signed samples, left and right interleaved, at this many frames (one
// left and right pair) a second.
constexpr int FrameRate = 44100;
constexpr int Channels = 2;

struct Pcm
{
    std::vector<qint16> samples;

    [[nodiscard]] qint64 frames() const { return static_cast<qint64>(samples.size()) / Channels; }
};

// How long one trace step sounds.
constexpr int StepFrames = FrameRate / 10;

// One step of a trace: the curve's value at x, held for StepFrames. The pitch
// rises from 200 Hz at y = -35 to 1600 Hz at y = 35, by the same interval for
// each equal step of y; it is heard from the left at x = -35 and from the
// right at x = 35; a soft hiss lies under it while y < 0; it is a pure sine
// for x <= 0 and reedy, with odd harmonics, for x > 0. No tone where y is off
// the grid. With earcon, two quick high blips (3520 Hz, 25 ms each, 20 ms
// apart) mark a key point reached or passed, whether the tone sounds or not.
Pcm ToneAt(const Polynomial &curve, double x, bool earcon, const SoundSettings &settings);

// Frames a sweep from fromX to the grid's right edge lasts: the whole grid
// takes settings.sweepSeconds.
qint64 SweepFrames(double fromX, const SoundSettings &settings);

// Where the sweep from fromX is at the given frame, for a cursor that follows
// the sound; the right edge from the sweep's end on.
double XAtFrame(double fromX, qint64 frame, const SoundSettings &settings);

// A sweep along the curve, rendered piece by piece in order, so a long one
// needs no more memory than the piece asked for. The sound is ToneAt's,
// gliding without clicks, with an earcon at each of keyPointXs the sweep
// passes.
class CurveSweep
{
public:
    CurveSweep(const Polynomial &curve, const std::vector<double> &keyPointXs, double fromX,
               const SoundSettings &settings);

    [[nodiscard]] qint64 frames() const { return m_frames; }
    // The frames rendered so far.
    [[nodiscard]] qint64 position() const { return m_next; }

    // Writes the next frames into out, Channels samples each, and returns how
    // many: fewer than out holds only at the end, 0 once there.
    qint64 render(std::span<qint16> out);

private:
    Polynomial m_curve;
    SoundSettings m_settings;
    double m_fromX;
    qint64 m_frames;
    std::vector<qint64> m_earconStarts;
    qint64 m_next = 0;
    // What glides from one frame to the next.
    double m_phase = 0;
    double m_gate = 0;
    double m_hiss = 0;
    double m_reed = 0;
};

// The whole sweep at once: CurveSweep rendered to its end.
Pcm WholeCurve(const Polynomial &curve, const std::vector<double> &keyPointXs, double fromX,
               const SoundSettings &settings);

} // namespace graph::sound
