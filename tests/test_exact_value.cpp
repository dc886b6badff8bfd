/*
 * Checks the exact forms found from typed coefficients. TypedNumber reads a double back as the
 * decimal typed; ExactVertex, ExactRoots and ExactIntersections solve with those exact values;
 * ExactText writes the results. As the texts rows show, an ExactNumber {p, q, r, d} stands for (p
 * + q√r)/d. The helpers turn optional results into strings, so a missing exact form reads "none"
 * while an empty list means no solutions. The last test puts every root and crossing of 729 curves
 * back into the equations.
 */
#include "graph/engine/exact_value.h"
#include "test_support.h"

#include <cmath>

using namespace graph;

Q_DECLARE_METATYPE(graph::CurveCoefficients)
Q_DECLARE_METATYPE(graph::ExactNumber)

namespace {

// What a row expects where there is no exact form, as against no roots.
const QString None = QStringLiteral("none");
// A list holding just "none", so that a failed exact form never compares equal to an empty list of
// roots.
const QStringList NoExactForm{None};

QString TextOf(const std::optional<ExactNumber> &number)
{
    // An empty optional is written as "none".
    return number ? ExactText(*number) : None;
}

QString TextOf(const ExactPoint &point)
{
    return ExactText(point.x) + QStringLiteral(", ") + ExactText(point.y);
}

// Each value is written through the TextOf overload for its type, number or point.
template <typename Exact> QStringList TextsOf(const std::optional<std::vector<Exact>> &values)
{
    if (!values)
        return NoExactForm;
    QStringList texts;
    for (const Exact &value : *values)
        texts << TextOf(value);
    return texts;
}

QString TextOf(const std::optional<ExactPoint> &point)
{
    return point ? TextOf(*point) : None;
}

// A curve as the dialogs draw it: each coefficient a Single.
CurveCoefficients Drawn(float a, float b, float c)
{
    return {a, b, c};
}

} // namespace

class TestExactValue : public QObject
{
    Q_OBJECT

private slots:
    void typedNumbers_data()
    {
        QTest::addColumn<double>("coefficient");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("whole")                             << 3.0                         << "3";
        // 0.1F is not exactly 0.1 in binary, yet the text comes back as the decimal typed.
        QTest::newRow("a tenth, not the Single's binary")  << double(0.1F)                << "0.1";
        QTest::newRow("negative decimal")                  << double(-2.5F)               << "−2.5";
        // A third as a Single reads as 0.33333334, eight digits, the decimal that picks out that
        // Single.
        QTest::newRow("a third to a Single's digits")      << double(1.0F / 3.0F)         << "0.33333334";
        QTest::newRow("a double that is no Single")        << 0.1                         << "0.1";
        QTest::newRow("negative zero")                     << -0.0                        << "0";
        // 2^24, the top of the range in which every whole number is a Single.
        QTest::newRow("largest exact whole Single")        << 16777216.0                  << "16777216";
        // 2^25 is refused, so whole numbers beyond 2^24 have no exact form.
        QTest::newRow("beyond the whole Singles")          << 33554432.0                  << None;
        QTest::newRow("far beyond")                        << double(1e30F)               << None;
        // As a decimal it needs a denominator of 10^30, far past 64 bits.
        QTest::newRow("too small for 64 bits")             << double(1e-30F)              << None;
        QTest::newRow("not a number")                      << std::nan("")                << None;
        // clang-format on
    }
    void typedNumbers()
    {
        QFETCH(double, coefficient);
        QTEST(TextOf(TypedNumber(coefficient)), "text");
    }

