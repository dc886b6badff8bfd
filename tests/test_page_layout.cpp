#include "app/page_layout.h"
#include "app_test_support.h"
#include "dialogs/frmexplore.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "dialogs/frmtable.h"
#include "platform/forms/page.h"

#include <QRect>

#include <vector>

using namespace page_layout;
using platform::Instance;

namespace {

QSize Framed(QSize size, const Fit &fit)
{
    return size.grownBy((platform::PageWindowFrame() / fit.scale).toMargins());
}

struct Laid
{
    QRect graph;
    QRect panel;
    std::vector<QRect> dialogs;
};

Laid LayOut(const Fit &fit)
{
    const WindowSizes sizes = DesignedWindowSizes();
    Laid laid;
    laid.graph = QRect(FramePlace(fit, sizes.graph, Role::Graph, sizes.graph), sizes.graph);
    const QSize panel = Framed(sizes.panel, fit);
    laid.panel = QRect(FramePlace(fit, sizes.graph, Role::Panel, panel), panel);
    for (const QSize dialog : {frmLinear::ClientSize(), frmPara::ClientSize(), frmOpt::ClientSize()}) {
        const QSize framed = Framed(dialog, fit);
        laid.dialogs.emplace_back(FramePlace(fit, sizes.graph, Role::Dialog, framed), framed);
    }
    return laid;
}

// Every window whole on the page, and none over the graph.
QString FaultIn(const Fit &fit)
{
    const QRectF page(QPointF(), fit.screen);
    const Laid laid = LayOut(fit);
    if (!page.contains(laid.graph))
        return QStringLiteral("the graph goes off the page");
    if (!page.contains(laid.panel) || laid.panel.intersects(laid.graph))
        return QStringLiteral("the panel is off the page or over the graph");
    for (const QRect &dialog : laid.dialogs) {
        if (!page.contains(dialog) || dialog.intersects(laid.graph))
            return QStringLiteral("a dialog is off the page or over the graph");
    }
    return {};
}

// Explore Curve's and the table's designed sizes, which the windows are
// checked to have below.
constexpr QSize ExploreSize(520, 360);
constexpr QSize TableSize(320, 456);

// The tool windows whole on the page, each clear of the graph and the panel.
QString ToolFaultIn(const Fit &fit, const std::vector<QSize> &tools)
{
    const WindowSizes sizes = DesignedWindowSizes();
    const QRect page(QPoint(), fit.screen.toSize());
    const QRect graph(FramePlace(fit, sizes.graph, Role::Graph, sizes.graph), sizes.graph);
    const QSize panelFrame = Framed(sizes.panel, fit);
    const QRect panel(FramePlace(fit, sizes.graph, Role::Panel, panelFrame), panelFrame);
    if (!page.contains(graph) || !page.contains(panel) || panel.intersects(graph))
        return QStringLiteral("the graph or the panel is out of place");
    for (const QSize tool : tools) {
        const QSize framed = Framed(tool, fit);
        const QRect window(FramePlace(fit, sizes.graph, Role::Tool, framed), framed);
        if (!page.contains(window))
            return QStringLiteral("a tool window goes off the page");
        if (window.intersects(graph))
            return QStringLiteral("a tool window covers the graph");
        if (window.intersects(panel))
            return QStringLiteral("a tool window covers the panel");
    }
    return {};
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { ResetProgram(); }

    void screens_data()
    {
        QTest::addColumn<QSizeF>("viewport");
        QTest::addColumn<bool>("dockBelow");
        QTest::addColumn<double>("graphWidth"); // at least, in CSS pixels
        // Phones and tablets less what their browsers' bars take, and the bars
        // left out as a headless browser shows the page.
        QTest::newRow("phone 360 x 740") << QSizeF(360, 740) << true << 350.0;
        QTest::newRow("phone 360 x 740, its bars") << QSizeF(360, 610) << true << 350.0;
        QTest::newRow("phone 390 x 844") << QSizeF(390, 844) << true << 380.0;
        QTest::newRow("phone 390 x 844 turned") << QSizeF(844, 390) << false << 390.0;
        QTest::newRow("phone 390 x 844 turned, its bars") << QSizeF(844, 320) << false << 320.0;
        QTest::newRow("tablet 820 x 1180") << QSizeF(820, 1180) << true << 700.0;
        QTest::newRow("tablet 820 x 1180 turned, its bars") << QSizeF(1180, 700) << false << 580.0;
        QTest::newRow("Chromebook 1366 x 768, its bars") << QSizeF(1366, 658) << false << 658.0;
        QTest::newRow("desktop window 1024 x 640") << QSizeF(1024, 640) << false << 500.0;
    }

    // The graph as large as the page allows, the panel and every dialog whole
    // on the page beside it.
    void screens()
    {
        QFETCH(QSizeF, viewport);
        QFETCH(bool, dockBelow);
        QFETCH(double, graphWidth);
        const Fit fit = FitPage(viewport, DesignedWindowSizes(), platform::PageWindowFrame());
        QCOMPARE(fit.dockBelow, dockBelow);
        QCOMPARE(FaultIn(fit), QString());
        QCOMPARE_GE(DesignedWindowSizes().graph.width() * fit.scale, graphWidth);
        // A little larger, and something would not fit.
        Fit larger = fit;
        larger.scale *= 1.02;
        larger.screen = viewport / larger.scale;
        QVERIFY(!FaultIn(larger).isEmpty());
    }

    void toolWindows_data()
    {
        QTest::addColumn<QSizeF>("viewport");
        QTest::addColumn<std::vector<QSize>>("tools");
        const std::vector<QSize> explore{ExploreSize};
        const std::vector<QSize> table{TableSize};
        const std::vector<QSize> both{ExploreSize, TableSize};
        const QSizeF pages[] = {{360, 740},  {740, 360},  {390, 844},  {844, 390}, {390, 700},
                                {820, 1180}, {1180, 820}, {768, 1024}, {1024, 640}};
        for (const QSizeF page : pages) {
            const QString name = QStringLiteral("%1 x %2, ").arg(page.width()).arg(page.height());
            QTest::newRow(qPrintable(name + QStringLiteral("Explore"))) << page << explore;
            QTest::newRow(qPrintable(name + QStringLiteral("table"))) << page << table;
            QTest::newRow(qPrintable(name + QStringLiteral("both"))) << page << both;
        }
    }

    // While a tool window is open the page makes room for it beside the
    // panel: whole on the page, over neither the graph nor the panel, and the
    // graph as large as that allows.
    void toolWindows()
    {
        QFETCH(QSizeF, viewport);
        QFETCH(std::vector<QSize>, tools);
        QSize largest;
        for (const QSize tool : tools)
            largest = largest.expandedTo(tool);
        const Fit fit = FitPage(viewport, DesignedWindowSizes(), platform::PageWindowFrame(), largest);
        QCOMPARE(ToolFaultIn(fit, tools), QString());
        QCOMPARE_LE(fit.scale, FitPage(viewport, DesignedWindowSizes(), platform::PageWindowFrame()).scale);
        // A little larger, and a window of the size made room for would not fit.
        Fit larger = fit;
        larger.scale *= 1.02;
        larger.screen = viewport / larger.scale;
        QVERIFY(!ToolFaultIn(larger, {largest}).isEmpty());
    }

    // The layout makes room for the windows as the program shows them.
    void roomForTheWindowsAsShown()
    {
        StartProgram();
        const WindowSizes sizes = DesignedWindowSizes();
        QCOMPARE(Instance<frmGraph>().size(), sizes.graph);
        QVERIFY(sizes.panel.expandedTo(Instance<frmControl>().size()) == sizes.panel);
        for (const QSize shown : {Instance<frmLinear>().size(), Instance<frmPara>().size(), Instance<frmOpt>().size()})
            QVERIFY(sizes.largestDialog.expandedTo(shown) == sizes.largestDialog);
        QCOMPARE(Instance<frmExplore>().size(), ExploreSize);
        QCOMPARE(Instance<frmTable>().size(), TableSize);
    }
};

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
