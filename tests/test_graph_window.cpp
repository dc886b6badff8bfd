#include "app_test_support.h"

#include "graph/engine/mark_color.h"

#include <QLabel>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

using namespace platform;
using graph_mdl::Single;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

using DocumentScript = std::function<void(graph::GraphDocument &)>;

} // namespace

Q_DECLARE_METATYPE(DocumentScript)

class TestGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }
    void cleanup() { ResetProgram(); }

    // The routines draw on the document they are handed and make no window;
    // the program loads the graph window, made with its document, once the
    // document says something was drawn.
    void drawingLoadsTheGraphWindowThroughTheProgram_data()
    {
        QTest::addColumn<DocumentScript>("script");
        QTest::addColumn<int>("drawn");
        // clang-format off
        QTest::newRow("the grid")          << DocumentScript([](graph::GraphDocument &d) { graph_mdl::DrawGrid(d); })                << 1;
        QTest::newRow("a line")            << DocumentScript([](graph::GraphDocument &d) { graph_mdl::PlotLinear(d, 1, 10); })       << 1;
        QTest::newRow("a parabola")        << DocumentScript([](graph::GraphDocument &d) { graph_mdl::PlotParabola(d, 1, 0, 0); })   << 1;
        QTest::newRow("a line too steep")  << DocumentScript([](graph::GraphDocument &d) { graph_mdl::PlotLinear(d, 1e37f, 0); })    << 0;
        QTest::newRow("a clearing")        << DocumentScript([](graph::GraphDocument &d) { d.clear(); })                             << 0;
        // clang-format on
    }
    void drawingLoadsTheGraphWindowThroughTheProgram()
    {
        QFETCH(DocumentScript, script);
        QFETCH(int, drawn);
        {
            graph::GraphDocument bare(frmGraph::ClientSize(), frmGraph::FreshColor());
            const QSignalSpy said(&bare, &graph::GraphDocument::drawnOn);
            RunHandler([&] { script(bare); });
            QCOMPARE(said.count(), drawn);
            QVERIFY(!LoadedInstance<frmGraph>());
        }
        RunHandler([&] { script(Document()); });
        frmGraph *window = LoadedInstance<frmGraph>();
        QCOMPARE(window != nullptr, drawn > 0);
        if (window) {
            QVERIFY(!window->isVisible());
            QCOMPARE(&window->document(), &Document());
        }
    }

    // The texts the user reads and where: the axis letters just beside the
    // ends of the axes (pixel 233), the address filling the bottom-right
    // corner of the 465-pixel client area. Lines pass underneath the labels:
    // the grid (lines every 6 2/3 pixels) shows around the strokes of the
    // axis letters, while the address covers it with its own background.
    void labels_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("gridShowsThrough");
        // clang-format off
        QTest::newRow("X: top, left of the vertical axis")       << "X"                    << QRect(216, 0, 9, 17)     << true  << true;
        QTest::newRow("X': bottom, left of the vertical axis")   << "X'"                   << QRect(216, 448, 17, 17)  << true  << true;
        QTest::newRow("Y': left, above the horizontal axis")     << "Y'"                   << QRect(8, 216, 17, 17)    << true  << true;
        QTest::newRow("Y: right, above the horizontal axis")     << "Y"                    << QRect(448, 216, 9, 17)   << true  << true;
        QTest::newRow("the address in the bottom-right corner")  << "www.curvista.example" << QRect(352, 448, 113, 17) << false << false;
        // clang-format on
    }
    void labels()
    {
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, bold);
        QFETCH(bool, gridShowsThrough);
        SetColor(&graph::GridColors::BackgroundColor, RGB(255, 255, 255));
        SetColor(&graph::GridColors::GridColor, RGB(0, 200, 0));
        SetColor(&graph::GridColors::AxisColor, RGB(0, 0, 255));
        graph_mdl::DrawGrid(Document());
        frmGraph &graph = Instance<frmGraph>();
        graph.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));

        const QList<QLabel *> shown = graph.client()->findChildren<QLabel *>();
        const auto label =
            std::find_if(shown.begin(), shown.end(), [&](const QLabel *l) { return l->text() == caption; });
        QVERIFY(label != shown.end());
        QCOMPARE((*label)->geometry(), place);
        QCOMPARE((*label)->font().bold(), bold);
        if (bold)
            QCOMPARE((*label)->font().pixelSize(), 13); // 9.75 points at 96 dots per inch

        const QImage image = graph.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int grid = CountPixels(image.copy(place), qRgb(0, 200, 0));
        QVERIFY2((grid > 0) == gridShowsThrough, qPrintable(QString::number(grid)));
        QCOMPARE(image.pixel(360, 447), qRgb(0, 200, 0)); // a grid line reaches the address
    }

    void surfaceFollowsTheScreensDevicePixelRatio()
    {
        frmGraph &graph = Instance<frmGraph>();
        QCOMPARE(graph.surface().devicePixelRatio(), graph.devicePixelRatioF());
        QCOMPARE(graph.surface().image().deviceIndependentSize(), QSizeF(465, 465));
    }

    // The colors are read as the grid is drawn; the curve color stays selected
    // until the next grid, whatever the setting becomes.
    void drawGridReadsTheColorSettingsAsItRuns()
    {
        SetColor(&graph::GridColors::BackgroundColor, RGB(0, 0, 80));
        SetColor(&graph::GridColors::GridColor, RGB(0, 200, 0));
        SetColor(&graph::GridColors::AxisColor, RGB(255, 255, 0));
        SetColor(&graph::GridColors::PlotColor, RGB(255, 0, 0));
        graph_mdl::DrawGrid(Document());
        SetColor(&graph::GridColors::PlotColor, RGB(0, 0, 255));
        Single x = 2;
        Single y = 4;
        graph_mdl::PlotPoint(Document(), x, y);
        QCOMPARE(GraphPixel({5, 3}), qRgb(0, 0, 80));
        QCOMPARE(GraphPixel({220, 3}), qRgb(0, 200, 0));   // the grid line at world x = -2
        QCOMPARE(GraphPixel({233, 3}), qRgb(255, 255, 0)); // the vertical axis
        QCOMPARE(GraphPixel({246, 206}), qRgb(255, 0, 0)); // world (2, 4)
    }

    // The marks keep out of the system's highlight, which Wine can make as
    // pale as white paper.
    void marksStandOutFromThePaperWhateverTheHighlight_data()
    {
        QTest::addColumn<Color>("paper");
        QTest::newRow("white paper") << RGB(255, 255, 255);
        QTest::newRow("paper in the usual mark blue") << RGB(48, 140, 198);
    }
    void marksStandOutFromThePaperWhateverTheHighlight()
    {
        QFETCH(Color, paper);
        const QPalette before = QApplication::palette();
        QPalette pale = before;
        pale.setColor(QPalette::Highlight, QColor(245, 245, 245));
        QApplication::setPalette(pale);
        SetColor(&graph::GridColors::BackgroundColor, paper);
        graph_mdl::DrawGrid(Document());
        const QColor marks = Instance<frmGraph>().screenMarks().color;
        QApplication::setPalette(before);
        const double contrast = graph::ContrastRatio(marks, QColor(ToQRgb(paper)));
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(marks.name()).arg(contrast)));
    }

    // A routine stopped by an error before it drew does not load the window.
    void failingBeforeDrawingLoadsNoWindow()
    {
        const RecordedErrors recorded;
        RunHandler([] { graph_mdl::PlotLinear(Document(), 1e37f, 0); });
        QCOMPARE(recorded.numbers(), std::vector<int>{6});
        QVERIFY(!LoadedInstance<frmGraph>());
    }

    void drawingLoadsTheWindowHiddenAndShowsOnceVisible()
    {
        SetColor(&graph::GridColors::PlotColor, RGB(255, 0, 0));
        Single x = 1;
        Single y = 2;
        graph_mdl::PlotPoint(Document(), x, y);
        QCOMPARE(x, 3600.0f);
        QCOMPARE(y, 3300.0f);
        frmGraph *graph = LoadedInstance<frmGraph>();
        QVERIFY(graph);
        QVERIFY(!graph->isVisible());
        graph->Show();
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        const QImage shown = graph->client()->grab().toImage();
        QCOMPARE(shown.pixel(240, 220), qRgb(0, 0, 0));
    }

    void drawingIsShownAfterTheRoutine()
    {
        frmGraph &graph = Instance<frmGraph>();
        graph.Show();
        SetColor(&graph::GridColors::GridColor, RGB(255, 255, 255));
        SetColor(&graph::GridColors::BackgroundColor, RGB(255, 255, 255));
        SetColor(&graph::GridColors::AxisColor, RGB(0, 0, 255));
        graph_mdl::DrawGrid(Document());
        QCOMPARE(graph.client()->grab().toImage().pixel(233, 10), qRgb(0, 0, 255));
    }

    void aParabolaIsOneRepaint()
    {
        frmGraph &graph = Instance<frmGraph>();
        graph.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        PaintCounter counter;
        auto *surface = graph.client()->findChild<QWidget *>(QStringLiteral("surface"));
        surface->installEventFilter(&counter);
        // One paint takes in every update asked for before it: after it the
        // count starts from a settled window.
        surface->update();
        QTRY_VERIFY(counter.paints > 0);
        counter.paints = 0;
        graph_mdl::PlotParabola(Document(), 1, 0, 0);
        QTRY_COMPARE(counter.paints, 1);
        // Any further update the drawing asked for is a posted event by now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        QCOMPARE(GraphPixel({246, 206}), qRgb(0, 0, 0)); // world (2, 4)
    }

    void unloadedAndShownAgainTheWindowIsEmptyInItsDesignColor()
    {
        SetColor(&graph::GridColors::BackgroundColor, RGB(0, 0, 80));
        graph_mdl::DrawGrid(Document());
        QCOMPARE(GraphPixel({5, 5}), qRgb(0, 0, 80));
        Unload<frmGraph>();
        Instance<frmGraph>().Show();
        const QImage &image = Instance<frmGraph>().surface().image();
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(233, 233), qRgb(255, 255, 255));
    }

    void runtimeErrorKeepsWhatWasDrawn()
    {
        const RecordedErrors recorded;
        SetColor(&graph::GridColors::PlotColor, RGB(0, 0, 0));
        graph_mdl::DrawGrid(Document());
        Single x = 5;
        Single y = 5;
        graph_mdl::PlotPoint(Document(), x, y);
        RunHandler([] {
            Single bigX = 0;
            Single bigY = 4e36f;
            graph_mdl::PlotPoint(Document(), bigX, bigY);
        });
        QCOMPARE(recorded.numbers(), std::vector<int>{6});
        QVERIFY(LoadedInstance<frmGraph>());
        QCOMPARE(GraphPixel({266, 200}), qRgb(0, 0, 0)); // world (5, 5)
        Single x2 = -5;
        Single y2 = -5;
        graph_mdl::PlotPoint(Document(), x2, y2);
        QCOMPARE(GraphPixel({200, 266}), qRgb(0, 0, 0)); // world (-5, -5)
        QCOMPARE(GraphPixel({266, 200}), qRgb(0, 0, 0));
    }
};

CURVISTA_TEST_MAIN(TestGraphWindow)
#include "test_graph_window.moc"
