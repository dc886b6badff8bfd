#include "app/window_placement.h"

#include <QList>
#include <QRect>
#include <QTest>

using window_placement::BesideTheGraph;

namespace {

// The graph as the program centres it (a frame of 467 pixels), the panel at
// its designed place with its title bar and menu, Explore Curve's and the
// table's frames with a title bar.
constexpr QSize Graph(467, 467);
constexpr QRect Panel(14, 120, 141, 200);
constexpr QSize Explore(522, 380);
constexpr QSize Table(322, 477);

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placed_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("graph");
        QTest::addColumn<QList<QRect>>("keepClear");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        // Right of the graph, level with its top, where there is room.
        QTest::newRow("1920x1080, Explore right of the graph")
            << QRect(0, 0, 1920, 1080) << QRect({726, 306}, Graph) << QList{Panel} << Explore << QPoint(1193, 306);
        QTest::newRow("1280x1024, the table right of the graph")
            << QRect(0, 0, 1280, 1024) << QRect({406, 278}, Graph) << QList{Panel} << Table << QPoint(873, 278);
        QTest::newRow("1920x1080, the table open on the right: Explore left")
            << QRect(0, 0, 1920, 1080) << QRect({726, 306}, Graph) << QList{Panel, QRect({1193, 306}, Table)} << Explore
            << QPoint(204, 306);
        QTest::newRow("graph at the left edge")
            << QRect(0, 0, 1280, 1024) << QRect({0, 200}, Graph) << QList<QRect>() << Explore << QPoint(467, 200);
        QTest::newRow("graph at the right edge")
            << QRect(0, 0, 1280, 1024) << QRect({813, 200}, Graph) << QList<QRect>() << Explore << QPoint(291, 200);
        // Left of the graph, down at the screen's bottom, under the panel.
        QTest::newRow("left of the graph, clear of the panel")
            << QRect(0, 0, 1280, 1024) << QRect({700, 278}, Graph) << QList{QRect(100, 300, 141, 200)} << Explore
            << QPoint(178, 644);
        // Only a strip left of the graph has room, and the panel is in it.
        QTest::newRow("over the panel rather than the graph")
            << QRect(0, 0, 1024, 768) << QRect({350, 150}, Graph) << QList{Panel} << Table << QPoint(28, 291);
        // No room beside the graph anywhere: 115 x 101 of its corner is the
        // least (left or above, 116 and 102).
        QTest::newRow("1280x1024, Explore over the graph's corner")
            << QRect(0, 0, 1280, 1024) << QRect({406, 278}, Graph) << QList{Panel} << Explore << QPoint(758, 644);
        QTest::newRow("1024x768, Explore over the graph's corner")
            << QRect(0, 0, 1024, 768) << QRect({278, 150}, Graph) << QList{Panel} << Explore << QPoint(502, 388);
        QTest::newRow("1024x768, the table over the graph's edge")
            << QRect(0, 0, 1024, 768) << QRect({278, 150}, Graph) << QList{Panel} << Table << QPoint(702, 291);
        // A taskbar takes the bottom 40: above the graph covers less.
        QTest::newRow("1280x1024 less a taskbar, the top corner")
            << QRect(0, 0, 1280, 984) << QRect({406, 278}, Graph) << QList{Panel} << Explore << QPoint(758, 0);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1280, 1024) << QRect({2326, 278}, Graph)
                                                    << QList<QRect>() << Explore << QPoint(2678, 644);
        QTest::newRow("window larger than the screen")
            << QRect(0, 0, 400, 300) << QRect({0, 0}, Graph) << QList<QRect>() << Explore << QPoint(0, 0);
    }

    void placed()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, graph);
        QFETCH(QList<QRect>, keepClear);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(BesideTheGraph(graph, keepClear, frame, screen), expected);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
