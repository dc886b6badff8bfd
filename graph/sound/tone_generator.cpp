#include "tone_generator.h"

#include "graph/engine/mapping.h"
#include "platform/core/audio_sink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace graph::sound {

// The sink plays what is made here as it is.
static_assert(FrameRate == platform::AudioFrameRate && Channels == platform::AudioChannels);

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double GridSpan = 2 * GridLimit;

// Three octaves from the bottom of the grid to its top.
constexpr double LowHz = 200.0;
constexpr double OctavesAcross = 3.0;

// Shares of full scale at volume 1; together they never clip.
constexpr double ToneLevel = 0.5;
constexpr double HissLevel = 0.08;
constexpr double EarconLevel = 0.3;
constexpr double FullScale = 32767.0;

// Every start and stop, and every change of what sounds, takes 5 ms: an
// abrupt one is heard as a click.
constexpr int EdgeFrames = FrameRate / 200;
constexpr double GlidePerFrame = 1.0 / EdgeFrames;

// The earcon: two blips of 25 ms, 20 ms apart, above the trace's own
// fundamental range.
constexpr double EarconHz = 3520.0;
constexpr int BlipFrames = FrameRate / 40;
constexpr int BlipGapFrames = FrameRate / 50;
constexpr int EarconFrames = 2 * BlipFrames + BlipGapFrames;

// The hiss is the same in every run, and the same however a sweep is cut in
// pieces: each frame's value depends on its index alone.
constexpr std::uint64_t HissSeed = 0x43757276697374aULL;

double Limited(double value, double low, double high, double fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

double Volume(const SoundSettings &settings)
{
    return Limited(settings.volume, 0.0, 1.0, 0.0);
}

double SweepSeconds(const SoundSettings &settings)
{
    return Limited(settings.sweepSeconds, SoundSettings::ShortestSweep, SoundSettings::LongestSweep,
                   SoundSettings{}.sweepSeconds);
}

double StartX(double fromX)
{
    return Limited(fromX, -GridLimit, GridLimit, -GridLimit);
}

// How far x moves in one frame of a sweep.
double XPerFrame(const SoundSettings &settings)
{
    return GridSpan / (SweepSeconds(settings) * FrameRate);
}

bool OnGrid(double y)
{
    return std::abs(y) <= GridLimit;
}

// Equal steps of y are equal musical intervals.
double Frequency(double y)
{
    const double height = (Limited(y, -GridLimit, GridLimit, 0.0) + GridLimit) / GridSpan;
    return LowHz * std::exp2(OctavesAcross * height);
}

// A uniform value in [-1, 1): SplitMix64 of the frame's index.
double Hiss(qint64 frame)
{
    std::uint64_t z = HissSeed + static_cast<std::uint64_t>(frame) * 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
}

// A raised-cosine rise over the first EdgeFrames of a span and fall over its
// last.
double Edge(qint64 frame, qint64 length)
{
    const qint64 fromEdge = std::min(frame, length - 1 - frame);
    if (fromEdge >= EdgeFrames)
        return 1.0;
    if (fromEdge < 0)
        return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / EdgeFrames);
}

// The earcon's value `since` frames after it began.
double Earcon(qint64 since)
{
    if (since < 0 || since >= EarconFrames)
        return 0.0;
    const qint64 inBlip = since < BlipFrames ? since : since - BlipFrames - BlipGapFrames;
    if (inBlip < 0)
        return 0.0;
    return Edge(inBlip, BlipFrames) * std::sin(TwoPi * EarconHz * static_cast<double>(since) / FrameRate);
}

// A sine, with odd harmonics in the share reed: towards a square wave.
double Wave(double phase, double reed)
{
    return std::sin(phase) + reed * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
}

qint16 Sample(double value)
{
    return static_cast<qint16>(std::clamp(std::lround(value * FullScale), -32768L, 32767L));
}

// Writes one frame, heard from x's side at equal power.
void Put(std::span<qint16> out, qint64 frame, double mono, double x)
{
    const double angle = (std::clamp(x, -GridLimit, GridLimit) + GridLimit) / GridSpan * (std::numbers::pi / 2);
    out[static_cast<std::size_t>(frame * Channels)] = Sample(mono * std::cos(angle));
    out[static_cast<std::size_t>(frame * Channels + 1)] = Sample(mono * std::sin(angle));
}

