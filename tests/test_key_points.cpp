/*
 * Checks the points the engine marks on curves y = ax² + bx + c: vertices, roots, axis intercepts
 * and crossings of two curves, both as coordinates and as the texts shown to the user. Each data
 * row goes through KeyPointsOf or Intersections; At filters the returned KeyPoints by kind and
 * TextsOf formats all of them, so QTEST can compare each result with its named column. The last
 * slot feeds a DrawingRecord instead, where the coefficients arrive as stored Singles.
 */
#include "graph/engine/key_points.h"
#include "graph/engine/plotters.h"
#include "test_support.h"

#include <cmath>

using namespace graph;

using Points = QList<QPointF>;
// Lets Polynomial be a QTest data column; addColumn needs a type registered with the metatype
// system.
Q_DECLARE_METATYPE(graph::Polynomial)

namespace {

// Keeps the returned order, so the expected lists must match it (root -2 before root 2); a kind
// with no points gives the empty list that the Points{} columns expect.
Points At(const std::vector<KeyPoint> &points, KeyPointKind kind)
{
    Points at;
    for (const KeyPoint &point : points)
        if (point.kind == kind)
            at << point.at;
    return at;
}

// One text per point of every kind, in returned order, so the expected lists fix the order as well
// as the wording.
QStringList TextsOf(const std::vector<KeyPoint> &points)
{
    QStringList texts;
    for (const KeyPoint &point : points)
        texts << KeyPointText(point);
    return texts;
}

} // namespace

