/*
 * Checks TableModel, the Qt item model that lays a curve's table of values out as two columns, x
 * and y, with one row per x of a TableRange. Each case builds the model through CheckedModel,
 * which sets the range before the curve. Where Qt provides QAbstractItemModelTester, the tester
 * watches every change. Display and tooltip text are read cell by cell and compared with expected
 * strings, and a QSignalSpy on modelReset counts how often a change of curve or range replaces the
 * rows.
 */
#include "graph/engine/table_model.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest/qttestglobal.h>
#if QT_CONFIG(itemmodeltester)
#include <QAbstractItemModelTester>
#endif

#include <functional>
#include <optional>

using namespace graph;

// Declared so that std::optional<Polynomial> and TableRange can travel through QTest data columns.
Q_DECLARE_METATYPE(std::optional<graph::Polynomial>)
Q_DECLARE_METATYPE(graph::TableRange)

namespace {

using Change = std::function<void(TableModel &)>;

// Every cell's data in one role, row by row, x then y; "" where it has none.
QStringList Cells(const TableModel &model, int role)
{
    QStringList cells;
    // Rows outer and columns inner, so the list reads x0, y0, x1, y1 and matches the flat expected
    // lists.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.data(model.index(row, column), role).toString();
    return cells;
}

// The model over that curve and range, checked throughout by Qt's tester.
struct CheckedModel
{
    // The range goes in before the curve, so the curve's first rows already use it. With the
    // default TableRange the rows run from -5 to 5 by 1, as the "the same range" row shows by
    // causing no reset.
    explicit CheckedModel(const std::optional<Polynomial> &curve, const TableRange &range = {})
    {
        model.setRange(range);
        model.setCurve(curve);
    }
    TableModel model;
#if QT_CONFIG(itemmodeltester)
    // The cross-built Qts leave the tester out.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
#endif
};

} // namespace

// Lets a lambda that changes the model serve as a QTest data column.
Q_DECLARE_METATYPE(Change)

class TestTableModel : public QObject
{
    Q_OBJECT

private slots:
    // Two columns headed x and y; each row's x and y as the table shows
    // them, "—" for a y beyond the grid, whose value the tooltip gives.
    void rowsAsTheTableShowsThem_data()
    {
        QTest::addColumn<std::optional<Polynomial>>("curve");
        QTest::addColumn<TableRange>("range");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("tips");
        // The tooltip for a y beyond the grid, with the full value filled in for %1.
        const QString beyond = QStringLiteral("y = %1 (อยู่นอกกราฟ)");
        // clang-format off
        QTest::newRow("a line")        << std::optional(Polynomial{0, 2, -1}) << TableRange{-1, 1, 1}
                                       << QStringList{"-1", "-3", "0", "-1", "1", "1"}
                                       << QStringList{"", "", "", "", "", ""};
        // Polynomial{a, b, c} reads as a·x² + b·x + c. Here x² - 4 gives 21, 32 and 45 at x = 5, 6
        // and 7. The 45 shows as "—", and only its tooltip carries the number.
        QTest::newRow("beyond the grid") << std::optional(Polynomial{1, 0, -4}) << TableRange{5, 7, 1}
                                       << QStringList{"5", "21", "6", "32", "7", "—"}
                                       << QStringList{"", "", "", "", "", beyond.arg(45)};
        // -x² over -6.5 to -5.5 by 0.5 gives -42.25, -36 and -30.25. The first two are beyond the
        // grid below it; the last is not.
        QTest::newRow("below the grid") << std::optional(Polynomial{-1, 0, 0}) << TableRange{-6.5, -5.5, 0.5}
                                       << QStringList{"-6.5", "—", "-6", "—", "-5.5", "-30.25"}
                                       << QStringList{"", beyond.arg("-42.25"), "", beyond.arg(-36), "", ""};
        // With no curve the model has no rows at all, whatever the range.
        QTest::newRow("no curve")      << std::optional<Polynomial>() << TableRange{-1, 1, 1}
                                       << QStringList() << QStringList();
        // clang-format on
    }
    void rowsAsTheTableShowsThem()
    {
        QFETCH(std::optional<Polynomial>, curve);
        QFETCH(TableRange, range);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, tips);
        const CheckedModel checked(curve, range);
        const TableModel &model = checked.model;
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("y"));
        // rows() and rowCount must agree, so the view never shows more rows than the model has
        // computed.
        QCOMPARE(static_cast<std::size_t>(model.rowCount()), model.rows().size());
        QCOMPARE(Cells(model, Qt::DisplayRole), texts);
        QCOMPARE(Cells(model, Qt::ToolTipRole), tips);
        // Every cell, x and y alike, is right-aligned so the digits line up.
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                QCOMPARE(model.data(model.index(row, column), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                         Qt::AlignRight | Qt::AlignVCenter);
        // Nothing is typed into it.
        if (model.rowCount() > 0)
            QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    }

    // A new curve, or a new range for a curve, gives new rows at once;
    // the same ones, or a range while there is no curve, change nothing.
    void newRowsOnlyForAChange_data()
    {
        QTest::addColumn<std::optional<Polynomial>>("curve");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("resets");
        QTest::addColumn<QStringList>("xs");
        // y = x over the default range gives the 11 x values from -5 to 5 that most rows expect.
        const std::optional<Polynomial> line = Polynomial{0, 1, 0};
        // clang-format off
        QTest::newRow("another range")   << line << Change([](TableModel &m) { m.setRange({0, 1, 0.5}); })
                                         << 1 << QStringList{"0", "0.5", "1"};
        // This equals the default range, so no reset is expected.
        QTest::newRow("the same range")  << line << Change([](TableModel &m) { m.setRange({-5, 5, 1}); })
                                         << 0 << QStringList{"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
        QTest::newRow("another curve")   << line << Change([](TableModel &m) { m.setCurve(Polynomial{1, 0, 0}); })
                                         << 1 << QStringList{"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
        // These are the same coefficients as the curve already set, so the equality must be
        // detected and no reset emitted.
        QTest::newRow("the same curve")  << line << Change([](TableModel &m) { m.setCurve(Polynomial{0, 1, 0}); })
                                         << 0 << QStringList{"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
        QTest::newRow("no curve")        << line << Change([](TableModel &m) { m.setCurve(std::nullopt); })
                                         << 1 << QStringList();
        // Without a curve a new range has nothing to recompute and must not reset.
        QTest::newRow("a range, no curve") << std::optional<Polynomial>() << Change([](TableModel &m) { m.setRange({0, 1, 1}); })
                                         << 0 << QStringList();
        QTest::newRow("a first curve")   << std::optional<Polynomial>() << Change([](TableModel &m) { m.setCurve(Polynomial{0, 0, 1}); })
                                         << 1 << QStringList{"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
        // clang-format on
    }
    void newRowsOnlyForAChange()
    {
        QFETCH(std::optional<Polynomial>, curve);
        QFETCH(Change, change);
        QFETCH(int, resets);
        QFETCH(QStringList, xs);
        CheckedModel checked(curve);
        TableModel &model = checked.model;
        // The spy starts after CheckedModel's constructor, so it counts only the resets caused by
        // the change.
        const QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        change(model);
        QCOMPARE(reset.count(), resets);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row, 0)).toString();
        QCOMPARE(shown, xs);
        QCOMPARE(static_cast<std::size_t>(model.rowCount()), model.rows().size());
    }
};

CURVISTA_GUI_TEST_MAIN(TestTableModel)
#include "test_table_model.moc"