    void vertexAndRoots_data()
    {
        QTest::addColumn<CurveCoefficients>("curve");
        QTest::addColumn<QString>("vertex");
        QTest::addColumn<QStringList>("roots");
        // clang-format off
        QTest::newRow("whole vertex")              << Drawn(1, -2, -3)       << "1, −4"           << QStringList{"−1", "3"};
        // Vertex x = −2/6 = −1/3 and y = 3/9 − 2/3 = −1/3, kept as fractions.
        QTest::newRow("fraction vertex")           << Drawn(3, 2, 0)         << "−1/3, −1/3"      << QStringList{"−2/3", "0"};
        QTest::newRow("surd roots")                << Drawn(1, 3, 1)         << "−1.5, −1.25"     << QStringList{"(−3 − √5)/2", "(−3 + √5)/2"};
        QTest::newRow("square factor taken out")   << Drawn(1, 0, -8)        << "0, −8"           << QStringList{"−2√2", "2√2"};
        // Discriminant 16 + 16 = 32 = 4²·2, so (−4 ± 4√2)/4 reduces to −1 ± √2.
        QTest::newRow("common factor reduced")     << Drawn(2, 4, -2)        << "−1, −4"          << QStringList{"−1 − √2", "−1 + √2"};
        // Discriminant 40 = 2²·10 gives ±2√10/4, reduced to ±√10/2.
        QTest::newRow("surd over a denominator")   << Drawn(2, 0, -5)        << "0, −5"           << QStringList{"−√10/2", "√10/2"};
        // Read as 0.1, 0.2 and −0.3, the curve is (x² + 2x − 3)/10: vertex (−1, −0.4), roots −3
        // and 1.
        QTest::newRow("decimals as typed")         << Drawn(0.1F, 0.2F, -0.3F) << "−1, −0.4"      << QStringList{"−3", "1"};
        QTest::newRow("decimals typed, surd roots") << Drawn(0.1F, 0, -0.2F) << "0, −0.2"         << QStringList{"−√2", "√2"};
        // Discriminants 49 and 143: what is left past the cube root's primes.
        QTest::newRow("a prime squared, left")     << Drawn(1, 0, -12.25F)   << "0, −12.25"       << QStringList{"−3.5", "3.5"};
        QTest::newRow("two primes, left")          << Drawn(1, 0, -35.75F)   << "0, −35.75"       << QStringList{"−√143/2", "√143/2"};
        // Vertex x = 0.125 and y = 0.015625 − 0.03125 = −0.015625, both decimals that end, so
        // written out.
        QTest::newRow("a decimal that ends")       << Drawn(1, -0.25F, 0)    << "0.125, −0.015625" << QStringList{"0", "0.25"};
        // Roots come as (−b − √D)/2a, then (−b + √D)/2a, so with a < 0 the larger comes first:
        // −√8/−2 = √2, then −√2.
        QTest::newRow("opening down: drawn order") << Drawn(-1, 0, 2)        << "0, 2"            << QStringList{"√2", "−√2"};
        // A zero discriminant gives one root, not two equal ones.
        QTest::newRow("a double root")             << Drawn(1, -2, 1)        << "1, 0"            << QStringList{"1"};
        QTest::newRow("negative discriminant")     << Drawn(1, 0, 4)         << "0, 4"            << QStringList{};
        // A line has no vertex, but its root −c/b is still exact.
        QTest::newRow("a line's root, a fraction") << Drawn(0, 3, 1)         << None              << QStringList{"−1/3"};
        QTest::newRow("a level line")              << Drawn(0, 0, 3)         << None              << QStringList{};
        // b = 2^25 has no exact typed form, so neither vertex nor roots are given.
        QTest::newRow("beyond the whole Singles")  << Drawn(1, 33554432, 0)  << None              << NoExactForm;
        // The discriminant's denominator, 10^40, overflows 128 bits; the
        // vertex's y, −1/(8·10^19), fits them but not 64 bits.
        QTest::newRow("overflow")                  << Drawn(1e-20F, 3e-20F, 1e-20F) << None       << NoExactForm;
        // clang-format on
    }
    void vertexAndRoots()
    {
        QFETCH(CurveCoefficients, curve);
        QTEST(TextOf(ExactVertex(curve)), "vertex");
        QTEST(TextsOf(ExactRoots(curve)), "roots");
    }

