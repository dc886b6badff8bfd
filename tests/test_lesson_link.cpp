#include "graph/engine/graph_document.h"
#include "graph/engine/lesson_link.h"
#include "graph_script_support.h"
#include "test_support.h"

#include <QUrl>
#include <QtEndian>

using namespace graph;
using namespace scripts;

Q_DECLARE_METATYPE(Lesson)
Q_DECLARE_METATYPE(LessonCurve)

namespace {

// A class's worth of curves with the fractions a teacher types.
Lesson TwentyCurves()
{
    Lesson lesson{.colors = Dark, .curves = {}};
    for (Single i = 0; i < 10; ++i) {
        lesson.curves.emplace_back(LessonLine{0.25f * i - 1.5f, 3.1f - i});
        lesson.curves.emplace_back(LessonParabola{-0.1f * (i + 1), 1.0f / 3, -12.75f + 2.0f * i});
    }
    return lesson;
}

// The fragment whose compressed part is the given bytes.
QString FragmentOf(const QByteArray &data)
{
    return QStringLiteral("lesson=") +
           QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

int CurvesIn(const GraphDocument &document)
{
    return static_cast<int>(document.model().record().curves().size());
}

} // namespace

class TestLessonLink : public QObject
{
    Q_OBJECT

private slots:
    // The lesson comes back as itself, in a link short enough for a chat
    // message or a class page.
    void roundTrip_data()
    {
        QTest::addColumn<Lesson>("lesson");
        QTest::addColumn<int>("longest");
        const Lesson dots{.colors = Light, .curves = {LessonDots{{{-3, -7}, {0.5f, 0}, {3, 5}}}, LessonLine{2, -1}}};
        // clang-format off
        QTest::newRow("no curves")        << Lesson{.colors = Light, .curves = {}} << 400;
        QTest::newRow("a table's points") << dots                                   << 400;
        QTest::newRow("20 curves")        << TwentyCurves()                         << 1900;
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(Lesson, lesson);
        QFETCH(int, longest);
        const QString fragment = LessonLinkFragment(lesson);
        QVERIFY2(fragment.size() <= longest, qPrintable(QString::number(fragment.size())));
        QVERIFY(IsLessonLinkFragment(fragment));
        // Nothing an address would have to escape.
        QCOMPARE(QString::fromLatin1(QUrl::toPercentEncoding(fragment, "=")), fragment);
        const auto read = LessonFromLinkFragment(fragment);
        if (const auto *fault = std::get_if<QString>(&read))
            QFAIL(qPrintable(*fault));
        QCOMPARE(std::get<Lesson>(read), lesson);
    }

    // Each is refused with the words a bad lesson file gets, never a crash.
    void damagedLinksAreRefused_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("fault");
        const QString link = LessonLinkFragment(TwentyCurves());
        const QByteArray later = LessonJson(TwentyCurves()).replace("\"version\": 1", "\"version\": 3");
        QByteArray hugeClaim = qCompress(QByteArray("{}"));
        qToBigEndian<quint32>(0xFFFFFFFF, hugeClaim.data());
        const QString damaged = QStringLiteral("ลิงก์ไม่ครบหรือเสียหาย");
        // clang-format off
        QTest::newRow("another page's fragment") << QStringLiteral("section-2")            << damaged;
        QTest::newRow("nothing after the name")  << QStringLiteral("lesson=")              << damaged;
        QTest::newRow("not base64url")           << QStringLiteral("lesson=a+b/c%d")       << damaged;
        QTest::newRow("cut short in a chat")     << link.left(link.size() / 2)             << damaged;
        QTest::newRow("not compressed")          << FragmentOf("{\"format\": 1}")          << damaged;
        QTest::newRow("claims 4 GB unpacked")    << FragmentOf(hugeClaim)                  << damaged;
        QTest::newRow("not JSON")                << FragmentOf(qCompress("y = 2x - 1"))    << "JSON";
        QTest::newRow("another format")          << FragmentOf(qCompress(R"({"format": "drawing", "version": 1})")) << "Curvista";
        QTest::newRow("a later version")         << FragmentOf(qCompress(later))           << "3";
        // clang-format on
    }
    void damagedLinksAreRefused()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, fault);
        const auto read = LessonFromLinkFragment(fragment);
        const auto *said = std::get_if<QString>(&read);
        QVERIFY(said);
        QVERIFY2(said->contains(fault), qPrintable(*said));
    }

    // A link opens as a lesson file does: one step, undone whole.
    void aLinkOpensAsOneStep()
    {
        GraphDocument document(ClientSize, DesignBack);
        document.drawGrid();
        document.plotLinear(1, 10);
        const QImage before = document.model().surface().image();
        document.openLessonLink(LessonLinkFragment(TwentyCurves()));
        QCOMPARE(CurvesIn(document), 20);
        QCOMPARE(document.colors(), Dark);
        // The graph drawn from a link makes that link again.
        QCOMPARE(document.lessonLinkFragment(), LessonLinkFragment(TwentyCurves()));
        QCOMPARE(document.history().undoText(), QStringLiteral("เปิดบทเรียน"));
        document.history().undo();
        QCOMPARE(document.model().surface().image(), before);
    }

    // A curve that cannot be drawn is left out and the rest drawn; its failure
    // is emitted once the lesson stands as one step, never from inside it.
    void aFailedCurveIsToldAfterTheLesson_data()
    {
        QTest::addColumn<LessonCurve>("failing");
        QTest::addColumn<int>("drawn");
        // clang-format off
        QTest::newRow("a line too steep")          << LessonCurve{LessonLine{3e38f, 0}}              << 2;
        QTest::newRow("a parabola too steep")      << LessonCurve{LessonParabola{3e38f, 0, 0}}       << 2;
        QTest::newRow("a parabola stopped halfway") << LessonCurve{LessonParabola{0, 1e35f, 3e36f}}   << 3;
        // clang-format on
    }
    void aFailedCurveIsToldAfterTheLesson()
    {
        QFETCH(LessonCurve, failing);
        QFETCH(int, drawn);
        GraphDocument document(ClientSize, DesignBack);
        document.drawGrid();
        const int steps = document.history().count();
        std::vector<int> told;
        QObject::connect(&document, &GraphDocument::failed, [&](const platform::RuntimeError &error) {
            // By now the lesson is one finished step, every good curve drawn.
            QCOMPARE(document.history().count(), steps + 1);
            QCOMPARE(CurvesIn(document), drawn);
            told.push_back(error.number());
        });
        document.openLessonLink(LessonLinkFragment(
            Lesson{.colors = Light, .curves = {LessonLine{1, 2}, failing, LessonParabola{1, 0, -4}}}));
        QCOMPARE(told, std::vector<int>{6});
        QCOMPARE(CurvesIn(document), drawn);
    }

    // A damaged one says so, naming the link, and the graph stays as it was.
    void aDamagedLinkChangesNothing()
    {
        GraphDocument document(ClientSize, DesignBack);
        document.drawGrid();
        const QImage before = document.model().surface().image();
        const int steps = document.history().count();
        try {
            document.openLessonLink(QStringLiteral("lesson=AAAA"));
            QFAIL("no error raised");
        } catch (const platform::RuntimeError &error) {
            QCOMPARE(error.number(), 75);
            QVERIFY2(error.message().contains(QStringLiteral("จากลิงก์")), qPrintable(error.message()));
        }
        QCOMPARE(document.model().surface().image(), before);
        QCOMPARE(document.history().count(), steps);
    }
};

CURVISTA_GUI_TEST_MAIN(TestLessonLink)
#include "test_lesson_link.moc"
