#include "platform/core/audio_sink.h"
#include "sound_server_support.h"
#include "test_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cmath>
#include <numbers>

using platform::AudioSink;

namespace {

constexpr int Rate = platform::AudioFrameRate;
constexpr int DeadlineMs = 20000;

// A sine of leftHz on the left and rightHz on the right, from frame `from`.
void FillTone(std::span<qint16> out, qint64 from, double leftHz, double rightHz)
{
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(from + static_cast<qint64>(i / 2)) / Rate;
        const double hz = i % 2 == 0 ? leftHz : rightHz;
        out[i] = static_cast<qint16>(std::lround(8000 * std::sin(2 * std::numbers::pi * hz * t)));
    }
}

std::vector<qint16> Tone(double leftHz, double rightHz, qint64 frames)
{
    std::vector<qint16> samples(static_cast<std::size_t>(frames * 2));
    FillTone(samples, 0, leftHz, rightHz);
    return samples;
}

// The power of one frequency in one channel of interleaved stereo (Goertzel,
// Hann-windowed).
double PowerAt(const std::vector<qint16> &samples, int channel, double hz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / Rate);
    const double n = static_cast<double>(samples.size() / 2);
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (n - 1));
        const double s = samples[2 * i + static_cast<std::size_t>(channel)] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (n * n);
}

} // namespace

// The Linux sink against a PulseAudio server of the test's own, which plays
// into a sink of nothing whose monitor parec records; and against no server.
class TestAudioSink : public QObject
{
    Q_OBJECT

    PrivateSoundServer m_server;
    QString m_missing;

private slots:
    void initTestCase()
    {
        m_missing = PrivateSoundServer::Missing();
        if (m_missing.isEmpty())
            QVERIFY2(m_server.start(), "the test's PulseAudio server did not start");
    }

    void init() { qputenv("PULSE_SERVER", m_server.address().toUtf8()); }

    // A second of 440 Hz on the left and 660 Hz on the right, recorded back
    // from the device: the pitches, the sides and the length all kept.
    void playsTheClipOnTheDevice()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        QProcess parec;
        parec.setProcessEnvironment(m_server.environment());
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("-s"), m_server.address(), QStringLiteral("-d"), QStringLiteral("heard.monitor"),
                     QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                     QStringLiteral("--latency-msec=20"), QStringLiteral("--raw")});
        QVERIFY(parec.waitForStarted(DeadlineMs));
        // Silence comes first: the recording has begun.
        QByteArray recorded;
        QVERIFY2(Eventually([&] {
                     recorded += parec.readAllStandardOutput();
                     return recorded.size() >= Rate / 10 * 4;
                 }),
                 "parec did not begin to record");

        AudioSink sink;
        QSignalSpy finished(&sink, &AudioSink::finished);
        QSignalSpy missing(&sink, &AudioSink::noDevice);
        sink.play(Tone(440, 660, Rate));
        QVERIFY(sink.playing());
        QVERIFY(finished.wait(DeadlineMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(missing.count(), 0);
        QVERIFY(!sink.playing());
        QVERIFY(!sink.deviceMissing());
        QCOMPARE(sink.position(), Rate);

        // Recorded until a tenth of a second of silence follows the tone.
        qint64 first = -1;
        qint64 last = -1;
        auto heardWhole = [&] {
            recorded += parec.readAllStandardOutput();
            const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData());
            const qint64 frames = recorded.size() / 4;
            first = last = -1;
            for (qint64 frame = 0; frame < frames; ++frame)
                if (std::abs(samples[2 * frame]) > 2000) {
                    first = first < 0 ? frame : first;
                    last = frame;
                }
            return first > 0 && frames - last > Rate / 10;
        };
        QVERIFY2(Eventually(heardWhole), qPrintable(QStringLiteral("%1 bytes recorded").arg(recorded.size())));
        parec.kill();
        parec.waitForFinished(DeadlineMs);
        QVERIFY2(std::abs(last - first - Rate) < Rate / 100, qPrintable(QString::number(last - first)));

        const auto *samples = reinterpret_cast<const qint16 *>(recorded.constData());
        const std::vector<qint16> middle(samples + 2 * (first + Rate / 4), samples + 2 * (first + 3 * Rate / 4));
        // Each pitch exact to a few hertz, and on its own side only.
        QVERIFY(PowerAt(middle, 0, 440) > 100 * PowerAt(middle, 0, 430));
        QVERIFY(PowerAt(middle, 0, 440) > 100 * PowerAt(middle, 0, 450));
        QVERIFY(PowerAt(middle, 1, 660) > 100 * PowerAt(middle, 1, 650));
        QVERIFY(PowerAt(middle, 1, 660) > 100 * PowerAt(middle, 1, 670));
        QVERIFY(PowerAt(middle, 0, 440) > 1000 * PowerAt(middle, 0, 660));
        QVERIFY(PowerAt(middle, 1, 660) > 1000 * PowerAt(middle, 1, 440));
    }

    // A clip made as it plays: the position moves on while it plays, stays
    // where a stop left it, and the device is let go; a clip that replaces
    // another is the one that finishes.
    void stopsAndReplacesTheClip()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        AudioSink sink;
        QSignalSpy finished(&sink, &AudioSink::finished);
        const qint64 minute = 60LL * Rate;
        auto endless = [at = qint64{0}, minute](std::span<qint16> out) mutable {
            const qint64 frames = std::min<qint64>(static_cast<qint64>(out.size()) / 2, minute - at);
            FillTone(out.first(static_cast<std::size_t>(frames * 2)), at, 440, 440);
            at += frames;
            return frames;
        };
        sink.play(endless);
        QVERIFY(Eventually([&] { return sink.position() > Rate / 10; }));
        const qint64 before = sink.position();
        QVERIFY(Eventually([&] { return sink.position() > before; }));
        QVERIFY(sink.playing());
        QCOMPARE(m_server.streamsPlaying(), 1);

        sink.stop();
        QVERIFY(!sink.playing());
        const qint64 stoppedAt = sink.position();
        QVERIFY(stoppedAt < minute);
        QVERIFY(Eventually([&] { return m_server.streamsPlaying() == 0; }));
        QCOMPARE(sink.position(), stoppedAt);

        sink.play(endless);
        QVERIFY(Eventually([&] { return sink.position() > 0; }));
        sink.play(Tone(880, 880, Rate / 5));
        QVERIFY(finished.wait(DeadlineMs));
        QCOMPARE(sink.position(), Rate / 5);
        QVERIFY(Eventually([&] { return m_server.streamsPlaying() == 0; }));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!sink.playing());
    }

    // No server where the sink looks: the clip ends unheard at once, and the
    // missing device is told once however often it is tried.
    void withoutADeviceTellsOnce()
    {
        qputenv("PULSE_SERVER", m_server.nowhere().toUtf8());
        AudioSink sink;
        QSignalSpy missing(&sink, &AudioSink::noDevice);
        QSignalSpy finished(&sink, &AudioSink::finished);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound device: ")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^No sound device: ")));
        for (int attempt = 0; attempt < 3; ++attempt) {
            sink.play(Tone(440, 440, Rate));
            QVERIFY(Eventually([&] { return !sink.playing(); }));
            QCoreApplication::processEvents();
            QVERIFY(sink.deviceMissing());
            QCOMPARE(missing.count(), 1);
        }
        QVERIFY(!missing.first().first().toString().isEmpty());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sink.position(), 0);
    }
};

CURVISTA_GUI_TEST_MAIN(TestAudioSink)
#include "test_audio_sink.moc"
