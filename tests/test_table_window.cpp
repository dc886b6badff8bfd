/*
 * Drives the table-of-values window, frmTable, as a user would, against a graph that holds two
 * curves: the line y = 2x - 1 and then the parabola y = x² - 4. OpenTable presses Ctrl+T on the
 * graph and finds the window. The helpers read the curve list, the chosen curve and the grid's
 * columns through widgets looked up by object name, and they type by pasting whole entries. The
 * cases check how the list and rows follow history and clearing, plotting points as one undoable
 * step, copying, the printed page, Ctrl+E, and the graph's keyboard trace with its accessible
 * description.
 */
#include "app_test_support.h"
#include "dialogs/frmtable.h"
#include "graph/engine/graph_marks.h"
#include "graph/pictures/graph_page.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <functional>

using namespace platform;

// Something done to the graph while the table shows.
using TableAction = std::function<void(frmTable &)>;
// Declared so that actions on the table can be QTest data.
Q_DECLARE_METATYPE(TableAction)

namespace {

// The table, opened from the graph's shortcut as a user opens it.
frmTable &OpenTable(frmGraph &graph)
{
    // The shortcut goes to the graph window, so this also checks that the graph is where Ctrl+T is
    // handled.
    QTest::keyClick(&graph, Qt::Key_T, Qt::ControlModifier);
    // Stops the whole run when no visible table appears, since every later step would dereference
    // it.
    frmTable *table = LoadedInstance<frmTable>();
    if (!table || !table->isVisible())
        qFatal("Ctrl+T on the graph showed no table of values");
    return *table;
}

// The table's cells as its view has them from its model.
QModelIndex Cell(const frmTable &table, int row, int column)
{
    // Reads through the view's own model, so the cells are exactly what the grid displays.
    return table.findChild<QTableView *>(QStringLiteral("grdValues"))->model()->index(row, column);
}

QStringList Column(const frmTable &table, int column)
{
    const QAbstractItemModel *values = table.findChild<QTableView *>(QStringLiteral("grdValues"))->model();
    QStringList texts;
    for (int row = 0; row < values->rowCount(); ++row)
        texts << Cell(table, row, column).data().toString();
    return texts;
}

QStringList Listed(const frmTable &table)
{
    const auto *list = table.findChild<QComboBox *>(QStringLiteral("cboCurve"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

QString Chosen(const frmTable &table)
{
    return table.findChild<QComboBox *>(QStringLiteral("cboCurve"))->currentText();
}

// The whole entry at once, as a paste: a typed "-40" passes through "-4".
void Type(frmTable &table, const char *box, const QString &text)
{
    PasteOver(table.findChild<QLineEdit *>(QString::fromLatin1(box)), text);
}

void Click(frmTable &table, const char *button)
{
    QTest::mouseClick(table.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

// The list's text for each curve, spaced as the list shows it. The printed-page case compares
// equations after simplified() collapses these spaces.
const QString Line = QStringLiteral("y  =  2x  +  -1");
const QString Parabola = QStringLiteral("y  =  1x²  +  0x  +  -4");

} // namespace

class TestTableWindow : public QObject
{
    Q_OBJECT

private slots:
    // Every case builds its own graph, so the program is reset after each one to keep windows and
    // history from carrying into the next.
    void cleanup() { ResetProgram(); }

    // Beside the graph, of the curve drawn last, over -5 to 5 by 1.
    void opensBesideTheGraphOnTheLastCurve()
    {
        frmGraph &graph = GraphWithTwoCurves();
        // Putting the graph at the top-left of the available area leaves room beside it. The table
        // must then find a place that neither overlaps the graph nor leaves the screen.
        graph.move(graph.screen()->availableGeometry().topLeft());
        frmTable &table = OpenTable(graph);
        QCOMPARE(Listed(table), QStringList({Line, Parabola}));
        // The parabola, drawn last, is chosen. Over -5 to 5 it gives 21 at both ends and -4 at x =
        // 0.
        QCOMPARE(Chosen(table), Parabola);
        QCOMPARE(Column(table, 0), QStringList({"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}));
        QCOMPARE(Column(table, 1), QStringList({"21", "12", "5", "0", "-3", "-4", "-3", "0", "5", "12", "21"}));
        QVERIFY(!table.frameGeometry().intersects(graph.frameGeometry()));
        QVERIFY(graph.screen()->availableGeometry().contains(table.frameGeometry()));
    }

    // The keyboard alone: the focus starts in the first box, Enter plots,
    // and Tab goes on through the table to the buttons, closing last.
    void theKeyboardAloneWorksTheTable()
    {
        frmTable &table = OpenTable(GraphWithTwoCurves());
        // The window has to be active before the focus widget can be read.
        QVERIFY(Activate(table));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtFrom"));
        const qsizetype curves = Document().model().record().curves().size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter in the first box plots the table's points, adding exactly one curve to the record.
        QCOMPARE(Document().model().record().curves().size(), curves + 1);
        QStringList order;
        // Seven Tabs visit every other widget once and come round to the curve list, so the chain
        // of focus is closed.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"txtTo", "txtStep", "grdValues", "cmdPlot", "cmdCopy", "cmdExit", "cboCurve"}));
    }

    // A bad entry says what is wrong beside its box and leaves the table as
    // it was; mended, the fault goes and the table follows.
    void faultsShowBesideTheirBox_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("faultLabel");
        // clang-format off
        QTest::newRow("from beyond the grid") << QByteArray("txtFrom") << "-40"  << QByteArray("lblFromFault");
        QTest::newRow("to in words")          << QByteArray("txtTo")   << "five" << QByteArray("lblToFault");
        QTest::newRow("to below from")        << QByteArray("txtTo")   << "-6"   << QByteArray("lblToFault");
        QTest::newRow("a negative step")      << QByteArray("txtStep") << "-1"   << QByteArray("lblStepFault");
        // A step of 0.01 over -5 to 5 would give 1001 rows, well past the limit.
        QTest::newRow("too many rows")        << QByteArray("txtStep") << "0.01" << QByteArray("lblStepFault");
        // clang-format on
    }
    void faultsShowBesideTheirBox()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, faultLabel);
        frmTable &table = OpenTable(GraphWithTwoCurves());
        // The y column before the bad entry, kept to show that a fault leaves the rows untouched.
        const QStringList before = Column(table, 1);
        Type(table, box.constData(), text);
        const auto *fault = table.findChild<QLabel *>(QString::fromLatin1(faultLabel));
        QVERIFY(!fault->text().isEmpty());
        QCOMPARE(Column(table, 1), before);
        for (const char *other : {"lblFromFault", "lblToFault", "lblStepFault"})
            if (faultLabel != other)
                QVERIFY(table.findChild<QLabel *>(QString::fromLatin1(other))->text().isEmpty());

        // The boxes are mended in order. In the "to below from" row, a from of 0 is still above
        // the to of -6 until to is typed, so the fault clears only once all three boxes are good.
        Type(table, "txtFrom", QStringLiteral("0"));
        Type(table, "txtTo", QStringLiteral("1"));
        Type(table, "txtStep", QStringLiteral("0.5"));
        QVERIFY(fault->text().isEmpty());
        // The parabola over 0 to 1 by 0.5 gives -4, -3.75 and -3.
        QCOMPARE(Column(table, 1), QStringList({"-4", "-3.75", "-3"}));
    }

    // A y beyond the grid shows "—", its value still in the tooltip.
    void valuesBeyondTheGridStayReadable()
    {
        frmTable &table = OpenTable(GraphWithTwoCurves());
        Type(table, "txtFrom", QStringLiteral("6"));
        Type(table, "txtTo", QStringLiteral("7"));
        // x² - 4 is 32 at 6 and 45 at 7. The 45 is beyond the grid, so it shows as "—".
        QCOMPARE(Column(table, 1), QStringList({"32", "—"}));
        const QString tip = Cell(table, 1, 1).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("45")), qPrintable(tip));
    }

    // Undone or cleared, a curve leaves the list; a new one joins it, chosen.
    void theListFollowsTheGraph()
    {
        frmTable &table = OpenTable(GraphWithTwoCurves());
        // Undo removes the parabola and leaves the line chosen. Its first row, x = -5, gives
        // 2·(-5) - 1 = -11.
        Document().history().undo();
        QCOMPARE(Listed(table), QStringList({Line}));
        QCOMPARE(Chosen(table), Line);
        QCOMPARE(Column(table, 1).front(), QStringLiteral("-11"));

        // A newly plotted parabola joins the list and is chosen at once.
        graph_mdl::PlotParabola(Document(), -1, 0, 0);
        QCOMPARE(Chosen(table), QStringLiteral("y  =  -1x²  +  0x  +  0"));

        // Command2 on the control window is the clear used by the clear action below. With no
        // curves left, there is nothing to plot or copy.
        Instance<frmControl>().findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QCOMPARE(Listed(table), QStringList());
        QCOMPARE(Column(table, 0), QStringList());
        QVERIFY(!table.findChild<QPushButton *>(QStringLiteral("cmdPlot"))->isEnabled());
        QVERIFY(!table.findChild<QPushButton *>(QStringLiteral("cmdCopy"))->isEnabled());
    }

    // With the line chosen, the list changes by the curve that changed, and
    // the rows are new only when the chosen curve is another.
    void theListChangesByTheCurveThatChanged_data()
    {
        QTest::addColumn<TableAction>("action");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("newRows");
        const TableAction undo = [](frmTable &) { Document().history().undo(); };
        const TableAction clear = [](frmTable &) {
            Instance<frmControl>().findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        };
        const QStringList both{Line, Parabola};
        // clang-format off
        QTest::newRow("points plotted")          << TableAction([](frmTable &t) { Click(t, "cmdPlot"); })
                                                 << both << Line << false;
        // Plotted points add dots but no listed curve, so the line stays chosen and its rows
        // stand, whether or not the plotting is then undone.
        QTest::newRow("points plotted, undone")  << TableAction([undo](frmTable &t) { Click(t, "cmdPlot"); undo(t); })
                                                 << both << Line << false;
        // Undoing a curve that is not the chosen one keeps the line and its rows.
        QTest::newRow("the parabola undone")     << undo << QStringList{Line} << Line << false;
        // When redone, the parabola comes back chosen, as a newly drawn curve does, so the rows
        // are new.
        QTest::newRow("the parabola undone, redone") << TableAction([undo](frmTable &t) { undo(t); Document().history().redo(); })
                                                 << both << Parabola << true;
        QTest::newRow("a curve drawn")           << TableAction([](frmTable &) { graph_mdl::PlotLinear(Document(), 0, 3); })
                                                 << QStringList{Line, Parabola, "y  =  0x  +  3"} << "y  =  0x  +  3" << true;
        QTest::newRow("the graph cleared")       << clear << QStringList() << QString() << true;
        // Undoing a clear restores both curves with the last one chosen, as when the table first
        // opened.
        QTest::newRow("a clearing undone")       << TableAction([clear, undo](frmTable &t) { clear(t); undo(t); })
                                                 << both << Parabola << true;
        // clang-format on
    }
    void theListChangesByTheCurveThatChanged()
    {
        QFETCH(TableAction, action);
        QFETCH(QStringList, listed);
        QFETCH(QString, chosen);
        QFETCH(bool, newRows);
        frmTable &table = OpenTable(GraphWithTwoCurves());
        auto *list = table.findChild<QComboBox *>(QStringLiteral("cboCurve"));
        // activated is emitted here just as a user's pick from the list would emit it;
        // setCurrentIndex alone does not emit it.
        list->setCurrentIndex(0);
        Q_EMIT list->activated(0);
        // The spy starts after the line is chosen, so it counts only the resets caused by the
        // action.
        const QSignalSpy rows(table.findChild<QTableView *>(QStringLiteral("grdValues"))->model(),
                              &QAbstractItemModel::modelReset);
        action(table);
        QCOMPARE(Listed(table), listed);
        QCOMPARE(Chosen(table), chosen);
        QCOMPARE(!rows.isEmpty(), newRows);
    }

    // The points on the grid, in the curve's color, as one step Undo names.
    void plottingThePointsIsOneStep()
    {
        frmTable &table = OpenTable(GraphWithTwoCurves());
        // From -7 to -5 on the parabola gives y = 45, 32 and 21.
        Type(table, "txtFrom", QStringLiteral("-7"));
        Type(table, "txtTo", QStringLiteral("-5"));
        const int steps = Document().history().count();
        Click(table, "cmdPlot");
        // All the points together make one undo step.
        QCOMPARE(Document().history().count(), steps + 1);
        QCOMPARE(Document().history().undoText(), QStringLiteral("เขียนจุดจากตาราง"));
        const auto &curves = Document().model().record().curves();
        const auto *dots = std::get_if<graph::RecordedDots>(&curves.back());
        QVERIFY(dots);
        // y = 45 at x = -7 is beyond the grid: no dot.
        QCOMPARE(dots->points, (std::vector<graph::WorldPoint>{{-6, 32}, {-5, 21}}));
        // curves[1] is the parabola, the curve the table was showing.
        QCOMPARE(dots->color, std::get<graph::RecordedParabola>(curves[1]).color);

        Document().history().undo();
        // After undo the last recorded curve is no longer the dots, and the list is as it was
        // before plotting.
        QVERIFY(!std::holds_alternative<graph::RecordedDots>(Document().model().record().curves().back()));
        QCOMPARE(Listed(table), QStringList({Line, Parabola}));
    }

    // Tab-separated, a heading and a line per row.
    void copyingGivesColumnsForASpreadsheet()
    {
        frmTable &table = OpenTable(GraphWithTwoCurves());
        // The clipboard below holds the line's values, so choosing by index alone is enough to
        // switch the rows here.
        table.findChild<QComboBox *>(QStringLiteral("cboCurve"))->setCurrentIndex(0);
        Type(table, "txtFrom", QStringLiteral("-1"));
        Type(table, "txtTo", QStringLiteral("1"));
        Click(table, "cmdCopy");
        // y = 2x - 1 at -1, 0 and 1 gives -3, -1 and 1, with one tab-separated line per row after
        // the heading.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x\ty\n-1\t-3\n0\t-1\n1\t1\n"));
    }

    // While the table shows, the printed page lists it under its equation.
    void thePrintedPageListsTheTableUnderItsCurve()
    {
        frmGraph &graph = GraphWithTwoCurves();
        frmTable &table = OpenTable(graph);
        Type(table, "txtFrom", QStringLiteral("0"));
        Type(table, "txtTo", QStringLiteral("1"));
        std::vector<QString> texts;
        // EquationLines builds the page's text from the record and the shown table, and
        // simplified() collapses the list's double spaces.
        for (const graph::EquationLine &line :
             graph::EquationLines(Document().model().record(), graph::ShownTable(Document())))
            texts.push_back(line.text.simplified());
        // The table's rows follow the parabola's equation, because the parabola is the curve
        // chosen in the table.
        QCOMPARE(texts, (std::vector<QString>{"y = 2x + -1", "y = 1x² + 0x + -4", "x = 0 y = -4", "x = 1 y = -3"}));
        // Once the table is unloaded, no table is shown for the page to list.
        Unload(table);
        QVERIFY(!graph::ShownTable(Document()));
    }

    // Ctrl+E asks for Explore Curve on the chosen curve (the line, at place 0)
    // wherever the focus is, the boxes that take the key for themselves on
    // X11 too; with no curve chosen it asks for nothing.
    void ctrlEExploresFromEveryFocus_data()
    {
        QTest::addColumn<QByteArray>("focus");
        QTest::addColumn<bool>("cleared");
        // clang-format off
        QTest::newRow("the list of curves")          << QByteArray("cboCurve")  << false;
        QTest::newRow("the first x box")             << QByteArray("txtFrom")   << false;
        QTest::newRow("the last x box")              << QByteArray("txtTo")     << false;
        QTest::newRow("the step box")                << QByteArray("txtStep")   << false;
        QTest::newRow("the grid of values")          << QByteArray("grdValues") << false;
        QTest::newRow("a button")                    << QByteArray("cmdCopy")   << false;
        // After a clear no curve is chosen, so Ctrl+E must emit nothing.
        QTest::newRow("nothing chosen, in a box")    << QByteArray("txtFrom")   << true;
        QTest::newRow("nothing chosen, in the grid") << QByteArray("grdValues") << true;
        // clang-format on
    }
    void ctrlEExploresFromEveryFocus()
    {
        QFETCH(QByteArray, focus);
        QFETCH(bool, cleared);
        frmTable &table = OpenTable(GraphWithTwoCurves());
        auto *list = table.findChild<QComboBox *>(QStringLiteral("cboCurve"));
        list->setCurrentIndex(0);
        Q_EMIT list->activated(0);
        if (cleared)
            Instance<frmControl>().findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        // The window has to be active for key clicks to reach its focus widget.
        QVERIFY(Activate(table));
        // Tab, as a user moves, until the focus is there.
        auto *target = table.findChild<QWidget *>(QString::fromLatin1(focus));
        // At most eight Tabs, enough to go once round the chain from wherever the focus starts.
        // The compare that follows fails if the target is never reached.
        for (int i = 0; i < 8 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
        // The spy starts after the tabbing, so only Ctrl+E can add a signal.
        const QSignalSpy wanted(&table, &frmTable::exploreWanted);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        if (cleared) {
            QVERIFY(wanted.isEmpty());
        } else {
            QCOMPARE(wanted.size(), 1);
            // The signal's first argument is the chosen curve's place, which is 0 for the line.
            QCOMPARE(wanted.front().front().value<std::size_t>(), std::size_t{0});
        }
    }

    // T puts the marker on the last curve at x = 0; the arrows move it and
    // switch curves, Ctrl+arrows go to the next point of interest, and each
    // step is the window's accessible description, naming the points of
    // interest it reaches or steps over. y = x² - 4 has its roots at ±2 and
    // crosses y = 2x - 1 at (-1, -3) and (3, 5).
    void traceReadsOutEachStep_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("description");
        const QKeyCombination right(Qt::Key_Right);
        const QKeyCombination left(Qt::Key_Left);
        const QKeyCombination fineRight(Qt::ShiftModifier, Qt::Key_Right);
        const QKeyCombination up(Qt::Key_Up);
        const QKeyCombination down(Qt::Key_Down);
        const QKeyCombination nextStop(Qt::ControlModifier, Qt::Key_Right);
        const QKeyCombination previousStop(Qt::ControlModifier, Qt::Key_Left);
        // A root or crossing message heads the description when the step reaches or passes that
        // point.
        const QString root = QStringLiteral("รากของสมการ (2, 0)\n");
        using Keys = QList<QKeyCombination>;
        // clang-format off
        QTest::newRow("started")              << Keys{}                              << Parabola + ": x = 0, y = -4";
        QTest::newRow("right by 1, to a root") << Keys{right, right}                 << root + Parabola + ": x = 2, y = 0";
        // Five Shift+Right steps of 0.1 reach 0.5, then two steps of 1 reach 2.5. The second of
        // those passes the root at 2, so the root is still named.
        QTest::newRow("a step over a root")   << Keys(5, fineRight) + Keys{right, right} << root + Parabola + ": x = 2.5, y = 2.25";
        QTest::newRow("a step back to it")    << Keys{right, right, right, left}     << root + Parabola + ": x = 2, y = 0";
        QTest::newRow("ctrl: the next point") << Keys{nextStop}                      << root + Parabola + ": x = 2, y = 0";
        QTest::newRow("ctrl: a crossing")     << Keys{nextStop, nextStop}            << "จุดตัด (3, 5)\n" + Parabola + ": x = 3, y = 5";
        // Past the last crossing there is no further point, so the marker stays at (3, 5).
        QTest::newRow("ctrl: none further")   << Keys(5, nextStop)                   << "จุดตัด (3, 5)\n" + Parabola + ": x = 3, y = 5";
        QTest::newRow("ctrl left: a crossing") << Keys{previousStop}                 << "จุดตัด (-1, -3)\n" + Parabola + ": x = -1, y = -3";
        QTest::newRow("ctrl left: a root")    << Keys{previousStop, previousStop}    << "รากของสมการ (-2, 0)\n" + Parabola + ": x = -2, y = 0";
        // 0.3² - 4 = 0.09 - 4 = -3.91.
        QTest::newRow("shift: by a tenth")    << Keys{fineRight, fineRight, fineRight} << Parabola + ": x = 0.3, y = -3.91";
        // Left goes to -1, then one step of 0.1 gives -0.9, and 0.81 - 4 = -3.19.
        QTest::newRow("left below zero")      << Keys{left, fineRight}               << Parabola + ": x = -0.9, y = -3.19";
        // Down moves from the parabola to the line at the same x: 2·1 - 1 = 1.
        QTest::newRow("down to the line")     << Keys{right, down}                   << Line + ": x = 1, y = 1";
        // The parabola is the last curve, so Up has nowhere to go.
        QTest::newRow("up past the last stays") << Keys{up}                          << Parabola + ": x = 0, y = -4";
        // Forty steps of 1 stop at 35, the grid's edge, where 35² - 4 = 1221.
        QTest::newRow("held to the grid")     << Keys(40, right)                     << Parabola + ": x = 35, y = 1221";
        // clang-format on
    }
    void traceReadsOutEachStep()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, description);
        frmGraph &graph = GraphWithTwoCurves();
        // The picture taken before tracing, compared afterwards to show that trace marks appear
        // only on screen.
        const QImage copied = graph::Picture(Document().model(), graph.pictureMarks(), 1.0);
        QTest::keyClick(&graph, Qt::Key_T);
        for (const QKeyCombination key : keys)
            QTest::keyClick(&graph, key.key(), key.keyboardModifiers());
        QCOMPARE(graph.accessibleDescription(), description);
        // The same description reaches accessibility clients through the graph's accessible
        // interface.
        QCOMPARE(QAccessible::queryAccessibleInterface(&graph)->text(QAccessible::Description), description);
        QVERIFY(graph.screenMarks().trace);
        // Nothing of it goes into the pictures.
        QVERIFY(!graph.pictureMarks().trace);
        QCOMPARE(graph::Picture(Document().model(), graph.pictureMarks(), 1.0), copied);

        // Escape ends the trace and clears the description but leaves the graph open.
        QTest::keyClick(&graph, Qt::Key_Escape);
        QVERIFY(!graph.tracePosition());
        QVERIFY(graph.accessibleDescription().isEmpty());
        QVERIFY(graph.isVisible());
    }

    // With the table open, the trace starts on its curve and steps by its step;
    // a traced curve undone ends the tracing.
    void traceFollowsTheTable()
    {
        frmGraph &graph = GraphWithTwoCurves();
        frmTable &table = OpenTable(graph);
        // Choosing the line by emitting activated makes it the table's curve, and so the curve the
        // trace starts on.
        table.findChild<QComboBox *>(QStringLiteral("cboCurve"))->setCurrentIndex(0);
        Q_EMIT table.findChild<QComboBox *>(QStringLiteral("cboCurve"))->activated(0);
        Type(table, "txtStep", QStringLiteral("0.5"));
        QVERIFY(Activate(graph));
        QTest::keyClick(&graph, Qt::Key_T);
        // One Right moves by the table's step of 0.5, to where 2·0.5 - 1 = 0, the line's crossing
        // with the x axis.
        QTest::keyClick(&graph, Qt::Key_Right);
        QCOMPARE(graph.accessibleDescription(), "จุดตัดแกน x (0.5, 0)\n" + Line + ": x = 0.5, y = 0");

        // Up moves the trace onto the parabola, so undoing the parabola removes the curve being
        // traced.
        QTest::keyClick(&graph, Qt::Key_Up);
        Document().history().undo();
        QVERIFY(!graph.tracePosition());
        QVERIFY(graph.accessibleDescription().isEmpty());
    }
};

CURVISTA_TEST_MAIN(TestTableWindow)
#include "test_table_window.moc"
