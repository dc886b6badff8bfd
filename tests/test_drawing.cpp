/*
 * Checks how the graph engine maps world coordinates to canvas twips and paints them on a
 * 465-pixel surface. Each plot test builds a WhiteGraph and calls plotPoint or plotSegment with
 * Single variables, which the call overwrites in place with their canvas values. It then reads the
 * surface image pixel by pixel. The rows fit X = (x + 35)·100 and Y = (35 − y)·100, with 15 twips
 * to a pixel at scale 1. The DrawGrid tests check that the grid wipes earlier drawing, puts the
 * axes on row and column 233 over the grid lines, and leaves the plot color as the foreground.
 */
#include "graph/engine/grid.h"
#include "surface_test_support.h"
#include "test_support.h"

using namespace graph;
using platform::RGB;

namespace {

const GridColors DefaultColors{.BackgroundColor = RGB(255, 255, 255),
                               .GridColor = RGB(220, 220, 220),
                               .AxisColor = RGB(100, 100, 100),
                               .PlotColor = RGB(0, 0, 0)};

// A grid line every 100 twips, at twips 0, 100 and 200 of every 300: pixels
// 0, 6 and 13 of every 20.
bool IsGridPosition(int pixel)
{
    const int offset = pixel % 20;
    return offset == 0 || offset == 6 || offset == 13;
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void plotPointMapsAndSets_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        QTest::addColumn<bool>("visible");
        // Origin: (0 + 35)·100 = 3500 twips, and 3500 / 15 ≈ 233.3 gives pixel 233, where the axes
        // cross.
        QTest::newRow("origin") << 0.0f << 0.0f << 3500.0f << 3500.0f << true;
        QTest::newRow("top left corner") << -35.0f << 35.0f << 0.0f << 0.0f << true;
        // 7000 / 15 ≈ 466.7 lies past column 464, the last of a 465-pixel image, so nothing shows.
        QTest::newRow("bottom right grid corner") << 35.0f << -35.0f << 7000.0f << 7000.0f << false;
        // (−50 + 35)·100 = −1500 and (35 − 2500)·100 = −246500: far off the canvas, yet still
        // mapped.
        QTest::newRow("first parabola point") << -50.0f << 2500.0f << -1500.0f << -246500.0f << false;
        // Rounded to Single when stored: 3494.9999999254... becomes 3495, pixel 233.
        QTest::newRow("rounding moves a pixel") << -0.05f << 0.05f << 3495.0f << 3495.0f << true;
    }
    void plotPointMapsAndSets()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, X);
        QFETCH(float, Y);
        QFETCH(bool, visible);
        WhiteGraph target;
        target.graph.plotPoint(x, y);
        // The call has written the canvas coordinates back into x and y.
        QCOMPARE(x, X);
        QCOMPARE(y, Y);
        // Exactly one black pixel when the point is visible, none when it falls off the surface.
        QCOMPARE(CountPixels(target.surface().image(), qRgb(0, 0, 0)), visible ? 1 : 0);
        if (visible)
            QCOMPARE(target.surface().image().pixel(target.surface().devicePixel(X, Y)), qRgb(0, 0, 0));
    }

    void worldOriginLandsWhereTheAxesCross()
    {
        WhiteGraph target;
        // Grid lines in the background color leave only the axes, and a red plot color tells the
        // point apart from them.
        target.graph.drawGrid({.BackgroundColor = RGB(255, 255, 255),
                               .GridColor = RGB(255, 255, 255),
                               .AxisColor = RGB(100, 100, 100),
                               .PlotColor = RGB(255, 0, 0)});
        Single x = 0;
        Single y = 0;
        target.graph.plotPoint(x, y);
        const QImage &image = target.surface().image();
        // The point overwrites the axes' crossing pixel, while its neighbours on row and column
        // 233 stay axis grey.
        QCOMPARE(image.pixel(233, 233), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(232, 233), qRgb(100, 100, 100));
        QCOMPARE(image.pixel(233, 232), qRgb(100, 100, 100));
    }

    void plotSegmentMapsBothEnds()
    {
        WhiteGraph target;
        Single x1 = 50;
        Single y1 = 60;
        Single x2 = -50;
        Single y2 = -40;
        // Both endpoint pairs are mapped in place: (50, 60) to (8500, −2500) and (−50, −40) to
        // (−1500, 7500).
        target.graph.plotSegment(x1, y1, x2, y2);
        QCOMPARE(x1, 8500.0f);
        QCOMPARE(y1, -2500.0f);
        QCOMPARE(x2, -1500.0f);
        QCOMPARE(y2, 7500.0f);
        // y = x + 10 enters at the left edge, crosses world (0, 10) and leaves at the top.
        const QImage &image = target.surface().image();
        // Canvas (0, 6000) is world (−35, −25), (3500, 2500) is (0, 10) and (6000, 0) is (25, 35):
        // all three lie on y = x + 10 inside the canvas, though both ends lie outside it.
        for (const QPointF canvas : {QPointF(0, 6000), QPointF(3500, 2500), QPointF(6000, 0)})
            QCOMPARE(image.pixel(target.surface().devicePixel(Single(canvas.x()), Single(canvas.y()))), qRgb(0, 0, 0));
    }

    void mappingOverflowLeavesEarlierCoordinatesMapped_data()
    {
        QTest::addColumn<int>("failing");
        QTest::newRow("y1") << 1;
        QTest::newRow("x2") << 2;
        QTest::newRow("y2") << 3;
    }
    void mappingOverflowLeavesEarlierCoordinatesMapped()
    {
        QFETCH(int, failing);
        // Mapping multiplies by 100, and 4e36 times 100 is past the Single maximum of about
        // 3.4e38, so that coordinate raises the error.
        Single world[4] = {1, 2, 3, 4};
        world[failing] = 4e36f;
        // A copy, since plotSegment overwrites its arguments and world keeps the originals to
        // compare against.
        Single values[4] = {world[0], world[1], world[2], world[3]};
        WhiteGraph target;
        try {
            target.graph.plotSegment(values[0], values[1], values[2], values[3]);
            QFAIL("no error raised");
        } catch (const platform::RuntimeError &error) {
            QCOMPARE(error.number(), 6);
        }
        // The world values 1, 2, 3, 4 mapped: x gives (x + 35)·100 and y gives (35 − y)·100.
        const float mapped[4] = {3600, 3300, 3800, 3100};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(values[i], i < failing ? mapped[i] : world[i]);
        QVERIFY(target.untouched());
    }

    void plotPointOverflowInYKeepsXMappedAndDrawsNothing()
    {
        WhiteGraph target;
        Single x = 0;
        Single y = 4e36f;
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, target.graph.plotPoint(x, y));
        // x was mapped before y overflowed, and stays mapped.
        QCOMPARE(x, 3500.0f);
        QCOMPARE(y, 4e36f);
        QVERIFY(target.untouched());
    }

    void drawGridPaintsBackgroundGridAndAxes()
    {
        GraphSurface surface(QSize(465, 465), 1.0, RGB(255, 255, 255));
        surface.setForeColor(RGB(1, 2, 3));
        // A line drawn before the grid, to show that DrawGrid clears the whole surface.
        surface.line(0, 0, 7000, 7000); // a curve, to be wiped
        DrawGrid(surface, DefaultColors);
        const QImage &image = surface.image();
        const QRgb background = qRgb(255, 255, 255);
        const QRgb grid = qRgb(220, 220, 220);
        const QRgb axis = qRgb(100, 100, 100);
        for (int y = 0; y < 465; ++y) {
            for (int x = 0; x < 465; ++x) {
                // Axes win where they meet grid lines, and grid lines win over the background.
                const QRgb expected = (x == 233 || y == 233)                     ? axis
                                      : (IsGridPosition(x) || IsGridPosition(y)) ? grid
                                                                                 : background;
                if (image.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        // DrawGrid leaves the plot color as the foreground for the curves drawn after it.
        QCOMPARE(surface.foreColor(), DefaultColors.PlotColor);
    }

    void gridInTheBackgroundColorLeavesOnlyTheAxes()
    {
        GraphSurface surface(QSize(465, 465), 1.0, RGB(0, 0, 0));
        DrawGrid(surface, {.BackgroundColor = RGB(10, 20, 30),
                           .GridColor = RGB(10, 20, 30),
                           .AxisColor = RGB(200, 0, 0),
                           .PlotColor = RGB(0, 0, 255)});
        // Row 233 and column 233 share their crossing pixel, so the axes cover 2·465 − 1 = 929
        // pixels.
        QCOMPARE(CountPixels(surface.image(), qRgb(200, 0, 0)), 2 * 465 - 1);
        // Every other pixel, grid lines included, is the background color, which replaced the
        // surface's initial black.
        QCOMPARE(CountPixels(surface.image(), qRgb(10, 20, 30)), 465 * 465 - (2 * 465 - 1));
        QCOMPARE(surface.foreColor(), RGB(0, 0, 255));
    }

    void drawGridKeepsLinesOneDevicePixelWideOnHighDpi()
    {
        // At scale 2 canvas pixel 233 becomes device column 466.
        GraphSurface surface(QSize(465, 465), 2.0, RGB(0, 0, 0));
        DrawGrid(surface, DefaultColors);
        const QImage &image = surface.image();
        // The axis is one device pixel wide: columns 465 and 467 beside it stay background.
        QCOMPARE(image.pixel(466, 10), qRgb(100, 100, 100));
        QCOMPARE(image.pixel(465, 10), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(467, 10), qRgb(255, 255, 255));
        // 100 / 15 · 2 ≈ 13.3 gives device column 13, and the grid line is one device pixel wide
        // too.
        QCOMPARE(image.pixel(13, 10), qRgb(220, 220, 220)); // canvas 100
        QCOMPARE(image.pixel(14, 10), qRgb(255, 255, 255));
    }
};

CURVISTA_GUI_TEST_MAIN(TestDrawing)
#include "test_drawing.moc"
