#include "app/graph_kept_in_page.h"
#include "graph/engine/lesson_link.h"
#include "test_support.h"

#include <variant>
#include <vector>

Q_DECLARE_METATYPE(AddressAndStorage)

class TestGraphKeptInPage : public QObject
{
    Q_OBJECT

private slots:
    // The bare graph leaves the bare address; a lesson an address can carry
    // goes there; a longer one goes to the tab's storage, the address
    // pointing to it.
    void theLessonGoesWhereItFits_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<AddressAndStorage>("kept");
        const QString bare = QStringLiteral("lesson=bare");
        const QString longest = QStringLiteral("lesson=") + QString(AddressLessonLimit - 7, QLatin1Char('A'));
        const QString longer = longest + QLatin1Char('A');
        const QString mark = QString::fromLatin1(StoredGraphMark);
        QTest::newRow("the bare graph") << bare << AddressAndStorage{};
        QTest::newRow("a line") << QStringLiteral("lesson=line")
                                << AddressAndStorage{QStringLiteral("lesson=line"), {}};
        QTest::newRow("the longest address") << longest << AddressAndStorage{longest, {}};
        QTest::newRow("one longer") << longer << AddressAndStorage{mark, longer};
    }
    void theLessonGoesWhereItFits()
    {
        QFETCH(QString, lesson);
        QFETCH(AddressAndStorage, kept);
        QCOMPARE(AddressAndStorageFor(lesson, QStringLiteral("lesson=bare")), kept);
    }

    // An exploration is kept with the graph once its moves settle, a run of
    // moves written down once; closed, it is kept no more (here that leaves
    // the graph the page began with).
    void theExplorationIsKeptAsItMoves()
    {
        graph::GraphDocument document(QSize(465, 465), platform::Color{0xFFFFFF});
        document.drawGrid();
        document.plotParabola(1, 0, -4);
        std::vector<AddressAndStorage> written;
        const GraphKeptInPage kept(document,
                                   [&written](const AddressAndStorage &keeping) { written.push_back(keeping); });
        document.exploreCurve(0);
        for (int step = 1; step <= 70; ++step)
            document.exploration().setValue(2, -4 + step * 0.1);
        QVERIFY(document.exploration().setRangeTexts(1, QStringLiteral("-3"), QStringLiteral("3"),
                                                     QStringLiteral("0.5")) == std::nullopt);
        QTRY_COMPARE(written.size(), std::size_t{1});
        const auto lesson = graph::LessonFromLinkFragment(written.back().fragment);
        QVERIFY2(std::holds_alternative<graph::Lesson>(lesson), qPrintable(written.back().fragment));
        const graph::ExplorationState expected{
            .kind = graph::ExploredKind::Parabola,
            .coefficients = {{QStringLiteral("a"), 1, {-10, 10, 0.1}},
                             {QStringLiteral("b"), 0, {-3, 3, 0.5}},
                             {QStringLiteral("c"), 3, {-35, 35, 0.1}}},
            .startedFrom = 0,
        };
        QCOMPARE(std::get<graph::Lesson>(lesson).exploration, std::optional(expected));

        document.endExploration();
        QTRY_COMPARE(written.size(), std::size_t{2});
        // The graph as the page started with it: the bare address.
        QCOMPARE(written.back(), AddressAndStorage{});
    }
};

CURVISTA_GUI_TEST_MAIN(TestGraphKeptInPage)
#include "test_graph_kept_in_page.moc"
