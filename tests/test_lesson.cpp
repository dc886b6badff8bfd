/*
 * Tests how lessons are written and read: JSON files holding four colors, a list of lines,
 * parabolas and point tables, and, from the second version on, a curve to explore with a range for
 * each coefficient. Lessons go out through LessonJson or SaveLesson and come back through
 * ParseLesson or OpenLesson, and each round trip must return an equal Lesson; LessonOf builds a
 * lesson from a drawing record. Bad, oversized or unreadable files must raise a RuntimeError
 * numbered 75 whose message names the file and the fault, and a failed save must leave no file
 * behind.
 */
#include "graph/engine/lesson.h"
#include "graph_script_support.h"
#include "test_support.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTemporaryDir>

#include <limits>

using namespace graph;
using namespace scripts;

using Curves = std::vector<LessonCurve>;
// Registered so that the curve list and the optional exploration can serve as QTest data columns.
Q_DECLARE_METATYPE(Curves)
using Exploring = std::optional<ExplorationState>;
Q_DECLARE_METATYPE(Exploring)

namespace {

// Stops the whole run with qFatal unless every byte is written, so a refusal row never tests a
// half-written file; returns the file's path.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &contents)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// Builds a valid first-version lesson with four colors around the given curve entries, so each
// bad-file row alters just one part.
QByteArray LessonWith(const QByteArray &curves)
{
    return R"({"format": "curvista-lesson", "version": 1, "colours": {"axes": "#646464", "grid": "#dcdcdc",
               "curves": "#000000", "paper": "#ffffff"}, "curves": [)" +
           curves + "]}";
}

// A lesson of a line and a parabola that explores as given.
QByteArray ExploringLesson(const QByteArray &explore)
{
    // Raises the version to 2 and chops the closing brace, so the explore member is appended after
    // the curves list and the brace is then restored.
    return LessonWith(R"({"kind": "line", "m": 2, "c": -1}, {"kind": "parabola", "a": 1, "b": 0, "c": -4})")
               .replace("\"version\": 1", "\"version\": 2")
               .chopped(1) +
           R"(, "explore": )" + explore + "}";
}

// Each range is from, to and step, with each value inside its own range; drawn is the zero-based
// index of the explored curve, which the file writes one higher, so 1 becomes "curve": 2.
ExplorationState ParabolaExplored(std::optional<std::size_t> drawn)
{
    return {ExploredKind::Parabola,
            {{QStringLiteral("a"), 0.5, {-2, 2, 0.5}},
             {QStringLiteral("b"), -3, {-10, 10, 0.1}},
             {QStringLiteral("c"), 1.25, {-35, 35, 0.25}}},
            drawn};
}

} // namespace

class TestLesson : public QObject
{
    Q_OBJECT

private slots:
    // Every Single comes back as itself, written in its shortest form.
    void roundTrip_data()
    {
        QTest::addColumn<Curves>("curves");
        QTest::addColumn<QByteArray>("written");
        // Float's largest value and its smallest denormal test both ends of the type; max must
        // appear as 3.4028235e+38.
        const Single max = std::numeric_limits<Single>::max();
        const Single tiny = std::numeric_limits<Single>::denorm_min();
        // clang-format off
        QTest::newRow("the issue's example") << Curves{LessonLine{1, 10}, LessonParabola{1, 0, -4}} << QByteArray("\"m\": 1");
        // 0.1f is written as 0.1, the shortest text that reads back as the same float, not as its
        // longer exact value.
        QTest::newRow("a tenth, shortest")   << Curves{LessonLine{0.1f, -0.3f}}                     << QByteArray("\"m\": 0.1");
        // 1/3 as a float prints as 0.33333334, the shortest text that reads back exactly.
        QTest::newRow("a third")             << Curves{LessonParabola{1.0f / 3, 2.0f / 3, -1.0f / 3}} << QByteArray("0.33333334");
        QTest::newRow("Single's ends")       << Curves{LessonParabola{max, -max, tiny}}             << QByteArray("3.4028235e+38");
        // An empty list still writes the curves member.
        QTest::newRow("no curves")           << Curves{}                                            << QByteArray("\"curves\": [");
        QTest::newRow("a table's points")    << Curves{LessonLine{2, -1}, LessonDots{{{-1, -3}, {0.1f, -0.8f}, {35, -35}}}} << QByteArray("\"kind\": \"points\"");
        QTest::newRow("no points")           << Curves{LessonDots{}}                                << QByteArray("\"points\": [");
        // clang-format on
    }
    void roundTrip()
    {
        QFETCH(Curves, curves);
        QFETCH(QByteArray, written);
        // Exploration is left at its default, so the file is written in the first version.
        const Lesson lesson{.colors = Dark, .curves = curves};
        const QByteArray json = LessonJson(lesson);
        QVERIFY2(json.contains(written), json.constData());
        const auto read = ParseLesson(json);
        // ParseLesson gives either a Lesson or a fault text; a fault fails the row with that text.
        if (const auto *fault = std::get_if<QString>(&read))
            QFAIL(qPrintable(*fault));
        QCOMPARE(std::get<Lesson>(read), lesson);

        const QTemporaryDir dir;
        // A non-ASCII file name, so saving and opening are checked with such paths as well.
        const QString path = dir.filePath(QStringLiteral("บทเรียน.curvista"));
        SaveLesson(lesson, path);
        QCOMPARE(OpenLesson(path), lesson);
    }