class TestKeyPoints : public QObject
{
    Q_OBJECT

private slots:
    void pointsOfOneCurve_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<Points>("vertex");
        QTest::addColumn<Points>("roots");
        QTest::addColumn<Points>("xIntercepts");
        QTest::addColumn<Points>("yIntercepts");
        // clang-format off
        QTest::newRow("y = x^2 - 4")          << 1.0 << 0.0 << -4.0 << Points{{0, -4}}    << Points{{-2, 0}, {2, 0}} << Points{} << Points{{0, -4}};
        QTest::newRow("no real roots")        << 1.0 << 0.0 << 4.0  << Points{{0, 4}}     << Points{}                << Points{} << Points{{0, 4}};
        // Discriminant 4 − 4 = 0: the double root (1, 0) is listed once.
        QTest::newRow("a double root")        << 1.0 << -2.0 << 1.0 << Points{{1, 0}}     << Points{{1, 0}}          << Points{} << Points{{0, 1}};
        // The vertex (40, −1600) and the second root at 80 lie off the grid; only the root at 0
        // stays.
        QTest::newRow("vertex off the grid")  << 1.0 << -80.0 << 0.0 << Points{}          << Points{{0, 0}}          << Points{} << Points{{0, 0}};
        QTest::newRow("a = 0 is a line")      << 0.0 << 2.0 << 10.0 << Points{}           << Points{}                << Points{{-5, 0}} << Points{{0, 10}};
        QTest::newRow("a level line")         << 0.0 << 0.0 << 3.0  << Points{}           << Points{}                << Points{} << Points{{0, 3}};
        // 0.01x + 1 is zero at x = −100, off the grid, so no x-intercept is listed.
        QTest::newRow("crossing off the grid")<< 0.0 << 0.01 << 1.0 << Points{}           << Points{}                << Points{} << Points{{0, 1}};
        // clang-format on
    }
    void pointsOfOneCurve()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        const std::vector<KeyPoint> points = KeyPointsOf(Polynomial{a, b, c});
        QTEST(At(points, KeyPointKind::Vertex), "vertex");
        QTEST(At(points, KeyPointKind::Root), "roots");
        QTEST(At(points, KeyPointKind::XIntercept), "xIntercepts");
        QTEST(At(points, KeyPointKind::YIntercept), "yIntercepts");
    }

    // Each coordinate in exact form before its decimals where these do not
    // show it exactly; the coefficients read as the decimals typed.
    void texts_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<QStringList>("texts");
        // Rounds each coefficient to float first, as a drawn Single holds it; the expected texts
        // still show 0.1 and −0.2 as they were typed.
        const auto drawn = [](float a, float b, float c) { return Polynomial{a, b, c}; };
        QTest::newRow("whole numbers") << drawn(1, 0, -4)
                                       << QStringList{"จุดยอด (0, -4)", "รากของสมการ (-2, 0)", "รากของสมการ (2, 0)",
                                                      "จุดตัดแกน y (0, -4)"};
        // Discriminant 9 − 4 = 5 is not a square, so the roots are written (−3 ∓ √5)/2, then
        // rounded: −2.62 and −0.38.
        QTest::newRow("surd roots") << drawn(1, 3, 1)
                                    << QStringList{"จุดยอด (-1.5, -1.25)", "รากของสมการ ((−3 − √5)/2 ≈ -2.62, 0)",
                                                   "รากของสมการ ((−3 + √5)/2 ≈ -0.38, 0)", "จุดตัดแกน y (0, 1)"};
        // Vertex x = −2/6 = −1/3 and y = 0 − 4/12 = −1/3, each fraction followed by ≈ −0.33; the
        // roots are −2/3 and 0.
        QTest::newRow("fraction vertex") << drawn(3, 2, 0)
                                         << QStringList{"จุดยอด (−1/3 ≈ -0.33, −1/3 ≈ -0.33)",
                                                        "รากของสมการ (−2/3 ≈ -0.67, 0)", "รากของสมการ (0, 0)",
                                                        "จุดตัดแกน y (0, 0)"};
        // Rounded half away from zero from the exact value, as the decimals
        // of every coordinate are.
        QTest::newRow("decimals beyond two places")
            << drawn(1, -0.25F, 0.001F)
            << QStringList{"จุดยอด (0.125 ≈ 0.13, −0.014625 ≈ -0.01)", "รากของสมการ ((25 − 3√65)/200 ≈ 0, 0)",
                           "รากของสมการ ((25 + 3√65)/200 ≈ 0.25, 0)", "จุดตัดแกน y (0, 0.001 ≈ 0)"};
        QTest::newRow("a line's fraction")
            << drawn(0, 3, 1) << QStringList{"จุดตัดแกน x (−1/3 ≈ -0.33, 0)", "จุดตัดแกน y (0, 1)"};
        // 0.1x² − 0.2 = 0 gives x² = 2, so the roots show as ∓√2 ≈ ∓1.41.
        QTest::newRow("decimals typed") << drawn(0.1F, 0, -0.2F)
                                        << QStringList{"จุดยอด (0, -0.2)", "รากของสมการ (−√2 ≈ -1.41, 0)",
                                                       "รากของสมการ (√2 ≈ 1.41, 0)", "จุดตัดแกน y (0, -0.2)"};
        // The Singles of 0.2 and 0.01 part the double root at -0.1 in two:
        // which is which has no exact form.
        QTest::newRow("a double root parted")
            << drawn(1, 0.2F, 0.01F)
            << QStringList{"จุดยอด (-0.1, 0)", "รากของสมการ (-0.1, 0)", "รากของสมการ (-0.1, 0)", "จุดตัดแกน y (0, 0.01)"};
        // 10^-20 squared is beyond 128 bits: the decimals alone.
        QTest::newRow("no exact form") << drawn(1e-20F, 3e-20F, 1e-20F)
                                       << QStringList{"จุดยอด (-1.5, 0)", "รากของสมการ (-2.62, 0)",
                                                      "รากของสมการ (-0.38, 0)", "จุดตัดแกน y (0, 0)"};
    }
    void texts()
    {
        QFETCH(Polynomial, curve);
        QTEST(TextsOf(KeyPointsOf(curve)), "texts");
    }

    void intersections_data()
    {
        QTest::addColumn<Polynomial>("one");
        QTest::addColumn<Polynomial>("other");
        QTest::addColumn<Points>("points");
        QTest::addColumn<QStringList>("texts");
        // clang-format off
        QTest::newRow("two lines")          << Polynomial{0, 1, 0}  << Polynomial{0, -1, 4} << Points{{2, 2}}
                                            << QStringList{"จุดตัด (2, 2)"};
        // y = x and y = x + 4 never meet, and a line taken with itself in the next row gives no
        // single crossing either; both rows list nothing.
        QTest::newRow("parallel lines")     << Polynomial{0, 1, 0}  << Polynomial{0, 1, 4}  << Points{} << QStringList{};
        QTest::newRow("the same line")      << Polynomial{0, 1, 0}  << Polynomial{0, 1, 0}  << Points{} << QStringList{};
        // x² = 2x − 1 holds only at x = 1, the tangent point, which is listed once.
        QTest::newRow("a tangent line")     << Polynomial{1, 0, 0}  << Polynomial{0, 2, -1} << Points{{1, 1}}
                                            << QStringList{"จุดตัด (1, 1)"};
        QTest::newRow("a line through")     << Polynomial{1, 0, -4} << Polynomial{0, 0, 0}  << Points{{-2, 0}, {2, 0}}
                                            << QStringList{"จุดตัด (-2, 0)", "จุดตัด (2, 0)"};
        QTest::newRow("off the grid")       << Polynomial{0, 1, 0}  << Polynomial{0, 0.5, 30} << Points{} << QStringList{};
        // x = −2x + 1 holds at x = 1/3, written as the fraction and then ≈ 0.33.
        QTest::newRow("lines at a third")   << Polynomial{0, 1, 0}  << Polynomial{0, -2, 1} << Points{{1 / 3.0, 1 / 3.0}}
                                            << QStringList{"จุดตัด (1/3 ≈ 0.33, 1/3 ≈ 0.33)"};
        // x² = x + 1 gives x = (1 ± √5)/2 and y = x + 1 = (3 ± √5)/2, so both coordinates of each
        // crossing keep their surd form.
        QTest::newRow("crossings at surds") << Polynomial{1, 0, 0}  << Polynomial{0, 1, 1}
                                            << Points{{(1 - std::sqrt(5.0)) / 2, (3 - std::sqrt(5.0)) / 2},
                                                      {(1 + std::sqrt(5.0)) / 2, (3 + std::sqrt(5.0)) / 2}}
                                            << QStringList{"จุดตัด ((1 − √5)/2 ≈ -0.62, (3 − √5)/2 ≈ 0.38)",
                                                           "จุดตัด ((1 + √5)/2 ≈ 1.62, (3 + √5)/2 ≈ 2.62)"};
        // clang-format on
    }
    // Positions are compared for crossings only, but the texts cover every returned point, so a
    // point of any other kind would show up as an extra text.
    void intersections()
    {
        QFETCH(Polynomial, one);
        QFETCH(Polynomial, other);
        const std::vector<KeyPoint> points = Intersections(one, other);
        QTEST(At(points, KeyPointKind::Intersection), "points");
        QTEST(TextsOf(points), "texts");
    }

    // The record's lines and parabolas, coefficients as drawn in Single.
    void pointsOfARecord()
    {
        DrawingRecord record;
        record.recordCurve(RecordedLinear{1, 0, {}});
        record.recordCurve(RecordedPoint{3, 3, {}});
        // 0.1x² meets y = x where 0.1x² = x, at x = 0 and x = 10; the point (3, 3) adds no
        // crossing.
        record.recordCurve(RecordedParabola{0.1f, 0, 0, {}, ParabolaPasses});
        const std::vector<KeyPoint> points = KeyPointsOf(record);
        QCOMPARE(At(points, KeyPointKind::Intersection).size(), 2);
        QCOMPARE(At(points, KeyPointKind::Vertex), Points{QPointF(0, 0)});
        // 0.1 as a Single is slightly more than 0.1: the crossing is just short of 10.
        const Points crossings = At(points, KeyPointKind::Intersection);
        // Takes the crossing with the larger x, whichever order the two came back in.
        const QPointF far = crossings[0].x() > crossings[1].x() ? crossings[0] : crossings[1];
        // 0.1f is just above 0.1, so 1/0.1f lands just under 10; the bounds leave room only for
        // that gap.
        QVERIFY(far.x() < 10.0 && far.x() > 9.99999);
    }
};

CURVISTA_GUI_TEST_MAIN(TestKeyPoints)
#include "test_key_points.moc"
