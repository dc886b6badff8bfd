#include "graph/sound/tone_generator.h"
#include "graph/sound/wav_file.h"
#include "test_support.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using graph::Polynomial;
using graph::SoundSettings;
using namespace graph::sound;

Q_DECLARE_METATYPE(Polynomial)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<qint64>)

namespace {

constexpr double Rate = 44100.0;
constexpr qint64 EarconHz = 3520;

// One channel, or both summed (channel -1), of frames [from, from + count).
std::vector<double> Signal(const Pcm &pcm, int channel, qint64 from = 0, qint64 count = -1)
{
    if (count < 0)
        count = pcm.frames() - from;
    std::vector<double> signal;
    for (qint64 frame = from; frame < from + count; ++frame) {
        const auto left = static_cast<double>(pcm.samples[static_cast<std::size_t>(2 * frame)]);
        const auto right = static_cast<double>(pcm.samples[static_cast<std::size_t>(2 * frame + 1)]);
        signal.push_back(channel == 0 ? left : channel == 1 ? right : left + right);
    }
    return signal;
}

// The power of one frequency in the Hann-windowed signal (Goertzel), as the
// square of a sine's amplitude over 16.
double PowerAt(const std::vector<double> &signal, double hz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / Rate);
    const auto n = static_cast<double>(signal.size());
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (n - 1));
        const double s = signal[i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (n * n);
}

// The strongest frequency from 150 Hz to 2 kHz: every 5 Hz, then every
// 0.1 Hz about the best.
double Pitch(const std::vector<double> &signal)
{
    auto strongest = [&](double from, double to, double step) {
        double best = from;
        for (double hz = from; hz <= to; hz += step)
            if (PowerAt(signal, hz) > PowerAt(signal, best))
                best = hz;
        return best;
    };
    const double coarse = strongest(150, 2000, 5);
    return strongest(coarse - 5, coarse + 5, 0.1);
}

// The mean power from 9 kHz up, far above any tone and its harmonics at
// every height but the top's fifth (8 kHz): only hiss is there.
double HissPower(const std::vector<double> &signal)
{
    double sum = 0;
    int count = 0;
    for (double hz = 9000; hz < 21000; hz += 500, ++count)
        sum += PowerAt(signal, hz);
    return sum / count;
}

