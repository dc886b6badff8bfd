/*
 * Checks the free functions behind a table of values. TableOf steps x over a TableRange and
 * evaluates a Polynomial at each step. CoordinateText and TableYText turn the numbers into the
 * text shown, and ReadTableRange parses the three entry boxes into either a range or a fault that
 * names one box. TableText and DotsOf turn rows into clipboard text and into points to plot. The
 * cases feed in literal curves and ranges and compare the resulting strings, so any change to
 * rounding or formatting shows up here.
 */
#include "graph/engine/table_of_values.h"
#include "test_support.h"

#include <functional>
#include <variant>

using namespace graph;

Q_DECLARE_METATYPE(graph::Polynomial)

namespace {

// Each row's text as the table shows it.
QStringList Texts(const std::vector<TableRow> &rows, const std::function<QString(const TableRow &)> &text)
{
    QStringList texts;
    for (const TableRow &row : rows)
        texts << text(row);
    return texts;
}

} // namespace

class TestTableOfValues : public QObject
{
    Q_OBJECT

private slots:
    // The values a student writes down first: x, then y from the equation;
    // "—" where the point is off the grid.
    void valuesOfLinesAndParabolas_data()
    {
        QTest::addColumn<Polynomial>("curve");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        // clang-format off
        QTest::newRow("y = 2x - 1")        << Polynomial{0, 2, -1}  << -3.0 << 3.0 << 1.0
            << QStringList{"-3", "-2", "-1", "0", "1", "2", "3"} << QStringList{"-7", "-5", "-3", "-1", "1", "3", "5"};
        // Polynomial{a, b, c} is a·x² + b·x + c, so {0, 2, -1} is 2x - 1, giving -7 at x = -3, and
        // {1, 0, -4} is x² - 4.
        QTest::newRow("y = x^2 - 4")       << Polynomial{1, 0, -4}  << -3.0 << 3.0 << 1.0
            << QStringList{"-3", "-2", "-1", "0", "1", "2", "3"} << QStringList{"5", "0", "-3", "-4", "-3", "0", "5"};
        // x² at 0.25 and 0.75 is 0.0625 and 0.5625, shown as 0.06 and 0.56: the y text keeps at
        // most two decimals.
        QTest::newRow("a fractional step") << Polynomial{1, 0, 0}   << 0.0  << 1.0 << 0.25
            << QStringList{"0", "0.25", "0.5", "0.75", "1"}     << QStringList{"0", "0.06", "0.25", "0.56", "1"};
        // Adding 0.1 three times lands just above 0.3 in floating point, yet the row for 0.3 must
        // still appear.
        QTest::newRow("a step of 0.1 reaches its end") << Polynomial{0, 1, 0} << 0.0 << 0.3 << 0.1
            << QStringList{"0", "0.1", "0.2", "0.3"}             << QStringList{"0", "0.1", "0.2", "0.3"};
        // The next x, 1.2, would pass 1, so the rows stop at 0.8 rather than being clamped to the
        // end.
        QTest::newRow("a step past the end") << Polynomial{0, 1, 0} << 0.0 << 1.0 << 0.4
            << QStringList{"0", "0.4", "0.8"}                   << QStringList{"0", "0.4", "0.8"};
        // 25 shows but 36 and 49 do not, so the grid's bound falls between them.
        QTest::newRow("beyond the grid")   << Polynomial{1, 0, 0}   << 5.0  << 7.0 << 1.0
            << QStringList{"5", "6", "7"}                       << QStringList{"25", "—", "—"};
        // A from equal to to gives a single row, and a constant curve gives its constant.
        QTest::newRow("one row")           << Polynomial{0, 0, 35}  << 2.0  << 2.0 << 1.0
            << QStringList{"2"}                                 << QStringList{"35"};
        // clang-format on
    }
    void valuesOfLinesAndParabolas()
    {
        QFETCH(Polynomial, curve);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        const std::vector<TableRow> rows = TableOf(curve, {from, to, step});
        QCOMPARE(Texts(rows, [](const TableRow &row) { return CoordinateText(row.x); }), xs);
        QCOMPARE(Texts(rows, TableYText), ys);
        for (const TableRow &row : rows)
            QCOMPARE(row.y, curve.at(row.x)); // the value stays, also where "—" shows
    }