    // A lesson without a curve to explore is written as it always was, so
    // that programs that know no exploring read it.
    void aPlainLessonKeepsItsFirstForm()
    {
        const Lesson lesson{.colors = Dark, .curves = {LessonLine{1, 10}}};
        // The exact text pins the layout: keys in sorted order, four-space indents, a final
        // newline, version 1 and Dark's colors in hex.
        QCOMPARE(LessonJson(lesson), QByteArray(R"({
    "colours": {
        "axes": "#fafa00",
        "curves": "#ff0000",
        "grid": "#28285a",
        "paper": "#00003c"
    },
    "curves": [
        {
            "c": 10,
            "kind": "line",
            "m": 1
        }
    ],
    "format": "curvista-lesson",
    "version": 1
}
)"));
    }

    // The curve to explore comes back with its ranges, values and the drawn
    // curve it explores, in a file of the second version.
    void anExplorationRoundTrips_data()
    {
        QTest::addColumn<Exploring>("exploring");
        QTest::addColumn<QByteArray>("written");
        // The line explores drawn curve 0, which the file writes as "curve": 1; c's range runs
        // from 0 to 8 in steps of 2.
        const ExplorationState line{
            ExploredKind::Line, {{QStringLiteral("m"), -0.3, {-1, 1, 0.1}}, {QStringLiteral("c"), 4, {0, 8, 2}}}, 0};
        QTest::newRow("a drawn line") << Exploring(line) << QByteArray("\"curve\": 1");
        // With no drawn curve, the row checks only that the c range's step of 0.25 is written.
        QTest::newRow("a new parabola") << Exploring(ParabolaExplored(std::nullopt)) << QByteArray("\"step\": 0.25");
        QTest::newRow("the drawn parabola") << Exploring(ParabolaExplored(1)) << QByteArray("\"curve\": 2");
    }
    void anExplorationRoundTrips()
    {
        QFETCH(Exploring, exploring);
        QFETCH(QByteArray, written);
        const Lesson lesson{
            .colors = Dark, .curves = {LessonLine{2, -1}, LessonParabola{1, 0, -4}}, .exploration = exploring};
        const QByteArray json = LessonJson(lesson);
        // Any exploration raises the version to 2.
        QVERIFY2(json.contains("\"version\": 2"), json.constData());
        QVERIFY2(json.contains(written), json.constData());
        const auto read = ParseLesson(json);
        if (const auto *fault = std::get_if<QString>(&read))
            QFAIL(qPrintable(*fault));
        QCOMPARE(std::get<Lesson>(read), lesson);
    }

    // The explored curve's place among the record's curves becomes its place
    // among the lesson's, which leave points and segments out.
    void theExploredCurveIsFoundInTheLesson()
    {
        TestGraph graph;
        Grid(graph, Dark);
        Linear(graph, 1, 10);
        Point(graph, 1, 1);
        Parabola(graph, 1, 0, -4);
        // The record's curves are the line, the point and the parabola; the parabola is at index 2
        // there but at index 1 in the lesson, because the point is left out.
        const Lesson lesson = LessonOf(graph.record(), Light, ParabolaExplored(2));
        QCOMPARE(lesson.exploration, Exploring(ParabolaExplored(1)));
    }

    // What was drawn since the last clearing, lines and parabolas, with the
    // grid's colors.
    void lessonOfTheGraph()
    {
        TestGraph graph;
        Grid(graph, Light);
        Linear(graph, 5, 5);
        Grid(graph, Dark);
        Linear(graph, 1, 10);
        Point(graph, 1, 1);
        Parabola(graph, 1, 0, -4);
        // A table of dots is kept as LessonDots, while the single Point above is not.
        graph.plotDots({{0, -4}, {2, 0}}, platform::RGB(0, 0, 0));
        StoppedParabola(graph);
        const Lesson lesson = LessonOf(graph.record(), Light);
        QCOMPARE(lesson.colors, Dark);
        QCOMPARE(lesson.curves, Curves({LessonLine{1, 10}, LessonParabola{1, 0, -4}, LessonDots{{{0, -4}, {2, 0}}},
                                        LessonParabola{0.0f, 1e35f, 5e36f}}));
        // With no grid in the record, the colors passed to LessonOf are used.
        QCOMPARE(LessonOf(TestGraph().record(), Light).colors, Light);
    }

