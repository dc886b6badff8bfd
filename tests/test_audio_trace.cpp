#include "app_test_support.h"
#include "graph/window/audio_trace.h"
#include "sound_server_support.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>

using namespace platform;

namespace {

const QString Parabola = QStringLiteral("y  =  1x²  +  0x  +  -4");
const QString NoDevice = QStringLiteral("ไม่มีอุปกรณ์เสียง");

AudioTrace &Audio(const frmGraph &graph)
{
    return *graph.findChild<AudioTrace *>();
}

QString LastLine(const frmGraph &graph)
{
    return graph.accessibleDescription().split(u'\n').last();
}

// Hearing turned on as a user turns it on, from the graph's key.
void Hear(frmGraph &graph)
{
    QTest::keyClick(&graph, Qt::Key_S);
}

} // namespace

// The trace heard, in the graph window: turned on and set from the keys,
// the cursor riding on the sound of the whole curve, and a machine without
// a sound device told once. A PulseAudio server of the test's own plays
// into nothing.
class TestAudioTrace : public QObject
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

    void init() { qputenv("PULSE_SERVER", (m_missing.isEmpty() ? m_server.address() : m_server.nowhere()).toUtf8()); }

    // Off until asked for; S turns it on and starts the trace where none is.
    void offUntilTurnedOn()
    {
        frmGraph &graph = GraphWithTwoCurves();
        QVERIFY(!Document().sound().on);
        QTest::keyClick(&graph, Qt::Key_T);
        // Its keys are left to others while it is off.
        QTest::keyClick(&graph, Qt::Key_BracketLeft);
        QTest::keyClick(&graph, Qt::Key_Space);
        QCOMPARE(Document().sound().sweepSeconds, 3.0);
        QVERIFY(!Audio(graph).sweeping());
        QTest::keyClick(&graph, Qt::Key_Escape);

        Hear(graph);
        QVERIFY(Document().sound().on);
        QCOMPARE(graph.accessibleDescription(), Parabola + ": x = 0, y = -4");
        Hear(graph);
        QVERIFY(!Document().sound().on);
    }

    // [ and ] set how long the whole curve takes, 1 to 10 seconds; - and +
    // the loudness, 0 to 100 percent; each said beside the trace.
    void keysSetTheSound_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("said");
        using Keys = QList<int>;
        // clang-format off
        QTest::newRow("slower")          << Keys{Qt::Key_BracketLeft}      << 4.0  << 0.8 << "เล่นทั้งเส้นใน 4 วินาที";
        QTest::newRow("slowest")         << Keys(9, Qt::Key_BracketLeft)   << 10.0 << 0.8 << "เล่นทั้งเส้นใน 10 วินาที";
        QTest::newRow("fastest")         << Keys(3, Qt::Key_BracketRight)  << 1.0  << 0.8 << "เล่นทั้งเส้นใน 1 วินาที";
        QTest::newRow("quieter")         << Keys{Qt::Key_Minus}            << 3.0  << 0.7 << "ความดัง 70%";
        QTest::newRow("silent")          << Keys(9, Qt::Key_Minus)         << 3.0  << 0.0 << "ความดัง 0%";
        QTest::newRow("loudest")         << Keys(3, Qt::Key_Plus)          << 3.0  << 1.0 << "ความดัง 100%";
        QTest::newRow("= as + unshifted") << Keys{Qt::Key_Equal}           << 3.0  << 0.9 << "ความดัง 90%";
        // clang-format on
    }
    void keysSetTheSound()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, seconds);
        QFETCH(double, volume);
        QFETCH(QString, said);
        frmGraph &graph = GraphWithTwoCurves();
        Hear(graph);
        for (const int key : keys)
            QTest::keyClick(&graph, static_cast<Qt::Key>(key));
        QCOMPARE(Document().sound().sweepSeconds, seconds);
        QVERIFY(std::abs(Document().sound().volume - volume) < 1e-9);
        QCOMPARE(LastLine(graph), said);
        // The next step says only where the trace is.
        QTest::keyClick(&graph, Qt::Key_Right);
        QCOMPARE(graph.accessibleDescription(), Parabola + ": x = 1, y = -3");
    }

    // The choice and the settings are the document's: the graph window that
    // Clear loads again keeps them, its menu's switch checked.
    void keptWhenTheGraphIsLoadedAgain()
    {
        frmGraph &graph = GraphWithTwoCurves();
        Hear(graph);
        QTest::keyClick(&graph, Qt::Key_BracketLeft);
        Instance<frmControl>().findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        graph_mdl::DrawGrid(Document());
        const frmGraph &again = Instance<frmGraph>();
        QVERIFY(Document().sound().on);
        QCOMPARE(Document().sound().sweepSeconds, 4.0);
        const QList<QAction *> actions = again.actions();
        const auto hear = std::find_if(actions.begin(), actions.end(),
                                       [](const QAction *action) { return action->text() == "ฟังเส้นกราฟ"; });
        QVERIFY(hear != actions.end());
        QVERIFY((*hear)->isChecked());
    }

    // Space plays the curve from the trace's x on; the trace follows the
    // sound to the grid's edge, a second Space pauses it where it is and a
    // third goes on from there.
    void theTraceRidesOnTheSound()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        frmGraph &graph = GraphWithTwoCurves();
        Hear(graph);
        QTest::keyClick(&graph, Qt::Key_BracketRight);
        QTest::keyClick(&graph, Qt::Key_BracketRight);
        QTest::keyClick(&graph, Qt::Key_Space);
        QVERIFY(Audio(graph).sweeping());
        QVERIFY(Eventually([&] { return graph.tracePosition()->x > 5; }));
        // A new pace goes on from where the sound is, and stays said as it plays.
        QTest::keyClick(&graph, Qt::Key_BracketLeft);
        const double repaced = graph.tracePosition()->x;
        QVERIFY(Audio(graph).sweeping());
        QVERIFY(Eventually([&] { return graph.tracePosition()->x > repaced + 1; }));
        QCOMPARE(LastLine(graph), QStringLiteral("เล่นทั้งเส้นใน 2 วินาที"));
        QTest::keyClick(&graph, Qt::Key_Space);
        QVERIFY(!Audio(graph).sweeping());
        const double paused = graph.tracePosition()->x;
        QVERIFY(Eventually([&] { return m_server.streamsPlaying() == 0; }));
        QCOMPARE(graph.tracePosition()->x, paused);

        QTest::keyClick(&graph, Qt::Key_Space);
        QVERIFY(Eventually([&] { return !Audio(graph).sweeping(); }));
        QCOMPARE(graph.tracePosition()->x, 35.0);
    }

    // An arrow while the curve plays stops it there and sounds the step.
    void aStepEndsThePlay()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        frmGraph &graph = GraphWithTwoCurves();
        Hear(graph);
        QTest::keyClick(&graph, Qt::Key_Space);
        QVERIFY(Eventually([&] { return graph.tracePosition()->x > 1; }));
        QTest::keyClick(&graph, Qt::Key_Right);
        QVERIFY(!Audio(graph).sweeping());
        const double stepped = graph.tracePosition()->x;
        // Once the step's tone is over, nothing is playing that could move it.
        QVERIFY(Eventually([&] { return m_server.streamsPlaying() == 0; }));
        QCOMPARE(graph.tracePosition()->x, stepped);
    }

    // No sound server: said once beside the trace, which goes on as before;
    // a play ends at once.
    void withoutADeviceSaysSoOnce()
    {
        qputenv("PULSE_SERVER", m_server.nowhere().toUtf8());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound device: ")));
        frmGraph &graph = GraphWithTwoCurves();
        Hear(graph);
        QVERIFY(Eventually([&] { return LastLine(graph).startsWith(NoDevice); }));
        QTest::keyClick(&graph, Qt::Key_Right);
        QTest::keyClick(&graph, Qt::Key_Space);
        QVERIFY(Eventually([&] { return !Audio(graph).sweeping(); }));
        QTest::keyClick(&graph, Qt::Key_Right);
        QCOMPARE(graph.accessibleDescription(), "รากของสมการ (2, 0)\n" + Parabola + ": x = 2, y = 0");
    }
};

CURVISTA_TEST_MAIN(TestAudioTrace)
#include "test_audio_trace.moc"