double Rms(const std::vector<double> &signal)
{
    double sum = 0;
    for (double s : signal)
        sum += s * s;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

double Peak(const std::vector<double> &signal)
{
    double peak = 0;
    for (double s : signal)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// The largest second difference, the signal taken as silent before and
// after: a jump, or a start or stop not faded, shows there.
double LargestBend(std::vector<double> signal)
{
    signal.insert(signal.begin(), 2, 0.0);
    signal.insert(signal.end(), 2, 0.0);
    double largest = 0;
    for (std::size_t i = 1; i + 1 < signal.size(); ++i)
        largest = std::max(largest, std::abs(signal[i - 1] - 2 * signal[i] + signal[i + 1]));
    return largest;
}

bool AllSilent(const Pcm &pcm)
{
    return std::all_of(pcm.samples.begin(), pcm.samples.end(), [](qint16 s) { return s == 0; });
}

// A little-endian number of `size` bytes.
quint32 Number(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<uchar>(bytes.at(at + i));
    return value;
}

quint32 U32(const QByteArray &bytes, qsizetype at)
{
    return Number(bytes, at, 4);
}

quint16 U16(const QByteArray &bytes, qsizetype at)
{
    return static_cast<quint16>(Number(bytes, at, 2));
}

// A WAVE file read back: the header's fields checked, the samples returned.
Pcm ReadWave(const QByteArray &bytes)
{
    Pcm pcm;
    if (bytes.size() < 44 || bytes.left(4) != "RIFF" || bytes.mid(8, 8) != "WAVEfmt " || bytes.mid(36, 4) != "data")
        return pcm;
    const quint32 dataBytes = U32(bytes, 40);
    if (U32(bytes, 4) != bytes.size() - 8 || U32(bytes, 16) != 16 || dataBytes != bytes.size() - 44)
        return pcm;
    for (qsizetype at = 44; at < bytes.size(); at += 2)
        pcm.samples.push_back(static_cast<qint16>(U16(bytes, at)));
    return pcm;
}

const Polynomial Line{0, 1, 0};

} // namespace

class TestToneGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Expected pitches are 200 * 8^((y + 35) / 70), worked out beforehand.
    void pitchRisesWithY_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hz");
        QTest::newRow("y = 0: 200 * 8^0.5") << Line << 0.0 << 565.69;
        QTest::newRow("top edge, y = 35") << Polynomial{0, 0, 35} << -10.0 << 1600.0;
        QTest::newRow("bottom edge, y = -35, hissing") << Polynomial{0, 0, -35} << -20.0 << 200.0;
        QTest::newRow("y = 17.5, reedy: 200 * 8^0.75") << Line << 17.5 << 951.37;
        QTest::newRow("y = -17.5, reedy and hissing: 200 * 8^0.25") << Polynomial{0, 0, -17.5} << 5.0 << 336.36;
        QTest::newRow("parabola x^2 - 4 at 3, y = 5") << Polynomial{1, 0, -4} << 3.0 << 656.27;
        QTest::newRow("parabola x^2 / 2 at -8, y = 32") << Polynomial{0.5, 0, 0} << -8.0 << 1463.58;
    }
    void pitchRisesWithY()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, x);
        QFETCH(double, hz);
        const Pcm step = ToneAt(curve, x, false, {});
        QCOMPARE(step.frames(), StepFrames);
        QVERIFY2(std::abs(Pitch(Signal(step, -1)) - hz) < hz * 0.005,
                 qPrintable(QString::number(Pitch(Signal(step, -1)))));
    }

    // Equal power: the left channel's share of the level is cos((x + 35) / 70 * 90°).
    void heardFromXsSide_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("leftShare");
        QTest::newRow("left edge: left only") << -35.0 << 1.0;
        QTest::newRow("halfway left: cos 22.5°") << -17.5 << 0.9239;
        QTest::newRow("middle: both alike") << 0.0 << 0.7071;
        QTest::newRow("halfway right: cos 67.5°") << 17.5 << 0.3827;
        QTest::newRow("right edge: right only") << 35.0 << 0.0;
    }
    void heardFromXsSide()
    {
        QFETCH(double, x);
        QFETCH(double, leftShare);
        const Pcm step = ToneAt(Polynomial{0, 0, 10}, x, false, {});
        const double left = Rms(Signal(step, 0));
        const double right = Rms(Signal(step, 1));
        QVERIFY(left + right > 1000);
        QVERIFY2(std::abs(left / std::hypot(left, right) - leftShare) < 0.005,
                 qPrintable(QString::number(left / std::hypot(left, right))));
    }

    void hissOnlyBelowTheXAxis_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("hiss");
        QTest::newRow("just below") << Polynomial{0, 0, -0.5} << -3.0 << true;
        QTest::newRow("just above") << Polynomial{0, 0, 0.5} << -3.0 << false;
        QTest::newRow("on the axis") << Line << 0.0 << false;
        QTest::newRow("near the bottom") << Polynomial{0, 0, -34} << -30.0 << true;
        QTest::newRow("below, right of the y axis") << Polynomial{1, 0, -20} << 2.0 << true;
        QTest::newRow("above, right of the y axis") << Line << 30.0 << false;
        QTest::newRow("below the grid: silent") << Polynomial{0, 0, -40} << -3.0 << false;
    }
    void hissOnlyBelowTheXAxis()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, x);
        QFETCH(bool, hiss);
        const std::vector<double> signal = Signal(ToneAt(curve, x, false, {}), -1);
        // A hiss 80 times below full scale puts about 2e-7 of 32767^2 in each
        // band; without one only rounding is there, far below.
        const double power = HissPower(signal) / (32767.0 * 32767.0);
        if (hiss)
            QVERIFY2(power > 2e-8, qPrintable(QString::number(power)));
        else
            QVERIFY2(power < 2e-10, qPrintable(QString::number(power)));
    }

    // Odd harmonics at a third and a fifth of the fundamental's amplitude
    // right of the y axis: the third's power is a ninth of it there.
    void reedyRightOfTheYAxis_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("reedy");
        QTest::newRow("far left") << -30.0 << false;
        QTest::newRow("just left") << -0.5 << false;
        QTest::newRow("on the axis") << 0.0 << false;
        QTest::newRow("just right") << 0.5 << true;
        QTest::newRow("far right") << 30.0 << true;
    }
    void reedyRightOfTheYAxis()
    {
        QFETCH(double, x);
        QFETCH(bool, reedy);
        // y = 10: 200 * 8^(45 / 70) Hz.
        const double hz = 761.36;
        const std::vector<double> signal = Signal(ToneAt(Polynomial{0, 0, 10}, x, false, {}), -1);
        const double third = PowerAt(signal, 3 * hz) / PowerAt(signal, hz);
        const double fifth = PowerAt(signal, 5 * hz) / PowerAt(signal, hz);
        if (reedy) {
            QVERIFY2(std::abs(third - 1.0 / 9) < 0.01, qPrintable(QString::number(third)));
            QVERIFY2(std::abs(fifth - 1.0 / 25) < 0.005, qPrintable(QString::number(fifth)));
        } else {
            QVERIFY2(third < 1e-6 && fifth < 1e-6, qPrintable(QString::number(third)));
        }
    }

    void silentOffTheGrid_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("x");
        QTest::newRow("above: x^2 at 6") << Polynomial{1, 0, 0} << 6.0;
        QTest::newRow("above: 2x at 20") << Polynomial{0, 2, 0} << 20.0;
        QTest::newRow("below: -36") << Polynomial{0, 0, -36} << -1.0;
        QTest::newRow("just below: -35.01") << Polynomial{0, 0, -35.01} << 10.0;
        QTest::newRow("x not a number") << Line << std::nan("");
    }
    void silentOffTheGrid()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, x);
        const Pcm step = ToneAt(curve, x, false, {});
        QCOMPARE(step.frames(), StepFrames);
        QVERIFY(AllSilent(step));
    }

    // The earcon is two blips of 3520 Hz, each 25 ms, 20 ms apart, at the
    // step's start: found as that frequency much stronger in the first blip
    // than in the gap, where a harmonic of the tone would be as strong.
    void earconOnlyWhenAsked_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("x");
        QTest::newRow("origin") << Line << 0.0;
        QTest::newRow("top right corner") << Line << 35.0;
        QTest::newRow("vertex below the axis") << Polynomial{1, 0, -20} << 0.0;
        QTest::newRow("a fifth harmonic at 3520 Hz: y = 7.36") << Polynomial{0, 0, 7.36} << 10.0;
        QTest::newRow("curve off the grid") << Polynomial{1, 0, 0} << 10.0;
    }
    void earconOnlyWhenAsked()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, x);
        const qint64 blip = 1102;
        const qint64 gap = 882;
        for (bool earcon : {false, true}) {
            const Pcm step = ToneAt(curve, x, earcon, {});
            const double inBlip = PowerAt(Signal(step, -1, 0, blip), EarconHz);
            const double inGap = PowerAt(Signal(step, -1, blip, gap), EarconHz);
            const double secondBlip = PowerAt(Signal(step, -1, blip + gap, blip), EarconHz);
            if (earcon)
                QVERIFY2(inBlip > 3 * inGap && secondBlip > 3 * inGap, qPrintable(QString::number(inBlip / inGap)));
            else
                QVERIFY2(inBlip < 1.5 * inGap + 1, qPrintable(QString::number(inBlip / inGap)));
        }
    }

    // A sine's second difference is at most (2 pi f / rate)^2 times its
    // amplitude; a start or stop not faded bends far more.
    void stepStartsAndEndsWithoutClicks_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("hz");
        QTest::newRow("on the axis") << Polynomial{0, 0, 0} << -10.0 << 565.69;
        QTest::newRow("halfway up") << Polynomial{0, 0, 17.5} << -35.0 << 951.37;
        QTest::newRow("top") << Polynomial{0, 0, 35} << 0.0 << 1600.0;
    }
    void stepStartsAndEndsWithoutClicks()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, x);
        QFETCH(double, hz);
        const std::vector<double> signal = Signal(ToneAt(curve, x, false, {}), 0);
        const double bend = std::pow(2 * std::numbers::pi * hz / Rate, 2) * Peak(signal);
        QVERIFY(Peak(signal) > 1000);
        QVERIFY2(LargestBend(signal) < 1.2 * bend + 2, qPrintable(QString::number(LargestBend(signal) / bend)));
    }

    void volumeScalesTheSound_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("level");
        QTest::newRow("silent") << 0.0 << 0.0;
        QTest::newRow("half") << 0.5 << 0.5;
        QTest::newRow("full") << 1.0 << 1.0;
        QTest::newRow("beyond full") << 1.5 << 1.0;
        QTest::newRow("below silent") << -1.0 << 0.0;
    }
    void volumeScalesTheSound()
    {
        QFETCH(double, volume);
        QFETCH(double, level);
        const double full = Rms(Signal(ToneAt(Line, -5, true, {.volume = 1.0}), -1));
        const double rms = Rms(Signal(ToneAt(Line, -5, true, {.volume = volume}), -1));
        QVERIFY2(std::abs(rms / full - level) < 0.001, qPrintable(QString::number(rms / full)));
    }

    // The whole grid takes the sweep's seconds, a part of it its share.
    void sweepLastsItsShareOfTheSeconds_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("fromX");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("3 s, whole grid") << 3.0 << -35.0 << qint64{132300};
        QTest::newRow("10 s, whole grid") << 10.0 << -35.0 << qint64{441000};
        QTest::newRow("1 s, whole grid") << 1.0 << -35.0 << qint64{44100};
        QTest::newRow("3 s, from the middle") << 3.0 << 0.0 << qint64{66150};
        QTest::newRow("3 s, from 28: a tenth") << 3.0 << 28.0 << qint64{13230};
        QTest::newRow("too short: 1 s") << 0.2 << -35.0 << qint64{44100};
        QTest::newRow("too long: 10 s") << 60.0 << -35.0 << qint64{441000};
        QTest::newRow("from left of the grid: its edge") << 3.0 << -50.0 << qint64{132300};
        QTest::newRow("from the right edge: nothing") << 3.0 << 35.0 << qint64{0};
    }
    void sweepLastsItsShareOfTheSeconds()
    {
        QFETCH(double, seconds);
        QFETCH(double, fromX);
        QFETCH(qint64, frames);
        const SoundSettings settings{.sweepSeconds = seconds};
        QCOMPARE(SweepFrames(fromX, settings), frames);
        QCOMPARE(WholeCurve(Line, {}, fromX, settings).frames(), frames);
        // The cursor: at the start, halfway, at the end and after it.
        const double start = std::clamp(fromX, -35.0, 35.0);
        QCOMPARE(XAtFrame(fromX, 0, settings), start);
        QVERIFY(std::abs(XAtFrame(fromX, frames / 2, settings) - (start + 35) / 2) < 1e-3);
        QCOMPARE(XAtFrame(fromX, frames, settings), 35.0);
        QCOMPARE(XAtFrame(fromX, frames + 1000, settings), 35.0);
    }

    // y = x from the left edge in 3 s, saved: the file's fields, its length,
    // and the pitch low at the start, at y = 0 where the cursor is at 0, and
    // high at the end.
    void sweepSavesAsAWaveFile()
    {
        const SoundSettings settings{.volume = 0.8, .sweepSeconds = 3};
        const Pcm sweep = WholeCurve(Line, {0.0}, -35, settings);
        const QByteArray wave = WavBytes(sweep);
        QCOMPARE(wave.size(), 44 + 3 * 44100 * 4);
        QCOMPARE(wave.left(4), QByteArray("RIFF"));
        QCOMPARE(U32(wave, 4), quint32(36 + 3 * 44100 * 4));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(U32(wave, 16), 16u);
        QCOMPARE(U16(wave, 20), quint16(1));
        QCOMPARE(U16(wave, 22), quint16(2));
        QCOMPARE(U32(wave, 24), 44100u);
        QCOMPARE(U32(wave, 28), 44100u * 4);
        QCOMPARE(U16(wave, 32), quint16(4));
        QCOMPARE(U16(wave, 34), quint16(16));
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        QCOMPARE(U32(wave, 40), quint32(3 * 44100 * 4));

        const Pcm read = ReadWave(wave);
        QCOMPARE(read.samples, sweep.samples);
        const qint64 window = 2205;
        const qint64 frames = read.frames();
        QCOMPARE(frames, 132300);
        const double start = Pitch(Signal(read, -1, 0, window));
        const double middle = Pitch(Signal(read, -1, frames / 2 - window / 2, window));
        const double end = Pitch(Signal(read, -1, frames - window, window));
        QVERIFY2(std::abs(start - 200) < 10, qPrintable(QString::number(start)));
        QVERIFY(std::abs(XAtFrame(-35, frames / 2, settings)) < 1e-9);
        QVERIFY2(std::abs(middle - 565.69) < 3, qPrintable(QString::number(middle)));
        QVERIFY2(std::abs(end - 1600) < 80, qPrintable(QString::number(end)));
    }

    // The sweep with key points differs from the one without only where an
    // earcon sounds: 70 ms from where the sweep reaches each point, 1890
    // frames for each unit of x in a 3 s sweep; one at the very end starts
    // early enough to be heard whole.
    void sweepEarconsAtTheKeyPoints_data()
    {
        QTest::addColumn<std::vector<double>>("keyXs");
        QTest::addColumn<double>("fromX");
        QTest::addColumn<std::vector<qint64>>("starts");
        QTest::newRow("vertex and roots of x^2 - 4")
            << std::vector<double>{-2, 0, 2} << -35.0 << std::vector<qint64>{62370, 66150, 69930};
        QTest::newRow("points in any order")
            << std::vector<double>{10, -30} << -35.0 << std::vector<qint64>{9450, 85050};
        QTest::newRow("at the start") << std::vector<double>{-35} << -35.0 << std::vector<qint64>{0};
        QTest::newRow("at the end") << std::vector<double>{35} << -35.0 << std::vector<qint64>{132300 - 3086};
        QTest::newRow("passed before the start") << std::vector<double>{-2, 0, 2} << 1.0 << std::vector<qint64>{1890};
        QTest::newRow("off the grid") << std::vector<double>{40, std::nan("")} << -35.0 << std::vector<qint64>{};
    }
    void sweepEarconsAtTheKeyPoints()
    {
        QFETCH(std::vector<double>, keyXs);
        QFETCH(double, fromX);
        QFETCH(std::vector<qint64>, starts);
        const Polynomial curve{1, 0, -4};
        const Pcm with = WholeCurve(curve, keyXs, fromX, {});
        const Pcm without = WholeCurve(curve, {}, fromX, {});
        QCOMPARE(with.frames(), without.frames());
        const qint64 earconFrames = 3086;
        std::vector<double> difference;
        for (std::size_t i = 0; i < with.samples.size(); i += 2)
            difference.push_back(double(with.samples[i]) - double(without.samples[i]) + double(with.samples[i + 1]) -
                                 double(without.samples[i + 1]));
        for (std::size_t frame = 0; frame < difference.size(); ++frame) {
            const auto at = static_cast<qint64>(frame);
            const bool inEarcon = std::any_of(starts.begin(), starts.end(), [&](qint64 start) {
                return at >= start - 1 && at <= start + earconFrames + 1;
            });
            if (!inEarcon)
                QVERIFY2(std::abs(difference[frame]) <= 2, qPrintable(QString::number(frame)));
        }
        for (qint64 start : starts) {
            const std::vector<double> blip(difference.begin() + start, difference.begin() + start + 1102);
            QVERIFY(Peak(blip) > 1000);
            QVERIFY(PowerAt(blip, EarconHz) > 100 * PowerAt(blip, EarconHz / 2));
        }
    }

    // Where the curve enters and leaves the grid above the x axis, left of
    // the y axis: a pure sine throughout, faded in and out, so it bends no
    // more than a 1600 Hz sine would.
    void sweepWithoutClicks_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::newRow("leaves the top: 2x + 70") << Polynomial{0, 2, 70};
        QTest::newRow("enters and leaves the top: (x + 20)^2 / 2 + 5") << Polynomial{0.5, 20, 205};
    }
    void sweepWithoutClicks()
    {
        QFETCH(Polynomial, curve);
        const std::vector<double> signal = Signal(WholeCurve(curve, {}, -35, {}), 0);
        QVERIFY(Peak(signal) > 1000);
        QVERIFY2(LargestBend(signal) < 0.06 * Peak(signal), qPrintable(QString::number(LargestBend(signal))));
    }

    // The same sound every time, however the sweep is cut in pieces.
    void soundIsReproducible()
    {
        const Polynomial curve{0.1, 1, -20};
        const std::vector<double> keyXs{-16.18, -5, 6.18};
        QCOMPARE(ToneAt(curve, -3, true, {}).samples, ToneAt(curve, -3, true, {}).samples);
        const Pcm whole = WholeCurve(curve, keyXs, -35, {});
        QCOMPARE(WholeCurve(curve, keyXs, -35, {}).samples, whole.samples);
        for (std::size_t piece : {1, 1000, 4097}) {
            CurveSweep sweep(curve, keyXs, -35, {});
            std::vector<qint16> samples;
            std::vector<qint16> out(piece * 2);
            while (const qint64 frames = sweep.render(out))
                samples.insert(samples.end(), out.begin(), out.begin() + frames * 2);
            QCOMPARE(sweep.position(), sweep.frames());
            QCOMPARE(samples, whole.samples);
        }
    }
};

CURVISTA_GUI_TEST_MAIN(TestToneGenerator)
#include "test_tone_generator.moc"
