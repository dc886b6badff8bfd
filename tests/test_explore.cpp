/*
 * Drives the Explore Curve dialog the way a user and a screen reader would, through keys, clicks,
 * pasted entries, context menus and accessibility interfaces, then checks the exploration's
 * coefficients, the equation label, the sliders, the graph's marks and the drawing's history.
 * Every test builds the graph with GraphWithTwoCurves, whose two curves the constants below spell
 * out. Tests open the dialog with Ctrl+E through OpenExplore and find each coefficient's controls
 * by object name and row with InRow. cleanup resets the program after every test, so no dialog,
 * sweep, handle or drawing carries into the next. Data-driven tests pair a _data slot that lists
 * rows with a body that fetches them.
 */
#include "app_test_support.h"
#include "dialogs/frmexplore.h"
#include "dialogs/frmtable.h"
#include "graph/engine/graph_marks.h"

#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace platform;

// Something done to Explore Curve while a value is swept.
using ExploreAction = std::function<void(frmExplore &)>;
// Registering the action type lets a QTest data column hold a lambda, which
// aSweepStopsOnEachTrigger fetches with QFETCH and runs on the open dialog.
Q_DECLARE_METATYPE(ExploreAction)

namespace {

// The two curves as Explore Curve writes them, and as the drawing's list does.
const QString Line = QStringLiteral("y = 2x − 1");
const QString Parabola = QStringLiteral("y = x² − 4");
// The drawing's list writes every term with its coefficient and sign, so the line's −1 shows as "+
// -1" and the parabola carries 1x² and 0x; keepingIsOneStepUndone compares against these forms.
const QString DrawnLine = QStringLiteral("y  =  2x  +  -1");
const QString DrawnParabola = QStringLiteral("y  =  1x²  +  0x  +  -4");

// Explore Curve, opened from the graph's shortcut as a user opens it.
frmExplore &OpenExplore(frmGraph &graph)
{
    // The shortcut goes to the graph window itself; qFatal ends the run because callers use the
    // returned reference at once and there is no null to hand back.
    QTest::keyClick(&graph, Qt::Key_E, Qt::ControlModifier);
    frmExplore *explore = LoadedInstance<frmExplore>();
    if (!explore || !explore->isVisible())
        qFatal("Ctrl+E on the graph showed no Explore Curve");
    return *explore;
}

// Per-coefficient controls are kept as arrays by name; the tests use row 0 for a, 1 for b and 2
// for c.
template <class W> W *InRow(const frmExplore &explore, const char *name, int row)
{
    return explore.controlArray<W>(name).at(row);
}

// A whole entry, pasted and taken with Enter.
void EnterIn(QLineEdit *box, const QString &text)
{
    // Enter is sent after the paste because a range box takes its entry only on Enter, and a value
    // box also commits on it.
    PasteOver(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The row index of the coefficient being swept, or nullopt when no sweep runs.
std::optional<std::size_t> Sweeping()
{
    return Document().sweep().sweeping();
}

QString Equation(const frmExplore &explore)
{
    return explore.control<QLabel>("lblEquation")->text();
}

// The equation as a screen reader reads it.
QString SpokenEquation(const frmExplore &explore)
{
    // The label's accessible Name is what a screen reader speaks, so the tests compare it with the
    // visible text.
    return QAccessible::queryAccessibleInterface(explore.control<QLabel>("lblEquation"))->text(QAccessible::Name);
}

// The pointer resting over a world point, as the graph's tooltip sees it.
void PointAt(frmGraph &graph, QPointF world)
{
    // The world point becomes a logical pixel on the client and is then mapped into the graph
    // window's coordinates, because the tooltip event is sent to the graph window and not to its
    // client.
    const QPoint at = graph.client()->mapTo(&graph, graph::LogicalPoint(world).toPoint());
    QHelpEvent rest(QEvent::ToolTip, at, graph.mapToGlobal(at));
    QApplication::sendEvent(&graph, &rest);
}

QImage Screen(const frmGraph &graph)
{
    // Grabs the client widget as shown, overlays included, so it differs from the drawing
    // surface's own image and from a rendered picture.
    return graph.client()->grab().toImage();
}

} // namespace

class TestExplore : public QObject
{
    Q_OBJECT

private slots:
    // Reset after every test so the next one opens Explore Curve from a fresh graph and no dialog
    // or sweep stays open.
    void cleanup() { ResetProgram(); }

    // A bad entry says what is wrong beside its box and changes nothing;
    // mended, the fault goes.
    void faultsShowBesideTheirBoxAndChangeNothing_data()
    {
        // Each row names the box to type in, the refused text, the label that must show the fault,
        // its message, and a good entry that must clear it.
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("faultLabel");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("mended");
        // Value faults and range faults each have one label per row; the from, to and step boxes
        // all report in the range label.
        const QByteArray value("lblValueFault");
        const QByteArray range("lblRangeFault");
        // clang-format off
        QTest::newRow("value in words")     << QByteArray("txtValue") << "one"   << value << "ใส่ตัวเลข"                     << "2";
        // 11 lies past a's default range of −10 to 10.
        QTest::newRow("value beyond range") << QByteArray("txtValue") << "11"    << value << "ต้องอยู่ระหว่าง -10 ถึง 10"    << "2";
        QTest::newRow("from empty")         << QByteArray("txtFrom")  << ""      << range << "ใส่ตัวเลข"                     << "-5";
        QTest::newRow("from beyond limit")  << QByteArray("txtFrom")  << "-2000" << range << "ต้องอยู่ระหว่าง -1000 ถึง 1000" << "-5";
        // −11 lies below the default from of −10; the mended entries 2, −5, 5 and 0.5 each differ
        // from what is in force, so the final check sees a change.
        QTest::newRow("to below from")      << QByteArray("txtTo")    << "-11"   << range << "ต้องไม่น้อยกว่าค่าเริ่มต้น"    << "5";
        QTest::newRow("a step of 0")        << QByteArray("txtStep")  << "0"     << range << "ช่วงห่างต้องมากกว่า 0"        << "0.5";
        QTest::newRow("a negative step")    << QByteArray("txtStep")  << "-1"    << range << "ช่วงห่างต้องมากกว่า 0"        << "0.5";
        // A positive step can still be refused when it is this small.
        QTest::newRow("a step too small")   << QByteArray("txtStep")  << "0.000001" << range << "ช่วงห่างเล็กเกินไป"        << "0.5";
        // clang-format on
    }
    void faultsShowBesideTheirBoxAndChangeNothing()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, faultLabel);
        QFETCH(QString, message);
        QFETCH(QString, mended);
        // The dialog opens on the parabola, so row 0 is its a.
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        // Copied, because the reference taken after the entry points into the same exploration and
        // would see any change.
        const graph::ExploredCoefficient before = explore.exploration().coefficients()[0];
        auto *slider = InRow<QSlider>(explore, "sldValue", 0);
        // The slider's position and maximum are kept because a refused range must not rescale or
        // move the slider.
        const int position = slider->value();
        const int maximum = slider->maximum();
        auto *entry = InRow<QLineEdit>(explore, box.constData(), 0);
        auto *fault = InRow<QLabel>(explore, faultLabel.constData(), 0);
        EnterIn(entry, text);
        QCOMPARE(fault->text(), message);
        const graph::ExploredCoefficient &after = explore.exploration().coefficients()[0];
        QCOMPARE(after.value, before.value);
        QCOMPARE(after.range, before.range);
        QCOMPARE(slider->value(), position);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(Equation(explore), Parabola);

        EnterIn(entry, mended);
        QVERIFY(fault->text().isEmpty());
        // Value rows change the value and range rows change the range, so one of the two must
        // differ from before.
        QVERIFY(explore.exploration().coefficients()[0].value != before.value ||
                explore.exploration().coefficients()[0].range != before.range);
    }