    void intersections_data()
    {
        QTest::addColumn<CurveCoefficients>("one");
        QTest::addColumn<CurveCoefficients>("other");
        QTest::addColumn<QStringList>("points");
        // clang-format off
        QTest::newRow("two lines, a fraction")  << Drawn(0, 1, 0)     << Drawn(0, -2, 1) << QStringList{"1/3, 1/3"};
        // x² = x + 1 gives x = (1 ± √5)/2, and y = x + 1 = (3 ± √5)/2.
        QTest::newRow("line and parabola")      << Drawn(1, 0, 0)     << Drawn(0, 1, 1)
            << QStringList{"(1 − √5)/2, (3 − √5)/2", "(1 + √5)/2, (3 + √5)/2"};
        // With the curves swapped the same points come in the reverse order.
        QTest::newRow("the line first")         << Drawn(0, 1, 1)     << Drawn(1, 0, 0)
            << QStringList{"(1 + √5)/2, (3 + √5)/2", "(1 − √5)/2, (3 − √5)/2"};
        QTest::newRow("two parabolas")          << Drawn(1, 0, 0)     << Drawn(-1, 0, 4) << QStringList{"−√2, 2", "√2, 2"};
        // 0.1x² − 20 = x + 10 is x² − 10x − 300 = 0, so x = 5 ± √325 = 5 ± 5√13 and y = x + 10.
        QTest::newRow("decimals typed")         << Drawn(0.1F, 0, -20) << Drawn(0, 1, 10)
            << QStringList{"5 − 5√13, 15 − 5√13", "5 + 5√13, 15 + 5√13"};
        // x² = 2x − 1 only touches, at x = 1, so there is one point.
        QTest::newRow("a tangent")              << Drawn(1, 0, 0)     << Drawn(0, 2, -1) << QStringList{"1, 1"};
        QTest::newRow("parallel lines")         << Drawn(0, 1, 0)     << Drawn(0, 1, 4) << QStringList{};
        // Parallel or identical lines give an empty list, not "none".
        QTest::newRow("the same line")          << Drawn(0, 1, 0)     << Drawn(0, 1, 0) << QStringList{};
        QTest::newRow("apart")                  << Drawn(1, 0, 1)     << Drawn(0, 0, 0) << QStringList{};
        // An overflow anywhere gives "none" rather than a partial list.
        QTest::newRow("overflow")               << Drawn(1e-20F, 3e-20F, 1e-20F) << Drawn(0, 0, 0) << NoExactForm;
        // The discriminant's numerator is 3²·7·1682119·14512298845619083:
        // the two large primes are not searched for.
        QTest::newRow("beyond the search")      << Drawn(0.005285656F, 7015.227F, -0.009892593F) << Drawn(0, 0, 0)
            << NoExactForm;
        // clang-format on
    }
    void intersections()
    {
        QFETCH(CurveCoefficients, one);
        QFETCH(CurveCoefficients, other);
        QTEST(TextsOf(ExactIntersections(one, other)), "points");
    }

    void texts_data()
    {
        QTest::addColumn<ExactNumber>("number");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("whole")                      << ExactNumber{4, 0, 1, 1}     << "4";
        QTest::newRow("negative whole")             << ExactNumber{-7, 0, 1, 1}    << "−7";
        QTest::newRow("fraction")                   << ExactNumber{-1, 0, 1, 3}    << "−1/3";
        // −617/500 = −1.234 is a decimal that ends, so it is written in decimals.
        QTest::newRow("a decimal that ends")        << ExactNumber{-617, 0, 1, 500} << "−1.234";
        QTest::newRow("leading zeros")              << ExactNumber{1, 0, 1, 512}   << "0.001953125";
        // 1/1024 = 0.0009765625 needs ten places and is kept as a fraction; 1/512 above, with
        // nine, is written out.
        QTest::newRow("ten places: a fraction")     << ExactNumber{1, 0, 1, 1024}  << "1/1024";
        QTest::newRow("surd alone")                 << ExactNumber{0, 2, 2, 1}     << "2√2";
        // A q of −1 is written as a bare minus before the root.
        QTest::newRow("negative surd over d")       << ExactNumber{0, -1, 5, 2}    << "−√5/2";
        QTest::newRow("surd with a factor over d")  << ExactNumber{0, 3, 2, 4}     << "3√2/4";
        QTest::newRow("sum")                        << ExactNumber{-1, 1, 2, 1}    << "−1 + √2";
        QTest::newRow("difference")                 << ExactNumber{5, -5, 13, 1}   << "5 − 5√13";
        // A nonzero whole part over a denominator other than 1 takes brackets.
        QTest::newRow("over d")                     << ExactNumber{-3, -1, 5, 2}   << "(−3 − √5)/2";
        // clang-format on
    }
    void texts()
    {
        QFETCH(ExactNumber, number);
        QTEST(ExactText(number), "text");
    }

