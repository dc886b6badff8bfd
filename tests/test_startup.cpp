#include "app_test_support.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace platform;

namespace {

// Records which top-level windows are shown, in order, and whether the graph
// window already had its grid at the moment it was shown.
class ShowRecorder : public QObject
{
public:
    QStringList shown;
    bool graphHadGridWhenShown = false;
    QElapsedTimer sinceMain;
    qint64 panelShownAfterMs = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = qobject_cast<Form *>(watched);
        if (event->type() == QEvent::Show && form) {
            shown << QString::fromLatin1(form->metaObject()->className());
            if (qobject_cast<frmControl *>(form))
                panelShownAfterMs = sinceMain.elapsed();
            if (auto *graph = qobject_cast<frmGraph *>(form))
                graphHadGridWhenShown = graph->surface().image().pixel(233, 10) == qRgb(100, 100, 100);
        }
        return false;
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ResetProgram(); }

    // A program made afresh: nothing has set the colors yet.
    void colorsAreZeroBeforeMain()
    {
        QCOMPARE(platform::ColorValue(Document().colors().AxisColor), 0U);
        QCOMPARE(platform::ColorValue(Document().colors().BackgroundColor), 0U);
    }

    void mainShowsOnlyTheSplash()
    {
        graph_mdl::Main(Document());
        QVERIFY(Instance<frmMain>().isVisible());
        QVERIFY(!LoadedInstance<frmControl>());
        QVERIFY(!LoadedInstance<frmGraph>());
        auto *timer = Instance<frmMain>().findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        // Only a page, which shows the splash before the program comes, shortens it.
        QCOMPARE(timer->interval(), 1000);
    }

    void aboutASecondAfterMainPanelAndGraphShowAndTheSplashGoes()
    {
        ShowRecorder recorder;
        qApp->installEventFilter(&recorder);
        recorder.sinceMain.start();
        graph_mdl::Main(Document());
        QTRY_VERIFY_WITH_TIMEOUT(!LoadedInstance<frmMain>(), 5000);
        qApp->removeEventFilter(&recorder);
        QCOMPARE(recorder.shown, QStringList({"frmMain", "frmControl", "frmGraph"}));
        QVERIFY(recorder.graphHadGridWhenShown);
        // Not before the splash's whole second (a coarse timer would fire up to
        // 50 ms early), give or take the clocks' rounding; no upper bound, as a
        // busy machine may be late.
        QVERIFY2(recorder.panelShownAfterMs >= 990, qPrintable(QString::number(recorder.panelShownAfterMs)));
        QVERIFY(Instance<frmControl>().isVisible());
        QVERIFY(Instance<frmGraph>().isVisible());
    }

    // So that the splash's tick only shows them, which a page's short
    // remaining splash depends on.
    void panelAndGraphAreLoadedBehindTheSplash()
    {
        graph_mdl::Main(Document());
        // Only the splash's own showing may load them here, not its tick.
        Instance<frmMain>().findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        QTRY_VERIFY(LoadedInstance<frmControl>() && LoadedInstance<frmGraph>());
        QVERIFY(Instance<frmMain>().isVisible());
        QVERIFY(!Instance<frmControl>().isVisible());
        QVERIFY(!Instance<frmGraph>().isVisible());
        QCOMPARE(Instance<frmGraph>().surface().image().pixel(233, 10), qRgb(100, 100, 100));
    }

    void onlyTheFirstTickActs()
    {
        graph_mdl::Main(Document());
        QPointer<frmMain> splash = &Instance<frmMain>();
        splash->Timer1_Timer();
        QCOMPARE(splash->tickCount(), 1);
        frmControl *panel = LoadedInstance<frmControl>();
        frmGraph *graph = LoadedInstance<frmGraph>();
        QVERIFY(panel && graph);
        QVERIFY(!LoadedInstance<frmMain>());
        // A tick still queued for the unloaded splash finds nothing to do.
        splash->Timer1_Timer();
        QCOMPARE(splash->tickCount(), 2);
        QCOMPARE(LoadedInstance<frmControl>(), panel);
        QCOMPARE(LoadedInstance<frmGraph>(), graph);
        QVERIFY(!LoadedInstance<frmMain>());
    }
};

CURVISTA_TEST_MAIN(TestStartup)
#include "test_startup.moc"