    // Typed key by key, a value is taken only once typing on cannot make it
    // another, a range only on Enter; a refused entry changes nothing and
    // says why, and Escape puts back what is in force.
    void typingTakesOnlyWholeEntries_data()
    {
        // Each row types keys into one box; the lists give the coefficient's value, the top of its
        // range and the fault text after each key, and shown is the box's final text.
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<double>>("tops");
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("shown");
        using Values = QList<double>;
        const QString outsideA = QStringLiteral("ต้องอยู่ระหว่าง -10 ถึง 10");
        const QString belowFrom = QStringLiteral("ต้องไม่น้อยกว่าค่าเริ่มต้น");
        const QString notANumber = QStringLiteral("ใส่ตัวเลข");
        const QByteArray value("txtValue");
        const QByteArray to("txtTo");
        // The parabola y = x² - 4: a = 1 of -10..10, c = -4 of -35..35.
        // Each list holds what follows each key: \n is Enter, \x1b Escape.
        // clang-format off
        QTest::newRow("20 into a: 2 is not taken") << value << 0 << "20\n"
            << Values{1, 1, 1} << Values{10, 10, 10} << QStringList{"", outsideA, outsideA} << "20";
        // After "1" more typing could still give 1.5 or 10, so nothing is taken; "10" cannot grow
        // and stay within −10..10, so it is taken at once.
        QTest::newRow("10 into a: taken at once") << value << 0 << "10"
            << Values{1, 10} << Values{10, 10} << QStringList{"", ""} << "10";
        // "−" alone is no number yet and shows no fault; "−7" could still become −7.5, so c
        // changes only on Enter.
        QTest::newRow("a minus sign first") << value << 2 << "-7\n"
            << Values{-4, -4, -7} << Values{35, 35, 35} << QStringList{"", "", ""} << "-7";
        // The letter shows the not-a-number fault at once; Escape clears it and puts −4 back in
        // the box.
        QTest::newRow("a refused entry, then Escape") << value << 2 << "x\x1b"
            << Values{-4, -4} << Values{35, 35} << QStringList{notANumber, ""} << "-4";
        // A range box takes nothing until Enter; −40 then falls below c's from of −35 and is
        // refused, though the box keeps showing it.
        QTest::newRow("-40 into c's to") << to << 2 << "-40\n"
            << Values{-4, -4, -4, -4} << Values{35, 35, 35, 35} << QStringList{"", "", "", belowFrom} << "-40";
        QTest::newRow("20 into c's to, on Enter") << to << 2 << "20\n"
            << Values{-4, -4, -4} << Values{35, 35, 20} << QStringList{"", "", ""} << "20";
        // Escape drops the typed 5 and shows the 35 in force.
        QTest::newRow("Escape in c's to") << to << 2 << "5\x1b"
            << Values{-4, -4} << Values{35, 35} << QStringList{"", ""} << "35";
        // clang-format on
    }
    void typingTakesOnlyWholeEntries()
    {
        QFETCH(QByteArray, box);
        QFETCH(int, row);
        QFETCH(QString, keys);
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, tops);
        QFETCH(QStringList, faults);
        QFETCH(QString, shown);
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        auto *entry = InRow<QLineEdit>(explore, box.constData(), row);
        auto *fault = InRow<QLabel>(explore, box == "txtValue" ? "lblValueFault" : "lblRangeFault", row);
        // The window must be active for focus to land on the entry and for the key clicks to reach
        // it.
        QVERIFY(Activate(explore));
        entry->setFocus();
        QCOMPARE(QApplication::focusWidget(), entry);
        // Selecting all makes the first key replace the current text instead of adding to it.
        entry->selectAll();
        for (qsizetype index = 0; index < keys.size(); ++index) {
            const QChar key = keys[index];
            if (key == QLatin1Char('\n'))
                QTest::keyClick(entry, Qt::Key_Return);
            else if (key == QLatin1Char('\x1b'))
                QTest::keyClick(entry, Qt::Key_Escape);
            else
                QTest::keyClick(entry, key.toLatin1());
            const graph::ExploredCoefficient &now = explore.exploration().coefficients()[static_cast<std::size_t>(row)];
            const QByteArray after = "after key " + QByteArray::number(index + 1);
            // The step number in the message tells which key broke the expectation.
            QVERIFY2(now.value == values[index], after.constData());
            QVERIFY2(now.range.to == tops[index], after.constData());
            QCOMPARE(fault->text(), faults[index]);
        }
        QCOMPARE(entry->text(), shown);
        QVERIFY(explore.isVisible());
    }

    // A screen reader hears each list with the label tied to it.
    void theListsAreLabelled_data()
    {
        // Each row pairs a combo box's object name with the text of the label a screen reader must
        // tie to it.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("label");
        // clang-format off
        QTest::newRow("kind")  << "cboKind"  << "ชนิดของเส้นกราฟ";
        QTest::newRow("speed") << "cboSpeed" << "ความเร็ว :";
        // clang-format on
    }
    void theListsAreLabelled()
    {
        QFETCH(QString, list);
        QFETCH(QString, label);
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(explore.findChild<QComboBox *>(list));
        const auto labels = read->relations(QAccessible::Label);
        // Exactly one label relation must exist, so the list is read with one label and not
        // several or none.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), label);
    }

    // The keys of a slider move its coefficient, and the equation follows.
    void sliderKeysMoveTheCoefficient_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("equation");
        using Keys = QList<Qt::Key>;
        // clang-format off
        QTest::newRow("right: a step")       << 0 << Keys{Qt::Key_Right}  << 1.1   << "y = 1.1x² − 4";
        QTest::newRow("left below zero")     << 1 << Keys{Qt::Key_Left}   << -0.1  << "y = x² − 0.1x − 4";
        QTest::newRow("page up: ten steps")  << 2 << Keys{Qt::Key_PageUp} << -3.0  << "y = x² − 3";
        // End and Home go to the range's ends: a's top is 10 and c's bottom is −35.
        QTest::newRow("end: the top")        << 0 << Keys{Qt::Key_End}    << 10.0  << "y = 10x² − 4";
        QTest::newRow("home: the bottom")    << 2 << Keys{Qt::Key_Home}   << -35.0 << "y = x² − 35";
        QTest::newRow("held at the end")     << 0 << Keys{Qt::Key_End, Qt::Key_Right} << 10.0 << "y = 10x² − 4";
        // Ten steps left take a from 1 to 0, and with b also 0 the equation keeps only the
        // constant; an eleventh step gives −0.1.
        QTest::newRow("a = 0: what is left") << 0 << Keys(10, Qt::Key_Left) << 0.0 << "y = −4";
        QTest::newRow("b through 0 and up")  << 1 << Keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Right} << 0.1 << "y = x² + 0.1x − 4";
        QTest::newRow("a below 0")           << 0 << Keys(11, Qt::Key_Left) << -0.1 << "y = −0.1x² − 4";
        // clang-format on
    }
    void sliderKeysMoveTheCoefficient()
    {
        QFETCH(int, row);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(double, value);
        QFETCH(QString, equation);
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        auto *slider = InRow<QSlider>(explore, "sldValue", row);
        // The slider's accessible name is the coefficient's own name.
        QCOMPARE(slider->accessibleName(), explore.exploration().coefficients()[static_cast<std::size_t>(row)].name);
        for (const Qt::Key key : keys)
            QTest::keyClick(slider, key);
        QCOMPARE(explore.exploration().coefficients()[static_cast<std::size_t>(row)].value, value);
        QCOMPARE(Equation(explore), equation);
        QCOMPARE(SpokenEquation(explore), equation);
        // The value box shows the value as converted to Single, so both round the same way.
        QCOMPARE(InRow<QLineEdit>(explore, "txtValue", row)->text(), SingleToText(static_cast<Single>(value)));
    }

    // A screen reader reads and sets a slider's coefficient over the range
    // its boxes give, not the slider's count of steps.
    void screenReadersReadTheCoefficient_data()
    {
        // Each row may type from, to and step; reading lists the expected current value, minimum,
        // maximum and step size, and set is the value the screen reader writes.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QList<double>>("reading");
        QTest::addColumn<double>("set");
        QTest::addColumn<QString>("equation");
        using Reading = QList<double>;
        // clang-format off
        //                                      row  from, to, step typed                 current, from, to, step
        QTest::newRow("a, its default range")  << 0 << QStringList{}                  << Reading{1, -10, 10, 0.1}  << 2.5    << "y = 2.5x² − 4";
        // −35.04 lies below c's range and ends at −35.
        QTest::newRow("c, the grid's range")   << 2 << QStringList{}                  << Reading{-4, -35, 35, 0.1} << -35.04 << "y = x² − 35";
        // With steps of 0.5 from −3, 1.3 snaps to the nearer 1.5 rather than 1.0.
        QTest::newRow("b in halves, snapped")  << 1 << QStringList{"-3", "3", "0.5"}  << Reading{0, -3, 3, 0.5}    << 1.3    << "y = x² + 1.5x − 4";
        // 50 is held at the range's top of 5.
        QTest::newRow("set beyond the range")  << 0 << QStringList{"0", "5", "0.25"}  << Reading{1, 0, 5, 0.25}    << 50.0   << "y = 5x² − 4";
        // clang-format on
    }
    void screenReadersReadTheCoefficient()
    {
        QFETCH(int, row);
        QFETCH(QStringList, range);
        QFETCH(QList<double>, reading);
        QFETCH(double, set);
        QFETCH(QString, equation);
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        // The boxes are entered in the order from, to, step, each committed with Enter; takeFirst
        // consumes the typed list in that order.
        if (!range.isEmpty())
            for (const char *box : {"txtFrom", "txtTo", "txtStep"})
                EnterIn(InRow<QLineEdit>(explore, box, row), range.takeFirst());
        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(InRow<QSlider>(explore, "sldValue", row));
        QVERIFY(slider && slider->valueInterface());
        QCOMPARE(slider->role(), QAccessible::Slider);
        QCOMPARE(slider->text(QAccessible::Name),
                 explore.exploration().coefficients()[static_cast<std::size_t>(row)].name);
        QAccessibleValueInterface *value = slider->valueInterface();
        // The value interface must report the coefficient's range and step, not the slider's
        // integer positions.
        const auto read = [value] {
            return QList<double>{value->currentValue().toDouble(), value->minimumValue().toDouble(),
                                 value->maximumValue().toDouble(), value->minimumStepSize().toDouble()};
        };
        QCOMPARE(read(), reading);

        value->setCurrentValue(set);
        QCOMPARE(Equation(explore), equation);
        // Read back after the set, the current value equals the stored coefficient, so snapping
        // and clamping show through.
        QCOMPARE(read().front(), explore.exploration().coefficients()[static_cast<std::size_t>(row)].value);
        // The accessible Value text is the same as the value box's text.
        QCOMPARE(slider->text(QAccessible::Value), InRow<QLineEdit>(explore, "txtValue", row)->text());
    }

    // From the menu, the curve under the pointer; else the last drawn, or a
    // new line on an empty grid.
    void opensOnTheCurveUnderThePointer_data()
    {
        QTest::addColumn<bool>("curves");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<int>("rows");
        // clang-format off
        QTest::newRow("on the line")        << true  << QPointF(5, 9)    << Line     << 2;
        QTest::newRow("on the parabola")    << true  << QPointF(4, 12)   << Parabola << 3;
        QTest::newRow("away from both")     << true  << QPointF(-20, 20) << Parabola << 3;
        // With nothing drawn a new line y = x starts, with two rows and nothing to replace.
        QTest::newRow("nothing drawn")      << false << QPointF(0, 0)    << "y = x"  << 2;
        // clang-format on
    }
    void opensOnTheCurveUnderThePointer()
    {
        QFETCH(bool, curves);
        QFETCH(QPointF, pointer);
        QFETCH(QString, equation);
        QFETCH(int, rows);
        frmGraph &graph = GraphWithTwoCurves();
        // Placing the graph at the screen's top-left leaves room on its right, where the dialog
        // must open fully on screen.
        graph.move(graph.screen()->availableGeometry().topLeft());
        if (!curves)
            Document().clear();
        PointAt(graph, pointer);
        frmExplore &explore = OpenExplore(graph);
        QCOMPARE(Equation(explore), equation);
        QCOMPARE(static_cast<int>(explore.exploration().coefficients().size()), rows);
        // A line has two coefficients, so row 2's slider and play button exist but are hidden.
        QCOMPARE(InRow<QSlider>(explore, "sldValue", 2)->isVisibleTo(&explore), rows == 3);
        QCOMPARE(InRow<QPushButton>(explore, "cmdPlay", 2)->isVisibleTo(&explore), rows == 3);
        QCOMPARE(explore.control<QPushButton>("cmdReplace")->isEnabled(), curves);
        // Beside the graph where there is room, else over its right edge.
        QVERIFY(graph.screen()->availableGeometry().contains(explore.frameGeometry()));
        QVERIFY(explore.frameGeometry().right() > graph.frameGeometry().right());
    }

    // From the table of values, by its shortcut or its menus: the curve the
    // table shows, whatever the pointer is over. The menus do not wait for a
    // choice, as a page needs.
    void opensOnTheTablesCurve_data()
    {
        // The row gives where Explore Curve is asked for: the shortcut, or the object name of the
        // widget whose context menu is opened.
        QTest::addColumn<QString>("from");
        QTest::newRow("Ctrl+E in the table") << "shortcut";
        QTest::newRow("the table's menu") << "grdValues";
        QTest::newRow("the list's menu") << "cboCurve";
    }
    void opensOnTheTablesCurve()
    {
        QFETCH(QString, from);
        frmGraph &graph = GraphWithTwoCurves();
        // The pointer rests on the parabola so the test can show that the table's curve, the line,
        // wins over it.
        PointAt(graph, QPointF(4, 12));
        QTest::keyClick(&graph, Qt::Key_T, Qt::ControlModifier);
        frmTable *table = LoadedInstance<frmTable>();
        QVERIFY(table && table->isVisible());
        auto *curves = table->findChild<QComboBox *>(QStringLiteral("cboCurve"));
        curves->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so it is emitted to make the table react as to
        // a user's choice.
        Q_EMIT curves->activated(0);
        auto *grid = table->findChild<QTableView *>(QStringLiteral("grdValues"));
        table->activateWindow();
        // Window activation is asynchronous, so the check retries until it happens.
        QTRY_VERIFY(table->isActiveWindow());
        if (from == QLatin1String("shortcut")) {
            QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
        } else {
            auto *offering = table->findChild<QWidget *>(from);
            // A table view's context menu events are delivered to its viewport, not to the view.
            QWidget *receiver = offering == grid ? grid->viewport() : offering;
            const QPoint at(10, 10);
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, receiver->mapToGlobal(at));
            QApplication::sendEvent(receiver, &menuKey);
            // The menu must appear while the test keeps running, which only holds because it is
            // shown without waiting for a choice.
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu && menu->parentWidget() == offering);
            QCOMPARE(menu->actions().size(), 1);
            // The menu's single action is made active so Return triggers it.
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        frmExplore *explore = LoadedInstance<frmExplore>();
        QVERIFY(explore && explore->isVisible());
        // Index 0 of the table's curves is the line, so Explore opens on it.
        QCOMPARE(Equation(*explore), Line);
        QVERIFY(explore->control<QPushButton>("cmdReplace")->isEnabled());
    }

    // Another kind chosen starts a new curve of it, which replaces nothing.
    void choosingAKindStartsANewCurve_data()
    {
        QTest::addColumn<bool>("curves");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("replaceable");
        // clang-format off
        QTest::newRow("a parabola, nothing drawn") << false << 1 << "y = x² + x" << false;
        // Choosing the line while on the parabola starts a new curve, which replaces nothing.
        QTest::newRow("a line for the parabola")   << true  << 0 << "y = −4"     << false;
        // Choosing the kind already shown keeps the parabola, which can still replace its source.
        QTest::newRow("the same kind again")       << true  << 1 << Parabola     << true;
        // clang-format on
    }
    void choosingAKindStartsANewCurve()
    {
        QFETCH(bool, curves);
        QFETCH(int, kind);
        QFETCH(QString, equation);
        QFETCH(bool, replaceable);
        frmGraph &graph = GraphWithTwoCurves();
        if (!curves)
            Document().clear();
        frmExplore &explore = OpenExplore(graph);
        auto *kinds = explore.findChild<QComboBox *>(QStringLiteral("cboKind"));
        kinds->setCurrentIndex(kind);
        // activated is emitted by hand, as in the table test, since setCurrentIndex does not emit
        // it.
        Q_EMIT kinds->activated(kind);
        QCOMPARE(Equation(explore), equation);
        QCOMPARE(InRow<QSlider>(explore, "sldValue", 2)->isVisibleTo(&explore), kind == 1);
        QCOMPARE(InRow<QPushButton>(explore, "cmdPlay", 2)->isVisibleTo(&explore), kind == 1);
        QCOMPARE(explore.control<QPushButton>("cmdReplace")->isEnabled(), replaceable);
    }

    // The explored curve shows on the screen with its key points, in the
    // highlight color, and nowhere in the pictures or the drawing.
    void theExploredCurveShowsOnTheScreenOnly()
    {
        frmGraph &graph = GraphWithTwoCurves();
        // Key points are turned on so the explored curve's own key points can be counted against
        // the drawn ones.
        Document().overlays().setKeyPointsShown(true);
        const QImage plain = Screen(graph);
        // The drawing surface and a picture rendered from the model at scale 1.0 are captured
        // before exploring, to prove neither changes.
        const QImage drawing = graph.surface().image();
        const QImage picture = graph::Picture(Document().model(), graph.pictureMarks(), 1.0);
        frmExplore &explore = OpenExplore(graph);
        // End on c sets it to 35, giving y = x² + 35.
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 2), Qt::Key_End);
        // y = x² + 35 crosses x = 0.5 at y = 35.25, above the grid; at
        // x = -5.5 it passes empty grid.
        QVERIFY(Screen(graph) != plain);
        QCOMPARE(graph.screenMarks().exploredCurve, std::optional(graph::Polynomial{1, 0, 35}));
        // The screen carries the explored curve's key points besides the drawn ones, so it has
        // more than the picture.
        QVERIFY(graph.screenMarks().keyPoints.size() > graph.pictureMarks().keyPoints.size());
        QVERIFY(!graph.pictureMarks().exploredCurve);
        QCOMPARE(graph::Picture(Document().model(), graph.pictureMarks(), 1.0), picture);
        QCOMPARE(graph.surface().image(), drawing);
    }

    // Drawn or put in place of the curve it came from, the explored curve is
    // one step of history; undone, the graph is as it was, pixel for pixel.
    void keepingIsOneStepUndone_data()
    {
        // Each row names the keeping button, the undo text it must leave, and the drawing's
        // equations after keeping.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QStringList>("equations");
        // clang-format off
        QTest::newRow("drawn")    << QByteArray("cmdDraw")    << "เขียนกราฟพาราโบลา"
                                  << QStringList{DrawnLine, DrawnParabola, "y  =  1x²  +  0x  +  -3"};
        // Replacing swaps the parabola in place, so the record still holds two curves.
        QTest::newRow("replaced") << QByteArray("cmdReplace") << "แทนเส้นกราฟ"
                                  << QStringList{DrawnLine, "y  =  1x²  +  0x  +  -3"};
        // clang-format on
    }
    void keepingIsOneStepUndone()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, undoText);
        QFETCH(QStringList, equations);
        frmGraph &graph = GraphWithTwoCurves();
        const QImage before = graph.surface().image();
        const graph::DrawingRecord record = Document().model().record();
        // The history count is taken first so the keep can be shown to add exactly one step.
        const int steps = Document().history().count();
        frmExplore &explore = OpenExplore(graph);
        // PageUp moves c from −4 to −3, giving y = x² − 3 to keep.
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 2), Qt::Key_PageUp);
        QTest::mouseClick(explore.control<QPushButton>(button.constData()), Qt::LeftButton);
        QCOMPARE(Document().history().count(), steps + 1);
        QCOMPARE(Document().history().undoText(), undoText);
        QStringList drawn;
        // Each recorded curve is written back as an equation in the drawing's format to compare
        // the whole list.
        for (const graph::RecordedCurve &curve : Document().model().record().curves())
            drawn << graph::EquationOf(*graph::PolynomialOf(curve));
        QCOMPARE(drawn, equations);
        const QImage kept = graph.surface().image();
        QVERIFY(kept != before);

        // Undo must restore both the record and every pixel of the surface; redo must give back
        // the kept image.
        Document().history().undo();
        QCOMPARE(Document().model().record(), record);
        QCOMPARE(graph.surface().image(), before);
        Document().history().redo();
        QCOMPARE(graph.surface().image(), kept);
    }

    // Replacing keeps the old curve's color, and a curve undone leaves
    // nothing to replace.
    void replacingFollowsTheDrawnCurve()
    {
        frmGraph &graph = GraphWithTwoCurves();
        // Curve 1 in the record is the parabola Explore Curve opens on.
        const Color color = std::get<graph::RecordedParabola>(Document().model().record().curves()[1]).color;
        frmExplore &explore = OpenExplore(graph);
        // One step right changes a so that replacing has something new to write.
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 0), Qt::Key_Right);
        auto *replace = explore.control<QPushButton>("cmdReplace");
        QTest::mouseClick(replace, Qt::LeftButton);
        QCOMPARE(std::get<graph::RecordedParabola>(Document().model().record().curves()[1]).color, color);
        // The first undo takes back the replacement and the parabola is still there to replace.
        Document().history().undo();
        QVERIFY(replace->isEnabled());
        // The second undo removes the drawn parabola, leaving nothing to replace.
        Document().history().undo();
        QVERIFY(!replace->isEnabled());
    }

    // A handle dragged on the graph moves the coefficients it stands for,
    // to within a pixel of the pointer, and the sliders follow; the handles
    // follow the sliders.
    void draggingAHandleMovesTheSliders_data()
    {
        // Each row gives the world point to press and the point to release, where the vertex
        // handle must end, the equation, and the three slider positions.
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("vertex");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QList<int>>("sliders");
        // The sliders step by 0.1: a position is ten times a coefficient.
        // clang-format off
        // y = (x + 2)² + 1.
        QTest::newRow("the vertex, a kept") << QPointF(0, -4)  << QPointF(-2, 1) << QPointF(-2, 1)
                                            << QStringLiteral("y = x² + 4x + 5") << QList<int>{10, 40, 50};
        // At a = 1 the width's handle stands 44 pixels (6.62 units) from the
        // vertex along the curve: 2.478 right, 6.143 up; doubling a doubles its rise.
        QTest::newRow("the width")          << QPointF(2.478, 2.143) << QPointF(2.478, 8.285) << QPointF(0, -4)
                                            << QStringLiteral("y = 2x² − 4") << QList<int>{20, 0, -40};
        // Pressed away from both handles, the drag changes nothing.
        QTest::newRow("off the handles")    << QPointF(-5, 21) << QPointF(2, 1) << QPointF(0, -4)
                                            << QStringLiteral("y = x² − 4") << QList<int>{10, 0, -40};
        // clang-format on
    }
    void draggingAHandleMovesTheSliders()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QPointF, vertex);
        QFETCH(QString, equation);
        QFETCH(QList<int>, sliders);
        frmGraph &graph = GraphWithTwoCurves();
        frmExplore &explore = OpenExplore(graph);
        auto *surface = graph.findChild<QWidget *>(QStringLiteral("surface"));
        // Test points are given in world units and turned into logical pixels on the surface.
        const auto pixel = [](QPointF world) { return graph::LogicalPoint(world).toPoint(); };
        QTest::mousePress(surface, Qt::LeftButton, {}, pixel(from));
        // Passing through the midpoint gives the drag a move event between press and release.
        QTest::mouseMove(surface, pixel((from + to) / 2));
        QTest::mouseMove(surface, pixel(to));
        QTest::mouseRelease(surface, Qt::LeftButton, {}, pixel(to));
        const graph::Exploration &exploration = explore.exploration();
        // One pixel in world units; 70/465 is about 0.1505, the same scale as the 6.62 units over
        // 44 pixels above.
        constexpr double Pixel = 70.0 / 465;
        const QPointF moved = exploration.handles()[0].at;
        QVERIFY2(std::abs(moved.x() - vertex.x()) <= Pixel && std::abs(moved.y() - vertex.y()) <= Pixel,
                 qPrintable(exploration.equation()));
        QCOMPARE(Equation(explore), equation);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(InRow<QSlider>(explore, "sldValue", row)->value(), sliders.at(row));

        // PageUp adds 1 to c, so the vertex handle on screen rises by exactly 1.
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 2), Qt::Key_PageUp);
        const std::vector<QPointF> handles = graph.screenMarks().handles;
        // Two handles show on the screen, the vertex first, and none in the picture.
        QCOMPARE(handles.size(), std::size_t{2});
        QCOMPARE(handles[0], exploration.handles()[0].at);
        QCOMPARE(handles[0].y(), moved.y() + 1);
        QVERIFY(graph.pictureMarks().handles.empty());
    }

    // On the graph window H chooses a handle, the next at each press; the
    // arrows move it, the sliders follow and a screen reader hears where it
    // stands. Escape lets it go, and the arrows go back to tracing; closing
    // Explore Curve ends the choice.
    void keysMoveTheChosenHandle()
    {
        frmGraph &graph = GraphWithTwoCurves();
        // T starts tracing, so the test can show tracing resumes after a handle is let go.
        QTest::keyClick(&graph, Qt::Key_T);
        const std::optional<graph::TracePosition> traced = graph.tracePosition();
        QVERIFY(traced);
        frmExplore &explore = OpenExplore(graph);
        // Explore Curve takes focus when it opens; the graph is made active again so its keys
        // reach it.
        QVERIFY(Activate(graph));
        const graph::Exploration &exploration = explore.exploration();
        const auto slider = [&explore](int row) { return InRow<QSlider>(explore, "sldValue", row)->value(); };
        const QImage unchosen = Screen(graph);

        QTest::keyClick(&graph, Qt::Key_H);
        // The first H chooses the vertex at (0, −4), shown only on the screen.
        QCOMPARE(graph.screenMarks().chosenHandle, std::optional(QPointF(0, -4)));
        QVERIFY(!graph.pictureMarks().chosenHandle);
        QVERIFY(Screen(graph) != unchosen);
        QTest::keyClick(&graph, Qt::Key_Up);
        QTest::keyClick(&graph, Qt::Key_Right);
        // The vertex up a step of c, then right by a step of b: y = x² - 0.1x - 3.9.
        QCOMPARE(Equation(explore), QStringLiteral("y = x² − 0.1x − 3.9"));
        QCOMPARE(slider(1), -1);
        QCOMPARE(slider(2), -39);
        // With b = −0.1 and a = 1 the vertex's x is −b/2a = 0.05.
        QCOMPARE(graph.accessibleDescription(), QStringLiteral("จุดยอด (0.05, -3.9): y = x² − 0.1x − 3.9"));
        // While a handle is chosen, the arrows leave the trace where it was.
        QCOMPARE(graph.tracePosition(), traced);

        // The second H chooses the width handle; Up raises a by one step, to slider position 11.
        QTest::keyClick(&graph, Qt::Key_H);
        QTest::keyClick(&graph, Qt::Key_Up);
        QCOMPARE(slider(0), 11);
        QCOMPARE(graph.screenMarks().chosenHandle, std::optional(exploration.handles()[1].at));
        QVERIFY(graph.accessibleDescription().startsWith(QStringLiteral("จุดข้างจุดยอด (")));
        // With two handles, the third H comes back to the vertex.
        QTest::keyClick(&graph, Qt::Key_H);
        QCOMPARE(graph.screenMarks().chosenHandle, std::optional(exploration.handles()[0].at));

        QTest::keyClick(&graph, Qt::Key_Escape);
        QVERIFY(!graph.screenMarks().chosenHandle);
        QVERIFY(graph.tracePosition());
        const QString equation = Equation(explore);
        QTest::keyClick(&graph, Qt::Key_Right);
        QCOMPARE(Equation(explore), equation);
        // The trace moves by one along x; y = −3 is the drawn y = x² − 4 at x = 1, not the
        // explored curve.
        QCOMPARE(graph.tracePosition()->x, traced->x + 1);
        QVERIFY(graph.accessibleDescription().endsWith(QStringLiteral("x = 1, y = -3")));

        QTest::keyClick(&graph, Qt::Key_H);
        QVERIFY(graph.screenMarks().chosenHandle);
        // Closing Explore Curve ends the choice, and H then chooses nothing.
        QTest::mouseClick(explore.control<QPushButton>("cmdExit"), Qt::LeftButton);
        QVERIFY(!graph.screenMarks().chosenHandle);
        QVERIFY(!graph.accessibleDescription().startsWith(QStringLiteral("จุดยอด")));
        QTest::keyClick(&graph, Qt::Key_H);
        QVERIFY(!graph.screenMarks().chosenHandle);
    }

    // Play sweeps a value back and forth over its range; pausing, any other
    // change of the curve and closing the window each stop it.
    void aSweepStopsOnEachTrigger_data()
    {
        // Each row is one action run on the dialog while row 2's c is being swept.
        QTest::addColumn<ExploreAction>("action");
        const auto click = [](const char *name, int row) {
            return ExploreAction([name, row](frmExplore &explore) {
                QTest::mouseClick(InRow<QPushButton>(explore, name, row), Qt::LeftButton);
            });
        };
        // clang-format off
        QTest::newRow("paused")               << click("cmdPlay", 2);
        QTest::newRow("another row played")   << click("cmdPlay", 0);
        // The other rows change the curve by a slider key, a typed value, a new step or a direct
        // drag of the width handle; each must stop the sweep.
        QTest::newRow("a slider moved")       << ExploreAction([](frmExplore &e) { QTest::keyClick(InRow<QSlider>(e, "sldValue", 1), Qt::Key_Right); });
        QTest::newRow("a value typed")        << ExploreAction([](frmExplore &e) { EnterIn(InRow<QLineEdit>(e, "txtValue", 0), QStringLiteral("3")); });
        QTest::newRow("its range changed")    << ExploreAction([](frmExplore &e) { EnterIn(InRow<QLineEdit>(e, "txtStep", 2), QStringLiteral("1")); });
        QTest::newRow("a handle dragged")     << ExploreAction([](frmExplore &e) { e.exploration().drag(graph::ExploreHandle::Width, QPointF(1, 0)); });
        QTest::newRow("the window closed")    << ExploreAction([](frmExplore &e) { QTest::mouseClick(e.control<QPushButton>("cmdExit"), Qt::LeftButton); });
        // clang-format on
    }
    void aSweepStopsOnEachTrigger()
    {
        QFETCH(ExploreAction, action);
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        // The sweep's ticker is found by object name so its running state can be checked after
        // each action.
        const QPointer<platform::FrameTicker> timer =
            Document().sweep().findChild<platform::FrameTicker *>(QStringLiteral("tmrSweep"));
        auto *play = InRow<QPushButton>(explore, "cmdPlay", 2);
        const double start = explore.exploration().coefficients()[2].value;
        QTest::mouseClick(play, Qt::LeftButton);
        QCOMPARE(Sweeping(), std::optional<std::size_t>(2));
        // The play button's accessible name changes while its row plays.
        QCOMPARE(play->accessibleName(), QStringLiteral("หยุดค่า c"));
        // The value moves, and the slider and the equation with it.
        QTRY_VERIFY(explore.exploration().coefficients()[2].value > start);
        QCOMPARE(InRow<QSlider>(explore, "sldValue", 2)->value(),
                 qRound(explore.exploration().coefficients()[2].value / 0.1));
        QCOMPARE(Equation(explore), explore.exploration().equation());

        // The data tag chooses the expectations: closing ends the exploration, playing another row
        // moves the sweep there.
        const bool closing = QTest::currentDataTag() == QByteArrayLiteral("the window closed");
        const bool anotherRow = QTest::currentDataTag() == QByteArrayLiteral("another row played");
        action(explore);
        if (closing) {
            QVERIFY(!timer->isActive());
            QVERIFY(!Document().exploration().active());
            return;
        }
        // Playing row 0 moves the sweep to it and keeps the ticker running; every other action
        // stops it and resets the button's text and name.
        QCOMPARE(Sweeping(), anotherRow ? std::optional<std::size_t>(0) : std::nullopt);
        QCOMPARE(play->text(), QStringLiteral("เล่น"));
        QCOMPARE(play->accessibleName(), QStringLiteral("เล่นค่า c"));
        QCOMPARE(timer->isActive(), anotherRow);
    }

    // Another speed chosen while playing goes on playing, at that speed.
    void anotherSpeedKeepsPlaying()
    {
        frmExplore &explore = OpenExplore(GraphWithTwoCurves());
        auto *speeds = explore.findChild<QComboBox *>(QStringLiteral("cboSpeed"));
        // The first choice is the normal speed; Down picks the fast one.
        QCOMPARE(speeds->currentText(), QStringLiteral("ปกติ"));
        QTest::mouseClick(InRow<QPushButton>(explore, "cmdPlay", 0), Qt::LeftButton);
        speeds->setFocus();
        QTest::keyClick(speeds, Qt::Key_Down);
        QCOMPARE(speeds->currentText(), QStringLiteral("เร็ว"));
        // The pace of each speed is the sweep's own, tested with it.
        QCOMPARE(Document().sweep().speed(), graph::SweepSpeed::Fast);
        // Changing the speed keeps row 0 sweeping, and its value goes on moving.
        QCOMPARE(Sweeping(), std::optional<std::size_t>(0));
        const double at = explore.exploration().coefficients()[0].value;
        QTRY_VERIFY(explore.exploration().coefficients()[0].value != at);
    }

    // A lesson or a link saved while exploring opens Explore Curve where it
    // was left: the same curve, ranges, values and drawn curve to replace.
    void aLessonOpensTheExplorationAgain_data()
    {
        QTest::addColumn<bool>("byLink");
        QTest::newRow("a file") << false;
        QTest::newRow("a link") << true;
    }
    void aLessonOpensTheExplorationAgain()
    {
        QFETCH(bool, byLink);
        frmGraph &graph = GraphWithTwoCurves();
        frmExplore &explore = OpenExplore(graph);
        // b's step is set before its from, and Home then takes b to −4, giving y = x² − 4x − 4.
        EnterIn(InRow<QLineEdit>(explore, "txtStep", 1), QStringLiteral("0.5"));
        EnterIn(InRow<QLineEdit>(explore, "txtFrom", 1), QStringLiteral("-4"));
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 1), Qt::Key_Home);
        // The whole state is kept to compare with the one reopened.
        const graph::ExplorationState left = explore.exploration().state();
        QCOMPARE(Equation(explore), QStringLiteral("y = x² − 4x − 4"));
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("m.curvista"));
        // The link and the file are both taken while exploring, so each must carry the
        // exploration.
        const QString link = Document().lessonLinkFragment();
        Document().saveLesson(path);
        // Closing and clearing first means only the lesson or link can bring the exploration back.
        QTest::mouseClick(explore.control<QPushButton>("cmdExit"), Qt::LeftButton);
        Document().clear();

        if (byLink)
            Document().openLessonLink(link);
        else
            Document().openLesson(path);
        frmExplore *opened = LoadedInstance<frmExplore>();
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(opened->exploration().state(), left);
        QCOMPARE(Equation(*opened), QStringLiteral("y = x² − 4x − 4"));
        QCOMPARE(InRow<QLineEdit>(*opened, "txtFrom", 1)->text(), QStringLiteral("-4"));
        QVERIFY(opened->control<QPushButton>("cmdReplace")->isEnabled());
        // Reopening restores the two drawn curves and does not add the explored one.
        QCOMPARE(Document().model().record().curves().size(), std::size_t{2});
    }

    // Closed without keeping, the graph, its history and its screen are as
    // they were.
    void closingWithoutKeepingChangesNothing()
    {
        frmGraph &graph = GraphWithTwoCurves();
        const graph::DrawingRecord record = Document().model().record();
        const int steps = Document().history().count();
        const QImage screen = Screen(graph);
        frmExplore &explore = OpenExplore(graph);
        // End takes b to 10 and c is typed as 7, so the screen shows a changed curve before
        // closing.
        QTest::keyClick(InRow<QSlider>(explore, "sldValue", 1), Qt::Key_End);
        EnterIn(InRow<QLineEdit>(explore, "txtValue", 2), QStringLiteral("7"));
        QVERIFY(Screen(graph) != screen);
        QTest::mouseClick(explore.control<QPushButton>("cmdExit"), Qt::LeftButton);
        QVERIFY(!LoadedInstance<frmExplore>());
        // After closing, the record, history count and screen are unchanged, and no handles
        // remain.
        QCOMPARE(Document().model().record(), record);
        QCOMPARE(Document().history().count(), steps);
        QVERIFY(!Document().exploration().active());
        QVERIFY(graph.screenMarks().handles.empty());
        QCOMPARE(Screen(graph), screen);
    }
};

// The test program's entry point for this test class.
CURVISTA_TEST_MAIN(TestExplore)
#include "test_explore.moc"
