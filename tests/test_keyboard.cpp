/*
 * Works the program's windows through the keyboard and the accessibility layer alone. Every named
 * control must have an accessible name that leads back to it, windows and dialogs must report
 * their roles, and drawing, clearing, choosing colors and quitting must all work with Tab, Space,
 * Return and Alt shortcuts. Widgets are found by the name a screen reader speaks, reached with Tab
 * and pressed with Space, never clicked. For the whole case the color dialog is replaced by
 * AlwaysPicks and restored in cleanupTestCase, and ResetProgram runs after each test.
 */
#include "dialog_test_support.h"
#include "platform/forms/color_box.h"

#include <QAccessible>
#include <QAction>
#include <QPointer>
#include <QTimer>

using namespace platform;

namespace {

// The name a screen reader announces.
QString AccessibleName(QWidget *widget)
{
    // Uses Qt's accessible name rather than the widget's text, so a box named by its label's text
    // (txtM below) is found by that text.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Returns the first match in findChildren order, or nullptr when there is none.
QWidget *FindByAccessibleName(const Form &form, const QString &name)
{
    for (QWidget *widget : form.client()->findChildren<QWidget *>())
        if (AccessibleName(widget) == name)
            return widget;
    return nullptr;
}

// Presses Tab until the widget has the focus; false if it is never reached.
bool TabTo(QWidget *target)
{
    // Twenty presses bound the search, so an unreachable widget yields false instead of looping
    // forever.
    for (int presses = 0; presses < 20; ++presses) {
        if (QApplication::focusWidget() == target)
            return true;
        // With nothing focused yet, the key goes to the active window so that focus can enter it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                        Qt::Key_Tab);
    }
    // The state after the twentieth press is checked only here.
    return QApplication::focusWidget() == target;
}

// Tabs to the button and presses Space; false if Tab never reaches it.
bool PressFromTheKeyboard(QWidget *button)
{
    if (!TabTo(button))
        return false;
    // Space on a focused push button activates it, as a click would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    return true;
}

class AlwaysPicks : public ColorPicker
{
public:
    // Sets the color and calls closed at once, so the caller goes on as if the user had picked
    // RGB(9, 99, 199).
    void ShowColor(std::function<void()> closed) override
    {
        Color = RGB(9, 99, 199);
        closed();
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

    ColorPickerFactory m_previousFactory;

private slots:
    void initTestCase()
    {
        // Keeps the factory being replaced so that cleanupTestCase can put it back.
        m_previousFactory = SetColorPickerFactory([] { return std::make_unique<AlwaysPicks>(); });
    }
    void cleanupTestCase() { SetColorPickerFactory(m_previousFactory); }
    void cleanup() { ResetProgram(); }

    void everyControlIsReachableByItsAccessibleName()
    {
        ResetProgram();
        for (const auto &[name, load] : AllWindows()) {
            const Form &form = load();
            for (QWidget *widget : form.client()->findChildren<QWidget *>()) {
                // Unnamed widgets and the drawing surface are skipped; only named controls must be
                // announced.
                if (widget->objectName().isEmpty() || widget->objectName() == QLatin1String("surface"))
                    continue;
                const QString label = name + "." + widget->objectName();
                QVERIFY2(!AccessibleName(widget).isEmpty(), qPrintable(label));
                if (widget->property(ControlIndexProperty).isValid())
                    continue; // array members share a design name
                // Each widget must be the first one its own name finds; two controls sharing a
                // name would fail here.
                QVERIFY2(FindByAccessibleName(form, AccessibleName(widget)) == widget, qPrintable(label));
            }
        }
        QVERIFY(FindByAccessibleName(Instance<frmControl>(), QStringLiteral("ลบทั้งหมด")));
        QVERIFY(FindByAccessibleName(Instance<frmOpt>(), QStringLiteral("สีเส้นกราฟ")));
        QCOMPARE(FindByAccessibleName(Instance<frmLinear>(), QStringLiteral("กำหนดค่า m (สามารถเป็นทศนิยมได้ ) :")),
                 Box(Instance<frmLinear>(), "txtM"));
    }

    void windowsCarryWindowRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("splash") << "frmMain" << QAccessible::Window;
        QTest::newRow("panel") << "frmControl" << QAccessible::Window;
        QTest::newRow("graph") << "frmGraph" << QAccessible::Window;
        QTest::newRow("linear") << "frmLinear" << QAccessible::Dialog;
        QTest::newRow("parabola") << "frmPara" << QAccessible::Dialog;
        QTest::newRow("option") << "frmOpt" << QAccessible::Dialog;
    }
    void windowsCarryWindowRoles()
    {
        QFETCH(QString, window);
        QFETCH(QAccessible::Role, role);
        ResetProgram();
        for (const auto &[name, load] : AllWindows())
            if (name == window)
                QCOMPARE(QAccessible::queryAccessibleInterface(&load())->role(), role);
    }

    // Opened, filled in and drawn with Tab, Space and Enter alone; each dialog
    // is left with its close button.
    void curveDrawnFromTheKeyboardAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QPoint>("onTheCurve");
        // clang-format off
        QTest::newRow("line, Enter in the c box")             << "กราฟเส้นตรง"  << QStringList{"txtM", "txtc"} << QStringList{"-1", "5"} << true  << QPoint(300, 267); // -x + 5 at x = 10.075
        QTest::newRow("line, Space on the draw button")       << "กราฟเส้นตรง"  << QStringList{"txtM", "txtc"} << QStringList{"-1", "5"} << false << QPoint(300, 267);
        QTest::newRow("parabola, Space on the draw button")   << "กราฟพาราโบลา" << QStringList{"txtc"}         << QStringList{"-10"}     << false << QPoint(253, 240); // world (3, -1)
        QTest::newRow("parabola, Enter in the c box")         << "กราฟพาราโบลา" << QStringList{"txtc"}         << QStringList{"-10"}     << true  << QPoint(253, 240);
        // clang-format on
    }
    void curveDrawnFromTheKeyboardAlone()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, typed);
        QFETCH(bool, byEnter);
        QFETCH(QPoint, onTheCurve);
        frmControl &panel = StartProgram();
        QVERIFY(Activate(panel));
        QVERIFY(PressFromTheKeyboard(FindByAccessibleName(panel, button)));
        // The button opens a dialog that becomes the active window; while the panel is still the
        // active window, the lambda gives nullptr.
        const auto activeDialog = [&panel]() -> Form * {
            auto *active = qobject_cast<Form *>(QApplication::activeWindow());
            return active != &panel ? active : nullptr;
        };
        QTRY_VERIFY(activeDialog());
        Form *dialog = activeDialog();
        // boxes and typed are parallel lists, and each box is reached by Tab, so the tab order is
        // tested as well.
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            QVERIFY(TabTo(Box(*dialog, qPrintable(boxes[i]))));
            TypeOver(Box(*dialog, qPrintable(boxes[i])), typed[i]);
        }
        if (byEnter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QVERIFY(PressFromTheKeyboard(dialog->control<QPushButton>("cmdOK")));
        // A black pixel at the row's point shows that the curve reached the graph window.
        QCOMPARE(GraphPixel(onTheCurve), qRgb(0, 0, 0));
        // QPointer turns null once the dialog is deleted, which is how its closing is detected.
        const QPointer<Form> closing = dialog;
        QVERIFY(PressFromTheKeyboard(dialog->control<QPushButton>("cmdExit")));
        QTRY_VERIFY(closing.isNull());
    }

    void clearFromTheKeyboard()
    {
        frmControl &panel = StartProgram();
        // Draws y = x² directly so that Command2 has something to clear; the point (2.5, 6.25)
        // lies on it.
        graph_mdl::PlotParabola(Document(), 1, 0, 0);
        QVERIFY(Activate(panel));
        QVERIFY(PressFromTheKeyboard(panel.control<QPushButton>("Command2")));
        QCOMPARE(GraphPixel({250, 191}), qRgb(255, 255, 255)); // world (2.5, 6.25)
    }

    void colorsChosenFromTheKeyboardAlone()
    {
        frmControl &panel = StartProgram();
        QVERIFY(Activate(panel));
        bool ran = false;
        // Queued before Alt+O so that it runs even if the options dialog's own event loop takes
        // over inside the key press.
        QTimer::singleShot(0, [&] {
            frmOpt &dialog = Instance<frmOpt>();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QVERIFY(PressFromTheKeyboard(FindByAccessibleName(dialog, QStringLiteral("สีเส้นกริด"))));
            QVERIFY(PressFromTheKeyboard(dialog.control<QPushButton>("Command1")));
            ran = true;
        });
        QTest::keyClick(&panel, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(ran);
        // Only the grid color changed to the picked value; the axis color keeps 100, 100, 100.
        QCOMPARE(Document().colors().GridColor, RGB(9, 99, 199));
        QCOMPARE(Document().colors().AxisColor, RGB(100, 100, 100));
    }

    void altXEndsTheProgram()
    {
        frmControl &panel = StartProgram();
        QVERIFY(Activate(panel));
        QTest::keyClick(&panel, Qt::Key_X, Qt::AltModifier);
        QVERIFY(HasEnded());
    }
};

CURVISTA_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