    // Two decimals, rounded half away from zero, from the exact value: a
    // double would put 1/8 or 1/200 a hair to either side of the half.
    void hundredths_data()
    {
        QTest::addColumn<ExactNumber>("number");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<double>("nearest");
        // clang-format off
        QTest::newRow("whole")              << ExactNumber{3, 0, 1, 1}    << true  << 3.0;
        // −5/4 = −1.25 has exactly two decimals, so it is whole in hundredths.
        QTest::newRow("two places")         << ExactNumber{-5, 0, 1, 4}   << true  << -1.25;
        // 1/8 = 0.125 lies exactly on a half hundredth and rounds away from zero, to 0.13.
        QTest::newRow("an eighth")          << ExactNumber{1, 0, 1, 8}    << false << 0.13;
        QTest::newRow("minus an eighth")    << ExactNumber{-1, 0, 1, 8}   << false << -0.13;
        // 1/200 = 0.005 rounds up to 0.01.
        QTest::newRow("half a hundredth")   << ExactNumber{1, 0, 1, 200}  << false << 0.01;
        QTest::newRow("a third")            << ExactNumber{-1, 0, 1, 3}   << false << -0.33;
        // −1551/400 = −3.8775, rounded to −3.88.
        QTest::newRow("3.8775")             << ExactNumber{-1551, 0, 1, 400} << false << -3.88;
        // (−3 + √5)/2 ≈ −0.382 is not exact in hundredths and rounds to −0.38.
        QTest::newRow("a surd")             << ExactNumber{-3, 1, 5, 2}   << false << -0.38;
        // clang-format on
    }
    void hundredths()
    {
        QFETCH(ExactNumber, number);
        QTEST(number.wholeHundredths(), "whole");
        QTEST(number.nearestHundredth(), "nearest");
    }

    // Whatever the coefficients typed, each exact root and crossing put back
    // into the equations gives 0, to within the Singles' rounding of the
    // decimals typed.
    void exactFormsSolveTheEquations()
    {
        const auto near = [](double one, double other, double size) {
            // The allowance is relative: one millionth of 1 plus the size given, here the x² term
            // or the line's slope term.
            return std::abs(one - other) <= 1e-6 * (1.0 + std::abs(size));
        };
        // Nine values, three of them decimals that no Single holds exactly, give 9³ = 729 curves.
        const float values[] = {-3, -1.5F, -0.2F, 0, 0.1F, 0.3F, 1, 2.5F, 7};
        int solved = 0;
        for (const float a : values) {
            for (const float b : values) {
                for (const float c : values) {
                    const CurveCoefficients curve = Drawn(a, b, c);
                    // The curve evaluated with the Single coefficients, worked in double since x
                    // is a double.
                    const auto at = [&](double x) { return (a * x + b) * x + c; };
                    const std::optional<std::vector<ExactNumber>> roots = ExactRoots(curve);
                    // Every one of these curves must have an exact form for its roots.
                    QVERIFY(roots);
                    for (const ExactNumber &root : *roots) {
                        const double x = root.value();
                        QVERIFY2(near(at(x), 0.0, a * x * x), qPrintable(ExactText(root)));
                        ++solved;
                    }
                    // A line of the same numbers, crossing the curve or not.
                    const std::optional<std::vector<ExactPoint>> crossings = ExactIntersections(curve, Drawn(0, c, b));
                    QVERIFY(crossings);
                    for (const ExactPoint &point : *crossings) {
                        const double x = point.x.value();
                        QVERIFY2(near(point.y.value(), at(x), a * x * x), qPrintable(TextOf(point)));
                        // The point must lie on the line as well as on the curve.
                        QVERIFY(near(point.y.value(), c * x + b, c * x));
                        ++solved;
                    }
                }
            }
        }
        // More than 500 checked solutions, so the loops cannot pass by finding nothing.
        QVERIFY(solved > 500);
    }
};

CURVISTA_GUI_TEST_MAIN(TestExactValue)
#include "test_exact_value.moc"
