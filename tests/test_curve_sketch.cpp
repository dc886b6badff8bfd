/*
 * Tests the sketch an open frmLinear or frmPara dialog keeps in the document's overlays. It is the
 * curve its boxes describe, held as (a, b, c) of y = ax² + bx + c. The sketch is drawn over the
 * graph window only while the graph menu's sketch item is checked. Sketches reads the overlays,
 * OpenDialog loads, shows and activates a dialog, and MenuItem finds a graph action by its text.
 * init starts the program before each test and cleanup resets it after.
 */
#include "dialog_test_support.h"

#include <QAction>
#include <QClipboard>

using namespace platform;

namespace {

// The curves sketched over the graph, as (a, b, c).
QList<QList<double>> Sketches()
{
    QList<QList<double>> sketches;
    for (const auto &[dialog, curve] : Document().overlays().typedCurves())
        sketches << QList<double>{curve.a, curve.b, curve.c};
    return sketches;
}

Form &OpenDialog(const QString &name)
{
    // The dialog is shown and activated so that typing and Tab go to its boxes.
    Form &dialog = LoadWindow(name);
    dialog.Show();
    Activate(dialog);
    return dialog;
}

QAction *MenuItem(const frmGraph &graph, const QString &text)
{
    for (QAction *action : graph.actions())
        if (action->text() == text)
            return action;
    // Stops the run when the text matches no action, so callers never get a null action to
    // trigger.
    qFatal("no such menu item");
}

// The texts of the two checkable graph menu items the tests toggle.
const QString SketchItem = QStringLiteral("แสดงเส้นกราฟขณะพิมพ์");
const QString KeyPointsItem = QStringLiteral("แสดงจุดสำคัญ");

} // namespace

// An equation dialog sketches the curve its equation line describes over the
// graph, where the graph's menu asks for it; the sketch is never drawn.
class TestCurveSketch : public QObject
{
    Q_OBJECT

private slots:
    void init() { StartProgram(); }
    void cleanup() { ResetProgram(); }