    // What the boxes may hold; a bad entry names its box and says why.
    void rangeFromTheBoxes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("faultyBox"); // -1: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        // faultyBox holds the Box enum as an int so that it can sit in a data column.
        const int none = -1;
        const int from = static_cast<int>(Box::From);
        const int to = static_cast<int>(Box::To);
        const int step = static_cast<int>(Box::Step);
        const QString noNumber = QStringLiteral("ใส่ตัวเลข");
        const QString offTheGrid = QStringLiteral("ต้องอยู่ระหว่าง -35 ถึง 35");
        const QString belowFrom = QStringLiteral("ต้องไม่น้อยกว่าค่าเริ่มต้น");
        const QString notAbove0 = QStringLiteral("ช่วงห่างต้องมากกว่า 0");
        // clang-format off
        QTest::newRow("the defaults")              << "-5"   << "5"    << "1"     << none << QString()  << 11;
        // -35 to 35 by 0.5 gives 70 / 0.5 + 1 = 141 rows, the most allowed. By 0.49 it would give
        // about 143, so the step box is faulted.
        QTest::newRow("the whole grid by halves")  << "-35"  << "35"   << "0.5"   << none << QString()  << 141;
        QTest::newRow("one row too many")          << "-35"  << "35"   << "0.49"  << step << QStringLiteral("เกิน 141 แถว: เพิ่มช่วงห่าง") << 0;
        // The Unicode minus sign is read as an ordinary minus, and spaces around an entry are
        // trimmed.
        QTest::newRow("a typographic minus")       << "−2"   << "2"    << "2"     << none << QString()  << 3;
        QTest::newRow("spaces around")             << " -1 " << " 1 "  << " 1 "   << none << QString()  << 3;
        QTest::newRow("from beyond the grid")      << "-36"  << "5"    << "1"     << from << offTheGrid << 0;
        QTest::newRow("to beyond the grid")        << "-5"   << "35.5" << "1"     << to   << offTheGrid << 0;
        QTest::newRow("to below from")             << "3"    << "-3"   << "1"     << to   << belowFrom  << 0;
        QTest::newRow("a negative step")           << "-5"   << "5"    << "-1"    << step << notAbove0  << 0;
        QTest::newRow("a zero step")               << "-5"   << "5"    << "0"     << step << notAbove0  << 0;
        QTest::newRow("no number")                 << "abc"  << "5"    << "1"     << from << noNumber   << 0;
        QTest::newRow("an empty box")              << "-5"   << ""     << "1"     << to   << noNumber   << 0;
        // 1e999 overflows to infinity, which is reported as no number rather than as a bad step.
        QTest::newRow("an infinite step")          << "-5"   << "5"    << "1e999" << step << noNumber   << 0;
        // clang-format on
    }
    void rangeFromTheBoxes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(int, faultyBox);
        QFETCH(QString, message);
        QFETCH(int, rows);
        const std::variant<TableRange, BoxFault> read = ReadTableRange(from, to, step);
        if (faultyBox < 0) {
            QVERIFY(std::holds_alternative<TableRange>(read));
            // A valid range is checked by the number of rows y = x gives over it.
            QCOMPARE(static_cast<int>(TableOf(Polynomial{0, 1, 0}, std::get<TableRange>(read)).size()), rows);
        } else {
            QVERIFY(std::holds_alternative<BoxFault>(read));
            QCOMPARE(static_cast<int>(std::get<BoxFault>(read).box), faultyBox);
            QCOMPARE(std::get<BoxFault>(read).message, message);
        }
    }

    // Spreadsheets take tabs between columns and a line per row; y beyond
    // the grid stays a number there, and gets no dot.
    void textAndDotsOfTheRows()
    {
        // From -7 by 2.5 the x values are -7, -4.5, -2 and 0.5; the next one, 3, is past 1. x² - 4
        // gives 45, 16.25, 0 and -3.75 at those points.
        const std::vector<TableRow> rows = TableOf(Polynomial{1, 0, -4}, TableRange{-7, 1, 2.5});
        QCOMPARE(TableText(rows), QStringLiteral("x\ty\n-7\t45\n-4.5\t16.25\n-2\t0\n0.5\t-3.75\n"));
        // The row with y = 45 gets no dot, so three dots remain from four rows.
        QCOMPARE(DotsOf(rows), (std::vector<WorldPoint>{{-4.5f, 16.25f}, {-2, 0}, {0.5f, -3.75f}}));
        // The same row that copies as 45 shows as "—" in the table.
        QCOMPARE(TableYText(rows.front()), QStringLiteral("—"));
    }
};

CURVISTA_GUI_TEST_MAIN(TestTableOfValues)
#include "test_table_of_values.moc"
