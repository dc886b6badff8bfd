/*
 * Tests the pointer lookup over a DrawingRecord built from hand-made recorded curves.
 * FindCurveNear takes the record, a pointer in world units and a reach from WorldReach. It gives
 * the index of the nearest curve that has an equation, or nothing. CurveNearText then gives that
 * curve's equation and any key point at the pointer. Each data row names the expected index, with
 * -1 for none, and the expected text.
 */
#include "graph/engine/curve_lookup.h"
#include "graph/engine/plotters.h"
#include "test_support.h"

using namespace graph;

// Lets the vector be used as a QTest data column.
Q_DECLARE_METATYPE(std::vector<RecordedCurve>)

namespace {

const Color Black{};

// Two lines crossing at (2, 3), a parabola with its vertex at (0, -4), and a
// point and a segment, which have no equation to find.
std::vector<RecordedCurve> Drawn()
{
    // Indices in this record are: point 0, y = x + 1 is 1, y = −x + 5 is 2, the parabola is 3 and
    // the segment is 4. The lines meet where x + 1 = −x + 5, so x = 2 and y = 3.
    return {RecordedPoint{1, 1, Black}, RecordedLinear{1, 1, Black}, RecordedLinear{-1, 5, Black},
            RecordedParabola{1, 0, -4, Black, ParabolaPasses}, RecordedSegment{-30, 20, 30, 20, Black}};
}

DrawingRecord RecordOf(const std::vector<RecordedCurve> &curves)
{
    DrawingRecord record;
    // A grid is recorded first, as a drawing has one. The found index counts curves only, so the
    // first line is 1.
    record.recordGrid({});
    for (const RecordedCurve &curve : curves)
        record.recordCurve(curve);
    return record;
}

} // namespace

// What the pointer is over, found from the record alone.
class TestCurveLookup : public QObject
{
    Q_OBJECT

private slots:
    void findsTheNearestCurveWithinReach_data()
    {
        QTest::addColumn<std::vector<RecordedCurve>>("curves");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<int>("found"); // its place in the record, or -1
        QTest::addColumn<QString>("text");
        const double reach = WorldReach(PointerReachPixels);
        // clang-format off
        QTest::newRow("on the first line, away from its points") << Drawn() << QPointF(-20, -19)             << 1  << "y  =  1x  +  1";
        // Across a line of slope 1, a vertical offset d is d/√2 away. So 1.4·0.99 = 1.386 reach up
        // is about 0.98 reach away, just inside.
        QTest::newRow("just within reach across the line")        << Drawn() << QPointF(-20, -19 + 1.4 * reach * 0.99) << 1 << "y  =  1x  +  1";
        // 1.415·1.01 ≈ 1.429 reach up is about 1.01 reach away, just outside, so nothing is found.
        QTest::newRow("just beyond reach across the line")        << Drawn() << QPointF(-20, -19 + 1.415 * reach * 1.01) << -1 << "";
        // Both lines pass through the pointer exactly, and the one recorded later wins. The text
        // adds the crossing point.
        QTest::newRow("at the crossing: the later curve")         << Drawn() << QPointF(2, 3)                << 2  << "y  =  -1x  +  5\nจุดตัด (2, 3)";
        QTest::newRow("at the parabola's vertex")                 << Drawn() << QPointF(0.1, -3.99)          << 3  << "y  =  1x²  +  0x  +  -4\nจุดยอด (0, -4)";
        // The roots of x² + 3x + 1 are (−3 ± √5)/2. The + root is about −0.382, and y(−0.38) ≈
        // 0.004, so the pointer sits at that root. The text gives the exact form and a two-place
        // decimal.
        QTest::newRow("at a root, a surd")                       << std::vector<RecordedCurve>{RecordedParabola{1, 3, 1, Black, ParabolaPasses}} << QPointF(-0.38, 0.01) << 0
            << "y  =  1x²  +  3x  +  1\nรากของสมการ ((−3 + √5)/2 ≈ -0.38, 0)";
        // 3x + 1 = 0 at x = −1/3. At x = −0.3 the line gives 0.1, the pointer's y.
        QTest::newRow("where a line crosses x, a fraction")      << std::vector<RecordedCurve>{RecordedLinear{3, 1, Black}} << QPointF(-0.3, 0.1) << 0
            << "y  =  3x  +  1\nจุดตัดแกน x (−1/3 ≈ -0.33, 0)";
        // The pointer is exactly on the segment, yet nothing is found. At x = 25 the nearest line
        // is at y = 26, far out of reach.
        QTest::newRow("on the segment only")                      << Drawn() << QPointF(25, 20)              << -1 << "";
        QTest::newRow("nothing drawn")                            << std::vector<RecordedCurve>{} << QPointF(0, 0) << -1 << "";
        // clang-format on
    }
    void findsTheNearestCurveWithinReach()
    {
        QFETCH(std::vector<RecordedCurve>, curves);
        QFETCH(QPointF, pointer);
        QFETCH(int, found);
        QFETCH(QString, text);
        const std::optional<CurveNear> near = FindCurveNear(RecordOf(curves), pointer, WorldReach(PointerReachPixels));
        QCOMPARE(near.has_value(), found >= 0);
        if (!near)
            return;
        // The expected index is an int column, so the result is cast to compare.
        QCOMPARE(static_cast<int>(near->curve), found);
        QCOMPARE(CurveNearText(*near), text);
    }

    // Six logical pixels are 0.9 world units: 15 twips a pixel, 100 a unit.
    void reachIsInLogicalPixels() { QCOMPARE(WorldReach(6.0), 0.9); }
};

CURVISTA_GUI_TEST_MAIN(TestCurveLookup)
#include "test_curve_lookup.moc"
