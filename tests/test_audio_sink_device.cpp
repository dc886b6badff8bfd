#include "platform/core/audio_sink.h"
#include "test_support.h"

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using platform::AudioSink;

namespace {

constexpr qint64 Rate = platform::AudioFrameRate;
constexpr qint64 Minute = 60 * Rate;
constexpr int DeadlineMs = 20000;

// Silence: played as any clip is, yet heard by no one where the test runs.
std::vector<qint16> Silence(qint64 frames)
{
    return std::vector<qint16>(static_cast<std::size_t>(frames * platform::AudioChannels), 0);
}

// A minute of silence, made as it plays.
platform::AudioSource LongSilence()
{
    return [at = qint64{0}](std::span<qint16> out) mutable {
        const qint64 frames = std::min<qint64>(static_cast<qint64>(out.size()) / platform::AudioChannels, Minute - at);
        std::fill(out.begin(), out.end(), qint16{0});
        at += frames;
        return frames;
    };
}

// Polls until the condition holds or the deadline passes; with the events
// held back, when a signal must not be delivered meanwhile.
bool Eventually(const std::function<bool()> &condition, bool deliverEvents = true)
{
    const QDeadlineTimer deadline(DeadlineMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        if (deliverEvents)
            QTest::qWait(5);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

// The sink on whatever sound device the machine has, or on none (a build
// machine, Wine without a sound server): either a clip is heard to its end
// or the missing device is told once; either way a stop, a new clip or the
// sink's end ends a clip at any moment.
class TestAudioSinkDevice : public QObject
{
    Q_OBJECT

private slots:
    void aClipIsHeardOrTheDeviceIsTold()
    {
        AudioSink sink;
        QSignalSpy finished(&sink, &AudioSink::finished);
        QSignalSpy missing(&sink, &AudioSink::noDevice);
        const qint64 frames = Rate / 2;
        // Not asked whether it plays: without a device the clip may have
        // failed before the question.
        sink.play(Silence(frames));
        std::vector<qint64> positions;
        QVERIFY(Eventually([&] {
            positions.push_back(sink.position());
            return !finished.isEmpty() || !missing.isEmpty();
        }));

        if (!missing.isEmpty()) {
            const QString reason = missing.first().first().toString();
            QVERIFY(!reason.isEmpty());
            // However often it is tried, the clip ends unheard and the
            // device is told missing once.
            for (int attempt = 0; attempt < 3; ++attempt) {
                QVERIFY(Eventually([&] { return !sink.playing(); }));
                QCoreApplication::processEvents();
                QVERIFY(sink.deviceMissing());
                QCOMPARE(sink.position(), 0);
                QCOMPARE(missing.count(), 1);
                QCOMPARE(finished.count(), 0);
                sink.play(Silence(frames));
            }
            return;
        }

        // The position moved on with the sound, never back, and stopped at
        // the clip's end.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!sink.playing());
        QVERIFY(!sink.deviceMissing());
        QCOMPARE(sink.position(), frames);
        QVERIFY(std::is_sorted(positions.begin(), positions.end()));
        QVERIFY2(std::any_of(positions.begin(), positions.end(), [&](qint64 at) { return at > 0 && at < frames; }),
                 "the position did not move while the clip played");
        // The device is taken again for the next clip.
        sink.play(Silence(frames));
        QVERIFY(finished.wait(DeadlineMs));
        QCOMPARE(finished.count(), 2);
        QCOMPARE(missing.count(), 0);
    }

    // A long clip stopped, or replaced, part way: it never finishes, and
    // the short one after it does, where there is a device.
    void aClipEndsWhenAnotherStarts_data()
    {
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("stopped") << true;
        QTest::newRow("replaced") << false;
    }

    void aClipEndsWhenAnotherStarts()
    {
        QFETCH(bool, stopFirst);
        AudioSink sink;
        QSignalSpy finished(&sink, &AudioSink::finished);
        sink.play(LongSilence());
        QVERIFY(Eventually([&] { return sink.position() > 0 || !sink.playing(); }));
        const bool heard = !sink.deviceMissing();
        if (stopFirst) {
            sink.stop();
            QVERIFY(!sink.playing());
            const qint64 stoppedAt = sink.position();
            QVERIFY(stoppedAt < Minute);
            QCoreApplication::processEvents();
            QCOMPARE(sink.position(), stoppedAt);
        }
        const qint64 frames = Rate / 10;
        sink.play(Silence(frames));
        QVERIFY(Eventually([&] { return !sink.playing(); }));
        if (heard) {
            QVERIFY(Eventually([&] { return !finished.isEmpty(); }));
            QCOMPARE(sink.position(), frames);
        }
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), heard ? 1 : 0);
    }

    // The sink ended at each stage of a clip: it lets the device go and
    // tells nothing after.
    void theSinkEndsAtAnyMoment_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("as the clip starts") << 0;
        QTest::newRow("while it plays") << 1;
        QTest::newRow("with its end not yet told") << 2;
    }

    void theSinkEndsAtAnyMoment()
    {
        QFETCH(int, stage);
        auto sink = std::make_unique<AudioSink>();
        int told = 0;
        connect(sink.get(), &AudioSink::finished, this, [&] { ++told; });
        connect(sink.get(), &AudioSink::noDevice, this, [&] { ++told; });
        if (stage == 2) {
            sink->play(Silence(Rate / 20));
            QVERIFY(Eventually([&] { return !sink->playing(); }, false));
        } else {
            sink->play(LongSilence());
            if (stage == 1)
                QVERIFY(Eventually([&] { return sink->position() > 0 || !sink->playing(); }));
        }
        const int toldBefore = told;
        sink.reset();
        QCoreApplication::processEvents();
        QCOMPARE(told, toldBefore);
    }
};

CURVISTA_GUI_TEST_MAIN(TestAudioSinkDevice)
#include "test_audio_sink_device.moc"