    // Each is refused with a message that names the file and the fault.
    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("fault");
        // 100,000 line entries joined by commas, with the last comma chopped, to pass the curve
        // limit named in the message.
        const QByteArray many = QByteArray(R"({"kind": "line", "m": 1, "c": 2},)").repeated(100000).chopped(1);
        QJsonParseError parsing{};
        // Qt's own parse error for the same text gives the expected offset and wording, so the row
        // follows the Qt version in use.
        static_cast<void>(QJsonDocument::fromJson("y = x + 1", &parsing));
        const QString notJson =
            QStringLiteral("ไม่ใช่ไฟล์ JSON (ที่ตำแหน่ง %1: %2)").arg(parsing.offset).arg(parsing.errorString());
        // clang-format off
        QTest::newRow("not JSON")              << QByteArray("y = x + 1")                                       << notJson;
        QTest::newRow("another format")        << QByteArray(R"({"format": "drawing", "version": 1})")          << QStringLiteral("ไม่ใช่ไฟล์บทเรียนของ Curvista");
        // Version 3 is refused, while versions 1 and 2 are read.
        QTest::newRow("a later version")       << LessonWith("").replace("\"version\": 1", "\"version\": 3")   << QStringLiteral("ไฟล์บทเรียนรุ่น 3 ใหม่กว่าที่โปรแกรมนี้อ่านได้");
        QTest::newRow("explored: a circle")    << ExploringLesson(R"({"kind": "circle"})")                     << QStringLiteral("เส้นที่ให้สำรวจไม่ใช่เส้นตรงหรือพาราโบลา");
        QTest::newRow("explored: no step")     << ExploringLesson(R"({"kind": "line", "m": {"value": 1, "from": 0, "to": 2}, "c": {"value": 0, "from": 0, "to": 2, "step": 1}})") << QStringLiteral("ค่า m ที่ให้สำรวจต้องมีค่า ช่วง และช่วงห่างเป็นตัวเลข");
        QTest::newRow("explored: end below start") << ExploringLesson(R"({"kind": "line", "m": {"value": 1, "from": 0, "to": 2, "step": 1}, "c": {"value": 0, "from": 2, "to": 0, "step": 1}})") << QStringLiteral("ช่วงของค่า c ที่ให้สำรวจ: ต้องไม่น้อยกว่าค่าเริ่มต้น");
        QTest::newRow("explored: a step of 0") << ExploringLesson(R"({"kind": "line", "m": {"value": 1, "from": 0, "to": 2, "step": 0}, "c": {"value": 0, "from": 0, "to": 2, "step": 1}})") << QStringLiteral("ช่วงของค่า m ที่ให้สำรวจ: ช่วงห่างต้องมากกว่า 0");
        QTest::newRow("explored: beyond its range") << ExploringLesson(R"({"kind": "line", "m": {"value": 3, "from": 0, "to": 2, "step": 1}, "c": {"value": 0, "from": 0, "to": 2, "step": 1}})") << QStringLiteral("ค่า m ที่ให้สำรวจอยู่นอกช่วงของมัน");
        // The lesson has two curves, so curve 3 does not exist; in the next row, curve 2 is the
        // parabola, not a line.
        QTest::newRow("explored: a curve not drawn") << ExploringLesson(R"({"kind": "line", "curve": 3, "m": {"value": 1, "from": 0, "to": 2, "step": 1}, "c": {"value": 0, "from": 0, "to": 2, "step": 1}})") << QStringLiteral("เส้นที่ 3 ที่ให้สำรวจไม่มีในบทเรียนหรือเป็นเส้นคนละชนิด");
        QTest::newRow("explored: a curve of another kind") << ExploringLesson(R"({"kind": "line", "curve": 2, "m": {"value": 1, "from": 0, "to": 2, "step": 1}, "c": {"value": 0, "from": 0, "to": 2, "step": 1}})") << QStringLiteral("เส้นที่ 2 ที่ให้สำรวจไม่มีในบทเรียนหรือเป็นเส้นคนละชนิด");
        QTest::newRow("a missing coefficient") << LessonWith(R"({"kind": "parabola", "a": 1, "c": 2})")         << QStringLiteral("เส้นที่ 1 ไม่มีค่า b");
        QTest::newRow("a coefficient in words")<< LessonWith(R"({"kind": "line", "m": "one", "c": 2})")         << QStringLiteral("ค่า m ของเส้นที่ 1 ไม่ใช่ตัวเลข");
        // 1e39 is above float's maximum of about 3.4e38.
        QTest::newRow("beyond Single")         << LessonWith(R"({"kind": "line", "m": 1e39, "c": 2})")          << QStringLiteral("ค่า m ของเส้นที่ 1 เกินช่วงที่วาดได้");
        QTest::newRow("an unknown kind")       << LessonWith(R"({"kind": "circle", "r": 1})")                  << QStringLiteral("เส้นที่ 1 ไม่ใช่เส้นตรงหรือพาราโบลา");
        // 1,001 pairs, one over the limit of 1,000.
        QTest::newRow("1,001 points")          << LessonWith(R"({"kind": "points", "points": [)" + QByteArray("[1, 2],").repeated(1001).chopped(1) + "]}") << QStringLiteral("รายการที่ 1 ต้องมีรายการจุดไม่เกิน 1000 จุด");
        QTest::newRow("a point beyond the grid") << LessonWith(R"({"kind": "points", "points": [[1, 2], [0, 36]]})") << QStringLiteral("จุดในรายการที่ 1 ต้องเป็นคู่ [x, y] ที่อยู่ระหว่าง -35 ถึง 35");
        QTest::newRow("a point not a pair")    << LessonWith(R"({"kind": "points", "points": [[1, 2, 3]]})")   << QStringLiteral("จุดในรายการที่ 1 ต้องเป็นคู่ [x, y] ที่อยู่ระหว่าง -35 ถึง 35");
        QTest::newRow("a point in words")      << LessonWith(R"({"kind": "points", "points": [["1", 2]]})")    << QStringLiteral("จุดในรายการที่ 1 ต้องเป็นคู่ [x, y] ที่อยู่ระหว่าง -35 ถึง 35");
        // A missing list gets the same message as an overlong one.
        QTest::newRow("no list of points")     << LessonWith(R"({"kind": "points"})")                          << QStringLiteral("รายการที่ 1 ต้องมีรายการจุดไม่เกิน 1000 จุด");
        QTest::newRow("a bad colour")          << LessonWith("").replace("#646464", "grey?")                    << QStringLiteral("สีทั้งสี่ในไฟล์ไม่ครบหรือไม่ถูกต้อง");
        QTest::newRow("100,000 curves")        << LessonWith(many)                                               << QStringLiteral("มีเส้นกราฟ 100000 เส้น เกิน 10000 เส้นที่เปิดได้");
        // 50 MB of spaces, refused for its size rather than as bad JSON.
        QTest::newRow("50 MB")                 << QByteArray(50 * 1024 * 1024, ' ')                              << QStringLiteral("ไฟล์ใหญ่เกิน 4 MB");
        // clang-format on
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, fault);
        const QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("ครู.curvista"), contents);
        try {
            static_cast<void>(OpenLesson(path));
            // Reached only when OpenLesson returns, which fails the row.
            QFAIL("no error raised");
        } catch (const platform::RuntimeError &error) {
            // Every refusal carries the number 75, whatever the fault.
            QCOMPARE(error.number(), 75);
            // The path appears with native separators, for example backslashes on Windows.
            QCOMPARE(error.message(),
                     QStringLiteral("เปิดบทเรียน %1 ไม่ได้: %2").arg(QDir::toNativeSeparators(path), fault));
        }
    }

    void unreadableNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder") << "folder.curvista";
        QTest::newRow("a vanished file") << "gone.curvista";
    }
    void unreadableNamesAreRefused()
    {
        QFETCH(QString, name);
        const QTemporaryDir dir;
        // The folder exists for both rows: the first row opens it, and the second names a file
        // that was never created.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.curvista")));
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, OpenLesson(dir.filePath(name)));
    }

    // A save that fails raises the error, naming the file, and leaves nothing.
    void aFailedSaveIsReported()
    {
        const QTemporaryDir dir;
        // The target sits below the file plain, where no folder can be made, so the save must
        // fail.
        const QString path = PlainFileIn(dir) + QStringLiteral("/below/a.curvista");
        try {
            SaveLesson({}, path);
            QFAIL("no error raised");
        } catch (const platform::RuntimeError &error) {
            QCOMPARE(error.number(), 75);
            QVERIFY(error.message().contains(QDir::toNativeSeparators(path)));
        }
        // plain stays the only file, so the failed save left nothing behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});
    }
};

CURVISTA_GUI_TEST_MAIN(TestLesson)
#include "test_lesson.moc"
