/*
 * Tests the control panel and how it drives the graph window: the menu texts, the grid drawn at
 * start-up, the clear button Command2, which puts a fresh graph window in place of the old one,
 * the graph window following the panel's window state, and the two ways of ending the program.
 * Each test starts the program with StartProgram, and cleanup resets it. Drawing is checked
 * through GraphPixel at fixed pixels of the graph surface.
 */
#include "app_test_support.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace platform;
using graph_mdl::Single;

class TestControl : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, so the next StartProgram begins from a reset program whatever the
    // last test closed, unloaded or ended.
    void cleanup() { ResetProgram(); }

    void menuAsDesigned()
    {
        frmControl &panel = StartProgram();
        QCOMPARE(panel.menuItem("mnuOpt")->text(), QStringLiteral("&Option"));
        QCOMPARE(panel.menuItem("mnuExt")->text(), QStringLiteral("E&xit"));
    }

    void startUpDrawsTheGridInTheDefaultColors()
    {
        StartProgram();
        QCOMPARE(GraphPixel({5, 5}), qRgb(255, 255, 255));
        QCOMPARE(GraphPixel({6, 5}), qRgb(220, 220, 220));
        // Column 233 is where the y axis is drawn, and it is checked again after a clear to show
        // the grid was redrawn.
        QCOMPARE(GraphPixel({233, 5}), qRgb(100, 100, 100));
        QCOMPARE(Instance<frmGraph>().surface().foreColor(), RGB(0, 0, 0));
    }

    void clearWipesCurvesAndGivesFocusBackToThePanel()
    {
        frmControl &panel = StartProgram();
        QPointer<frmGraph> before = &Instance<frmGraph>();
        Single x = 10.5;
        Single y = 10.5;
        graph_mdl::PlotPoint(Document(), x, y);
        QCOMPARE(GraphPixel({303, 163}), qRgb(0, 0, 0)); // world (10.5, 10.5)

        // The colour is changed before the clear so that the new window paints with it. The pixel
        // that held the point then shows the new background, which proves at once that the point
        // is gone and that the colour took effect.
        SetColor(&graph::GridColors::BackgroundColor, RGB(255, 255, 200));
        panel.control<QPushButton>("Command2")->click();
        // The old window is destroyed by deferred deletion, so those events are flushed before the
        // QPointer can be expected to be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(before.isNull());
        frmGraph &after = Instance<frmGraph>();
        QVERIFY(after.isVisible());
        QCOMPARE(GraphPixel({303, 163}), qRgb(255, 255, 200));
        QCOMPARE(GraphPixel({233, 5}), qRgb(100, 100, 100));
        // Activation goes through the window system, so the test waits for it before asking which
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        QCOMPARE(QApplication::activeWindow(), &panel);
    }

    void clearWorksWithTheGraphWindowUnloaded()
    {
        frmControl &panel = StartProgram();
        // With no graph window loaded, the clear must load one itself and still draw the grid.
        Unload<frmGraph>();
        panel.control<QPushButton>("Command2")->click();
        QVERIFY(Instance<frmGraph>().isVisible());
        QCOMPARE(GraphPixel({233, 5}), qRgb(100, 100, 100));
    }

    void graphWindowFollowsThePanelsWindowState()
    {
        frmControl &panel = StartProgram();
        frmGraph &graph = Instance<frmGraph>();
        panel.showMinimized();
        QCOMPARE(graph.windowStateValue(), WindowState::Minimized);
        panel.showNormal();
        QCOMPARE(graph.windowStateValue(), WindowState::Normal);
        QVERIFY(graph.isVisible());
    }

    void exitMenuEndsTheProgram()
    {
        frmControl &panel = StartProgram();
        panel.menuItem("mnuExt")->trigger();
        QVERIFY(HasEnded());
        QVERIFY(!panel.isVisible());
        QVERIFY(!Instance<frmGraph>().isVisible());
    }

    void closingThePanelEndsTheProgram()
    {
        frmControl &panel = StartProgram();
        panel.close();
        QVERIFY(HasEnded());
        QVERIFY(!LoadedInstance<frmGraph>()->isVisible());
    }

    void clearButtonIsNamedForItsPicture()
    {
        auto *clear = StartProgram().control<QPushButton>("Command2");
        QCOMPARE(clear->accessibleName(), QStringLiteral("ลบทั้งหมด"));
        // The button shows a picture at this size, so its accessible name is what it offers to
        // screen readers.
        QCOMPARE(clear->iconSize(), QSize(100, 23));
    }
};

CURVISTA_TEST_MAIN(TestControl)
#include "test_control.moc"
