#pragma once

#include "app/frmcontrol.h"
#include "app/frmmain.h"
#include "app/graph_mdl.h"
#include "app/program.h"
#include "graph/window/frmgraph.h"
#include "widget_test_support.h"

#include <memory>

// The run under test, made on first use; it goes before the application does.
inline std::unique_ptr<Program> &TheProgram()
{
    static std::unique_ptr<Program> program;
    if (!program) {
        program = std::make_unique<Program>();
        static const bool removed = [] {
            qAddPostRoutine([] { TheProgram().reset(); });
            return true;
        }();
        Q_UNUSED(removed);
    }
    return program;
}

// A fresh process: no windows, and a fresh document with its colors zero.
inline void ResetProgram()
{
    TheProgram().reset();
    TheProgram();
}

inline graph::GraphDocument &Document()
{
    return TheProgram()->document();
}

// Sets one of the colors a clearing draws the grid in, without a step.
inline void SetColor(platform::Color graph::GridColors::*which, platform::Color color)
{
    graph::GridColors colors = Document().colors();
    colors.*which = color;
    Document().setColors(colors);
}

// Start-up without waiting the splash's second: Main, then its first tick.
inline frmControl &StartProgram()
{
    ResetProgram();
    graph_mdl::Main(Document());
    platform::Instance<frmMain>().Timer1_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return platform::Instance<frmControl>();
}

// Makes the window active, as a click on it does; whether it became active.
inline bool Activate(QWidget &window)
{
    window.activateWindow();
    // A tool window counts as active while the window it stays above is:
    // wait for its own activation.
    return QTest::qWaitFor([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// The graph window with the grid, y = 2x - 1 and y = x² - 4, shown.
inline frmGraph &GraphWithTwoCurves()
{
    StartProgram();
    graph_mdl::DrawGrid(Document());
    graph_mdl::PlotLinear(Document(), 2, -1);
    graph_mdl::PlotParabola(Document(), 1, 0, -4);
    frmGraph &graph = platform::Instance<frmGraph>();
    graph.Show();
    if (!Activate(graph))
        QTest::qFail("the graph window did not become active", __FILE__, __LINE__);
    return graph;
}

// Where a window's client area stands, from the primary screen's corner.
inline QPoint ClientPlace(const platform::Form &form)
{
    return form.client()->mapToGlobal(QPoint(0, 0)) - QGuiApplication::primaryScreen()->geometry().topLeft();
}

// A pixel of the graph window at ratio 1, where world (0, 0) is pixel
// (233, 233) and world (2, 4) is pixel (246, 206). A line is sampled at the
// centre of each pixel column (row, where steep): x + 10 lights (100, 299),
// as x = -19.925 there.
inline QRgb GraphPixel(QPoint devicePixel)
{
    return platform::Instance<frmGraph>().surface().image().pixel(devicePixel);
}