double Toward(double value, double target)
{
    return value < target ? std::min(target, value + GlidePerFrame) : std::max(target, value - GlidePerFrame);
}

} // namespace

Pcm ToneAt(const Polynomial &curve, double x, bool earcon, const SoundSettings &settings)
{
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(StepFrames) * Channels, 0);
    if (!std::isfinite(x))
        return pcm;
    const double y = curve.at(x);
    const double volume = Volume(settings);
    const double tone = OnGrid(y) ? volume : 0.0;
    const double hiss = y < 0 ? 1.0 : 0.0;
    const double reed = x > 0 ? 1.0 : 0.0;
    const double step = TwoPi * Frequency(y) / FrameRate;
    for (qint64 frame = 0; frame < StepFrames; ++frame) {
        const double phase = step * static_cast<double>(frame);
        double mono = tone * Edge(frame, StepFrames) * (ToneLevel * Wave(phase, reed) + HissLevel * hiss * Hiss(frame));
        if (earcon)
            mono += volume * EarconLevel * Earcon(frame);
        Put(pcm.samples, frame, mono, x);
    }
    return pcm;
}

qint64 SweepFrames(double fromX, const SoundSettings &settings)
{
    return std::llround((GridLimit - StartX(fromX)) / XPerFrame(settings));
}

double XAtFrame(double fromX, qint64 frame, const SoundSettings &settings)
{
    const double from = StartX(fromX);
    return std::min(GridLimit, from + static_cast<double>(std::max<qint64>(frame, 0)) * XPerFrame(settings));
}

CurveSweep::CurveSweep(const Polynomial &curve, const std::vector<double> &keyPointXs, double fromX,
                       const SoundSettings &settings)
    : m_curve(curve), m_settings(settings), m_fromX(StartX(fromX)), m_frames(SweepFrames(fromX, settings))
{
    // Each earcon begins as the sweep reaches its point; one at the very end
    // begins early enough to be heard whole.
    const double xPerFrame = XPerFrame(settings);
    const qint64 lastStart = std::max<qint64>(0, m_frames - EarconFrames);
    for (double x : keyPointXs) {
        if (!(x >= m_fromX && x <= GridLimit))
            continue;
        m_earconStarts.push_back(std::min(lastStart, static_cast<qint64>(std::ceil((x - m_fromX) / xPerFrame))));
    }
    std::sort(m_earconStarts.begin(), m_earconStarts.end());

    const double y = curve.at(m_fromX);
    m_gate = OnGrid(y) ? 1.0 : 0.0;
    m_hiss = y < 0 ? 1.0 : 0.0;
    m_reed = m_fromX > 0 ? 1.0 : 0.0;
}

qint64 CurveSweep::render(std::span<qint16> out)
{
    const qint64 count = std::min(static_cast<qint64>(out.size()) / Channels, m_frames - m_next);
    const double volume = Volume(m_settings);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 frame = m_next + i;
        const double x = XAtFrame(m_fromX, frame, m_settings);
        const double y = m_curve.at(x);
        const bool onGrid = OnGrid(y);
        m_gate = Toward(m_gate, onGrid ? 1.0 : 0.0);
        m_hiss = Toward(m_hiss, onGrid && y < 0 ? 1.0 : 0.0);
        m_reed = Toward(m_reed, x > 0 ? 1.0 : 0.0);

        double mono =
            m_gate * Edge(frame, m_frames) * (ToneLevel * Wave(m_phase, m_reed) + HissLevel * m_hiss * Hiss(frame));
        auto earcon = std::lower_bound(m_earconStarts.begin(), m_earconStarts.end(), frame - EarconFrames + 1);
        for (; earcon != m_earconStarts.end() && *earcon <= frame; ++earcon)
            mono += EarconLevel * Earcon(frame - *earcon);
        Put(out, i, volume * mono, x);

        // The phase runs on through silence, so the tone comes back without a
        // jump.
        m_phase = std::fmod(m_phase + TwoPi * Frequency(y) / FrameRate, TwoPi);
    }
    m_next += count;
    return count;
}

Pcm WholeCurve(const Polynomial &curve, const std::vector<double> &keyPointXs, double fromX,
               const SoundSettings &settings)
{
    CurveSweep sweep(curve, keyPointXs, fromX, settings);
    Pcm pcm;
    pcm.samples.resize(static_cast<std::size_t>(sweep.frames() * Channels));
    sweep.render(pcm.samples);
    return pcm;
}

} // namespace graph::sound
