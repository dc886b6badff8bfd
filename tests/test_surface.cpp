/*
 * Checks GraphSurface, which maps canvas coordinates in twips onto an image kept at a device pixel
 * ratio and draws points, lines and dots on it in a fore color over a back color. Each case builds
 * a fresh black-on-white surface of 465 by 465 logical pixels and draws through pset, line or
 * pen().dot. It then reads the image back pixel by pixel and counts the black ones. devicePixel is
 * the mapping under test: points, line ends and dot centres must land where it says, and anything
 * off the image must be clipped without drawing.
 */
#include "graph/engine/surface.h"
#include "surface_test_support.h"
#include "test_support.h"

#include <QLineF>

#include <cmath>

using graph::GraphSurface;
using platform::RGB;
using platform::Single;

namespace {

// A 465 by 465 surface at the given ratio, cleared white and drawing black, so any black pixel
// counted afterwards was drawn by the case itself.
GraphSurface BlackOnWhite(double dpr)
{
    GraphSurface surface(QSize(465, 465), dpr, platform::RGB(255, 255, 255));
    surface.setForeColor(RGB(0, 0, 0));
    return surface;
}

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    void imageIsKeptAtTheDevicePixelRatio()
    {
        const GraphSurface surface(QSize(465, 465), 2.0, platform::RGB(255, 255, 255));
        // At ratio 2 the backing image holds twice the pixels each way while still reporting the
        // logical 465 by 465 size.
        QCOMPARE(surface.image().size(), QSize(930, 930));
        QCOMPARE(surface.image().deviceIndependentSize(), QSizeF(465, 465));
    }