    void sketchIsTheCurveTheEquationLineShows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("thenTab");
        QTest::addColumn<QList<QList<double>>>("sketches");
        using Sketch = QList<QList<double>>;
        // clang-format off
        QTest::newRow("line as opened")            << "frmLinear" << ""     << ""     << false << Sketch{{0, 1, 10}};
        QTest::newRow("line, c typed")             << "frmLinear" << "txtc" << "-5"   << false << Sketch{{0, 1, -5}};
        // c is taken as it is typed, but m only when its box is left. Without Tab the sketch keeps
        // m = 1.
        QTest::newRow("line, m still in its box")  << "frmLinear" << "txtM" << "3"    << false << Sketch{{0, 1, 10}};
        QTest::newRow("line, m typed and left")    << "frmLinear" << "txtM" << "3"    << true  << Sketch{{0, 3, 10}};
        QTest::newRow("parabola as opened")        << "frmPara"   << ""     << ""     << false << Sketch{{1, 0, 0}};
        QTest::newRow("parabola, b typed")         << "frmPara"   << "txtb" << "-2.5" << false << Sketch{{1, -2.5, 0}};
        // Text that is no number is read as 0 for a. The opened b and c are 0 already.
        QTest::newRow("parabola, a not a number")  << "frmPara"   << "txta" << "abc"  << false << Sketch{{0, 0, 0}};
        // A value past the largest Single leaves the dialog with no sketch at all.
        QTest::newRow("parabola, a beyond Single") << "frmPara"   << "txta" << "1e39" << false << Sketch{};
        QTest::newRow("line, c beyond Single")     << "frmLinear" << "txtc" << "-1e39" << false << Sketch{};
        QTest::newRow("line, m beyond Single")     << "frmLinear" << "txtM" << "1e39" << true  << Sketch{};
        // clang-format on
    }
    void sketchIsTheCurveTheEquationLineShows()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, thenTab);
        QFETCH(QList<QList<double>>, sketches);
        Form &form = OpenDialog(dialog);
        if (!box.isEmpty()) {
            TypeInto(Box(form, qPrintable(box)), typed);
            if (thenTab)
                QTest::keyClick(Box(form, qPrintable(box)), Qt::Key_Tab);
        }
        QCOMPARE(Sketches(), sketches);
    }

    // Drawing puts the curve in the sketch's place; typing sketches again;
    // closing the dialog takes its sketch away, and leaves the other's.
    void sketchGoesWhenDrawnOrClosed()
    {
        Form &line = OpenDialog(QStringLiteral("frmLinear"));
        Form &parabola = OpenDialog(QStringLiteral("frmPara"));
        QCOMPARE(Sketches().size(), 2);
        // OK draws the parabola and drops its sketch, leaving only the line's (0, 1, 10).
        parabola.control<QPushButton>("cmdOK")->click();
        QCOMPARE(Sketches(), (QList<QList<double>>{{0, 1, 10}}));
        // Typing in the still-open dialog sketches its curve again.
        TypeInto(Box(parabola, "txtc"), QStringLiteral("4"));
        QCOMPARE(Sketches().size(), 2);
        Unload(parabola);
        QCOMPARE(Sketches(), (QList<QList<double>>{{0, 1, 10}}));
        line.control<QPushButton>("cmdOK")->click();
        QVERIFY(Sketches().isEmpty());
        TypeInto(Box(line, "txtc"), QStringLiteral("2"));
        QCOMPARE(Sketches().size(), 1);
        Unload(line);
        QVERIFY(Sketches().isEmpty());
    }

    // Off at start; shown, it changes what the window shows and nothing else:
    // not the drawing, not a copy. The window loaded again by the clear
    // button keeps the menu's choices.
    void sketchIsShownOverTheWindowOnly()
    {
        frmGraph &graph = Instance<frmGraph>();
        QAction *sketch = MenuItem(graph, SketchItem);
        QVERIFY(sketch->isCheckable() && !sketch->isChecked());
        // Captured before any sketch, so the drawing can later be shown unchanged.
        const QImage drawing = graph.surface().image();
        // The grab is what the window shows. The copy goes through Ctrl+C and the clipboard,
        // converted to one format so that images compare equal when their pixels do.
        const auto shown = [&graph] { return graph.client()->grab().toImage(); };
        const auto copied = [&graph] {
            QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
            return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        };
        const QImage plain = shown();
        const QImage plainCopy = copied();

        OpenDialog(QStringLiteral("frmLinear"));
        // A dialog is open, but with the item unchecked the window looks as before.
        QCOMPARE(shown(), plain);
        sketch->trigger();
        const QImage sketched = shown();
        QVERIFY(sketched != plain);
        // y = x + 10 crosses the y axis at pixel (233, 166.7).
        const qreal ratio = sketched.devicePixelRatio();
        // The 15-pixel square around the y-axis crossing is scaled by the device pixel ratio,
        // since the grab is in device pixels.
        const QRect around = QRectF(226 * ratio, 160 * ratio, 15 * ratio, 15 * ratio).toAlignedRect();
        QVERIFY(sketched.copy(around) != plain.copy(around));
        QCOMPARE(graph.surface().image(), drawing);
        QCOMPARE(copied(), plainCopy);

        MenuItem(graph, KeyPointsItem)->trigger();
        // The window is unloaded with both items checked; Instance then loads a new one.
        Unload(graph);
        frmGraph &again = Instance<frmGraph>();
        QVERIFY(MenuItem(again, SketchItem)->isChecked());
        QVERIFY(MenuItem(again, KeyPointsItem)->isChecked());
        // Unchecking in the new window clears the overlays' flag, which shows the choice is kept
        // in the document.
        MenuItem(again, SketchItem)->trigger();
        QVERIFY(!Document().overlays().typedCurvesShown());
    }
};

CURVISTA_TEST_MAIN(TestCurveSketch)
#include "test_curve_sketch.moc"