    void pointLandsOnTheDevicePixelHoldingIt_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        QTest::addColumn<QPoint>("pixel");
        // The rows fit pixel = floor(X · dpr / 15). At ratio 1, 3500 gives 233.33, so 233. At
        // ratio 2 it gives 466.67, so 466, and at ratio 1.5 exactly 350. The values 3494.99 and
        // 3495 sit on either side of the boundary between pixels 232 and 233.
        QTest::newRow("origin") << 1.0 << 0.0f << 0.0f << QPoint(0, 0);
        QTest::newRow("axes crossing") << 1.0 << 3500.0f << 3500.0f << QPoint(233, 233);
        QTest::newRow("last twip of a pixel") << 1.0 << 3494.99f << 14.99f << QPoint(232, 0);
        QTest::newRow("first twip of a pixel") << 1.0 << 3495.0f << 15.0f << QPoint(233, 1);
        QTest::newRow("last visible") << 1.0 << 6974.9f << 6974.9f << QPoint(464, 464);
        QTest::newRow("axes crossing, dpr 2") << 2.0 << 3500.0f << 3500.0f << QPoint(466, 466);
        QTest::newRow("axes crossing, dpr 1.5") << 1.5 << 3500.0f << 3500.0f << QPoint(350, 350);
    }
    void pointLandsOnTheDevicePixelHoldingIt()
    {
        QFETCH(double, dpr);
        QFETCH(float, X);
        QFETCH(float, Y);
        QFETCH(QPoint, pixel);
        GraphSurface surface = BlackOnWhite(dpr);
        surface.pset(X, Y);
        QCOMPARE(surface.devicePixel(X, Y), pixel);
        QCOMPARE(surface.image().pixel(pixel), Black);
        // Exactly one black pixel, so a point never spreads onto a neighbour.
        QCOMPARE(CountPixels(surface.image(), Black), 1);
    }

    void pointsOutsideAreClipped_data()
    {
        QTest::addColumn<float>("X");
        QTest::addColumn<float>("Y");
        // 6975 twips is 465 pixels, one past the last column, so it must be clipped rather than
        // drawn on the edge. The huge values check that the mapping does not wrap round to a pixel
        // inside.
        QTest::newRow("right edge of the grid") << 6975.0f << 100.0f;
        QTest::newRow("grid corner") << 7000.0f << 7000.0f;
        QTest::newRow("just left") << -0.01f << 100.0f;
        QTest::newRow("far above") << 100.0f << -246500.0f;
        QTest::newRow("largest Single") << 3.4e38f << -3.4e38f;
    }
    void pointsOutsideAreClipped()
    {
        QFETCH(float, X);
        QFETCH(float, Y);
        GraphSurface surface = BlackOnWhite(1.0);
        surface.pset(X, Y);
        QCOMPARE(CountPixels(surface.image(), Black), 0);
    }

    // The same canvas coordinate lights the same pixel as a point and as the
    // end of a line, at every device pixel ratio.
    void lineEndsAndPointsShareOnePixelRule_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<float>("X1");
        QTest::addColumn<float>("Y1");
        QTest::addColumn<float>("X2");
        QTest::addColumn<float>("Y2");
        QTest::newRow("diagonal") << 1.0 << 1000.5f << 2000.25f << 4321.0f << 3210.0f;
        QTest::newRow("steep") << 1.0 << 3494.99f << 100.0f << 3510.0f << 6900.0f;
        QTest::newRow("diagonal, dpr 2") << 2.0 << 1000.5f << 2000.25f << 4321.0f << 3210.0f;
        QTest::newRow("end on a pixel boundary, far start") << 1.0 << 8500.0f << 100.0f << 3495.0f << 3000.0f;
        QTest::newRow("horizontal, dpr 1.25") << 1.25 << 10.0f << 3500.0f << 6000.0f << 3500.0f;
    }
    void lineEndsAndPointsShareOnePixelRule()
    {
        QFETCH(double, dpr);
        QFETCH(float, X1);
        QFETCH(float, Y1);
        QFETCH(float, X2);
        QFETCH(float, Y2);
        GraphSurface surface = BlackOnWhite(dpr);
        surface.line(X1, Y1, X2, Y2);
        // An end that maps outside the image is skipped, as in the row whose start is at 8500
        // twips.
        for (const QPoint end : {surface.devicePixel(X1, Y1), surface.devicePixel(X2, Y2)}) {
            if (surface.image().rect().contains(end))
                QCOMPARE(surface.image().pixel(end), Black);
        }
    }

    // One horizontal line at ratio 2 must blacken exactly one full row of the 930-pixel-wide
    // image, with no gaps and no second row, so its width is one device pixel and not two.
    void lineIsOneDevicePixelWideAndConnected()
    {
        GraphSurface surface = BlackOnWhite(2.0);
        surface.line(0, 3500, 7000, 3500);
        const int row = surface.devicePixel(0, 3500).y();
        QCOMPARE(CountPixels(surface.image(), Black), surface.image().width());
        for (int x = 0; x < surface.image().width(); ++x)
            QCOMPARE(surface.image().pixel(x, row), Black);
    }

    void lineFarOutsideIsClippedToTheSurface()
    {
        GraphSurface surface = BlackOnWhite(1.0);
        // Both ends far outside; in pixels the line is x + y = 466.67.
        surface.line(8500, -1500, -1500, 8500);
        // The three probes lie near both image edges and at the middle, each with x + y = 466, so
        // the clipped segment must cross the whole image.
        QCOMPARE(surface.image().pixel(2, 464), Black);
        QCOMPARE(surface.image().pixel(464, 2), Black);
        QCOMPARE(surface.image().pixel(233, 233), Black);
    }

    // A steep line of the linear plotter: ends near the Single limits, small X.
    void steepLineWithHugeEndsIsOneColumn()
    {
        GraphSurface surface = BlackOnWhite(1.0);
        // The ends straddle X = 3500 symmetrically, so across the visible rows x stays within a
        // hair of 233.33. Each of the 465 rows therefore gets exactly one pixel in column 233, and
        // the huge Y values must not overflow the line's arithmetic.
        surface.line(8500, -5e37f, -1500, 5e37f);
        QCOMPARE(CountPixels(surface.image(), Black), 465);
        for (int y = 0; y < 465; ++y)
            QCOMPARE(surface.image().pixel(233, y), Black);
    }

    void lineEntirelyOutsideDrawsNothing()
    {
        GraphSurface surface = BlackOnWhite(1.0);
        // The first line lies wholly far up and to the left. The second runs down X = 7000, past
        // the right edge. Neither may leave a pixel.
        surface.line(-3e38f, -3e38f, -2e38f, -3e38f);
        surface.line(7000, 0, 7000, 7000);
        QCOMPARE(CountPixels(surface.image(), Black), 0);
    }

    void backColorErasesEverything()
    {
        GraphSurface surface = BlackOnWhite(1.0);
        surface.line(0, 0, 7000, 7000);
        // setBackColor repaints all 465 × 465 pixels, erasing the line, while the fore color stays
        // as it was set.
        surface.setBackColor(RGB(10, 20, 30));
        QCOMPARE(CountPixels(surface.image(), qRgb(10, 20, 30)), 465 * 465);
        QCOMPARE(surface.foreColor(), RGB(0, 0, 0));
    }

    // The dot is every device pixel whose centre lies within its radius of
    // the point, at every ratio and where the surface's edge cuts it.
    void dotCoversThePixelsWhoseCentresItHolds_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QPointF>("canvas");
        const QPointF crossing(3500, 3500);
        const QPointF offPixelCentre(3700, 3100); // world (2, 4)
        const QPointF atTheCorner(10, 10);
        // Every point runs at five ratios, including fractional ones where the scaled radius does
        // not fall on whole pixels.
        for (const double dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QByteArray ratio = QByteArray::number(dpr);
            QTest::newRow("axes crossing, ratio " + ratio) << dpr << crossing;
            QTest::newRow("world (2, 4), ratio " + ratio) << dpr << offPixelCentre;
            QTest::newRow("clipped at the corner, ratio " + ratio) << dpr << atTheCorner;
        }
    }
    void dotCoversThePixelsWhoseCentresItHolds()
    {
        QFETCH(double, dpr);
        QFETCH(QPointF, canvas);
        GraphSurface surface = BlackOnWhite(dpr);
        surface.pen().dot(static_cast<Single>(canvas.x()), static_cast<Single>(canvas.y()));

        // The dot's centre in device pixels: twips times the ratio, divided by twips per pixel.
        const QPointF centre = canvas * dpr / platform::TwipsPerPixel;
        const QImage &image = surface.image();
        int inside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts as covered when its centre, at x + 0.5 and y + 0.5, lies within
                // the radius scaled by the ratio. Any pixel whose colour disagrees fails the case
                // and is named in the message.
                const bool covered = QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= graph::DotRadius * dpr;
                inside += covered ? 1 : 0;
                if ((image.pixel(x, y) == Black) != covered)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
        // Away from the edge, about the disc's area: neither a speck nor a square.
        const double area = M_PI * std::pow(graph::DotRadius * dpr, 2);
        // At (10, 10) twips the image's corner cuts the disc, so the pixel count falls far below
        // the full area and the area check is skipped there.
        if (canvas != QPointF(10, 10))
            QVERIFY2(std::abs(inside - area) < area * 0.2, qPrintable(QString::number(inside)));
    }

    void copiesOfTheImageAreNotDrawnOn()
    {
        GraphSurface surface = BlackOnWhite(1.0);
        // QImage copies share their pixels until one is written, so drawing that wrote into the
        // shared data would show up in this earlier copy.
        const QImage before = surface.image();
        surface.pset(3500, 3500);
        QCOMPARE(CountPixels(before, Black), 0);
        QCOMPARE(CountPixels(surface.image(), Black), 1);
    }
};

CURVISTA_GUI_TEST_MAIN(TestSurface)
#include "test_surface.moc"
