/*
 * Exercises the linear-equation dialog that the panel's cmdLinear button opens, driving it through
 * real keystrokes, clicks and focus changes. The c box stores its value and updates the equation
 * label on every keystroke, but m is stored only when its box loses the focus. Most checks read
 * the coefficients through platform::Instance<frmLinear>() rather than the local reference, so
 * they test what the rest of the program would see. Drawing is checked by sampling pixels of the
 * graph, and error cases are checked through the fixture and RecordedErrors.
 */
#include "dialog_test_support.h"

#include <QAccessible>

#include <limits>

using namespace platform;

namespace {

// Expected value when typed text exceeds the largest float (about 3.4e38), as "1e39" does: the
// coefficient becomes an infinite Single, not an error.
constexpr float Infinity = std::numeric_limits<float>::infinity();

} // namespace

class TestLinear : public QObject
{
    Q_OBJECT

    DialogFixture<frmLinear> m_fixture{"cmdLinear"};

    // Each test opens the dialog by its panel button, so it starts from the texts the dialog loads
    // with.
    frmLinear &open() { return m_fixture.open(); }

private slots:
    // Starting and stopping the fixture around every test keeps a dialog opened or edited in one
    // test from leaking into the next.
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void labelsAndTabOrder()
    {
        frmLinear &dialog = open();
        QCOMPARE(dialog.control<QLabel>("Label1")->font().pixelSize(), 19);
        // The loaded texts "1" and "10" give this label; the equation always has two spaces on
        // each side of "=" and "+".
        QCOMPARE(Equation(dialog), QStringLiteral("y  =  1x  +  10"));

        // Tab order runs m, c, OK, Exit and then wraps back to m.
        QCOMPARE(TabOrderFrom(Box(dialog, "txtM")), QStringList({"txtc", "cmdOK", "cmdExit", "txtM"}));
    }

    void loadingSetsTheCoefficients()
    {
        const frmLinear &dialog = open();
        QCOMPARE(dialog.linearSlope(), 1.0f);
        QCOMPARE(dialog.linearIntercept(), 10.0f);
    }

    void equationLabel_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("label");
        QTest::addColumn<float>("slope");
        QTest::addColumn<float>("intercept");
        // clang-format off
        QTest::newRow("1, 10")                 << "1"          << "10"    << "y  =  1x  +  10"               << 1.0f        << 10.0f;
        QTest::newRow("2, -3.5")               << "2"          << "-3.5"  << "y  =  2x  +  -3.5"             << 2.0f        << -3.5f;
        QTest::newRow("0.5, 0")                << "0.5"        << "0"     << "y  =  0.5x  +  0"              << 0.5f        << 0.0f;
        QTest::newRow("-1, 10")                << "-1"         << "10"    << "y  =  -1x  +  10"              << -1.0f       << 10.0f;
        // A float keeps about seven significant digits, so 1.23456789 is stored and shown as
        // 1.234568.
        QTest::newRow("Single digits")         << "1.23456789" << "0.1"   << "y  =  1.234568x  +  0.1"       << 1.23456789f << 0.1f;
        // Only the leading number counts: "2abc" reads as 2, and "x" has none, so it reads as 0.
        QTest::newRow("text after the number") << "2abc"       << "x"     << "y  =  2x  +  0"                << 2.0f        << 0.0f;
        // An empty box reads as 0 rather than raising an error.
        QTest::newRow("emptied boxes")         << ""           << ""      << "y  =  0x  +  0"                << 0.0f        << 0.0f;
        // 1e39 overflows a float to infinity, and the label prints it as "Infinity", sign
        // included.
        QTest::newRow("beyond Single")         << "1e39"       << "-1e39" << "y  =  Infinityx  +  -Infinity" << Infinity    << -Infinity;
        // clang-format on
    }
    void equationLabel()
    {
        QFETCH(QString, m);
        QFETCH(QString, c);
        QFETCH(QString, label);
        QFETCH(float, slope);
        QFETCH(float, intercept);
        frmLinear &dialog = open();
        FillIn(dialog, {{"txtM", m}, {"txtc", c}});
        QCOMPARE(Equation(dialog), label);
        // Read from the shared instance, not from the dialog reference, to show that the stored
        // values are what other code sees.
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), slope);
        QCOMPARE(platform::Instance<frmLinear>().linearIntercept(), intercept);
    }

    void theEquationIsHeardAsItIsShown()
    {
        frmLinear &dialog = open();
        TypeInto(Box(dialog, "txtc"), QStringLiteral("-5"));
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(dialog.control<QLabel>("lblCurEQ"));
        // Screen readers get the label's name exactly as it is displayed, with the same double
        // spaces.
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("y  =  1x  +  -5"));
    }

    void aLongPastedSlopeIsReadWhole()
    {
        frmLinear &dialog = open();
        QLineEdit *txtM = Box(dialog, "txtM");
        ClickInto(txtM);
        PasteOver(txtM, LongPaste());
        // Tab takes the focus out of m, which is what stores the pasted slope.
        QTest::keyClick(txtM, Qt::Key_Tab);
        QCOMPARE(Equation(dialog), QStringLiteral("y  =  25x  +  10"));
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 25.0f);
    }

    void cFollowsEveryKeystroke()
    {
        frmLinear &dialog = open();
        TypeInto(Box(dialog, "txtc"), QString());
        // After "-" alone the text reads as 0; "-3" and "-3." both read as -3; "-3.5" gives -3.5.
        // One label and one value are checked per keystroke.
        const QStringList labels = {"y  =  1x  +  0", "y  =  1x  +  -3", "y  =  1x  +  -3", "y  =  1x  +  -3.5"};
        const QList<float> values = {0.0f, -3.0f, -3.0f, -3.5f};
        const QString keys = QStringLiteral("-3.5");
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClicks(Box(dialog, "txtc"), keys.mid(i, 1));
            QCOMPARE(Equation(dialog), labels[i]);
            QCOMPARE(platform::Instance<frmLinear>().linearIntercept(), values[i]);
        }
    }

    void mIsStoredOnlyWhenItsBoxLosesTheFocus()
    {
        frmLinear &dialog = open();
        QLineEdit *txtM = Box(dialog, "txtM");
        ClickInto(txtM);
        QTest::keyClick(txtM, Qt::Key_End);
        QTest::keyClicks(txtM, QStringLiteral("2"));
        // End puts the caret after the design "1", so typing 2 makes "12", yet the stored slope
        // and the label still say 1.
        QCOMPARE(txtM->text(), QStringLiteral("12"));
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 1.0f);
        QCOMPARE(Equation(dialog), QStringLiteral("y  =  1x  +  10"));

        // Another window becoming active is no loss of focus.
        QVERIFY(Activate(m_fixture.panel()));
        QCOMPARE(dialog.focusWidget(), txtM);
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 1.0f);
        QVERIFY(Activate(dialog));
        QCOMPARE(QApplication::focusWidget(), txtM);
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 1.0f);

        // Shift+Tab from m wraps backward to cmdExit, the only real loss of focus in this test,
        // and only now does 12 get stored.
        QTest::keyClick(txtM, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.control<QPushButton>("cmdExit"));
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 12.0f);
        QCOMPARE(Equation(dialog), QStringLiteral("y  =  12x  +  10"));
    }

    // Typing 2 after the 1 in m: Enter draws y = 1x + 10 and leaves the focus
    // in the box; a click on the button first takes the focus, so it draws
    // y = 12x + 10.
    void enterDrawsTheStoredSlopeAClickTheTypedOne_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<float>("slope");
        QTest::newRow("Enter") << true << 1.0f;
        QTest::newRow("mouse click") << false << 12.0f;
    }
    void enterDrawsTheStoredSlopeAClickTheTypedOne()
    {
        QFETCH(bool, byEnter);
        QFETCH(float, slope);
        frmLinear &dialog = open();
        QLineEdit *txtM = Box(dialog, "txtM");
        ClickInto(txtM);
        QTest::keyClick(txtM, Qt::Key_End);
        QTest::keyClicks(txtM, QStringLiteral("2"));
        if (byEnter) {
            // Enter presses OK without moving the focus, so m is never left and the stored slope 1
            // is what gets drawn.
            QTest::keyClick(txtM, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), txtM);
        } else {
            QTest::mouseClick(dialog.control<QPushButton>("cmdOK"), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), dialog.control<QPushButton>("cmdOK"));
        }
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), slope);
        const QRgb onOneX = GraphPixel({100, 299});   // x + 10 at x = -19.925
        const QRgb onTwelveX = GraphPixel({243, 50}); // 12x + 10 is steep: sampled by rows, y = 27.425 here
        // A sampled pixel is black only on the line actually drawn, so exactly one of the two
        // pixels is black.
        QCOMPARE(onOneX == qRgb(0, 0, 0), byEnter);
        QCOMPARE(onTwelveX == qRgb(0, 0, 0), !byEnter);
    }

    void drawingWithTheDesignTextsDrawsXPlusTen()
    {
        frmLinear &dialog = open();
        // A programmatic click takes no focus, so the drawn line uses the stored design
        // coefficients, 1 and 10.
        dialog.control<QPushButton>("cmdOK")->click();
        // x + 10 at x = -27.425, -4.925 and 10.075
        for (const QPoint onTheLine : {QPoint(50, 349), QPoint(200, 199), QPoint(300, 99)})
            QCOMPARE(GraphPixel(onTheLine), qRgb(0, 0, 0));
    }

    void pressingThePanelButtonAgainKeepsTheDialog()
    {
        frmLinear &dialog = open();
        TypeInto(Box(dialog, "txtc"), QStringLiteral("5"));
        // Opening again hands back the same dialog with its typed text and stored intercept kept.
        frmLinear &again = open();
        QCOMPARE(&again, &dialog);
        QCOMPARE(Box(again, "txtc")->text(), QStringLiteral("5"));
        QCOMPARE(platform::Instance<frmLinear>().linearIntercept(), 5.0f);
    }

    void reopeningStartsFromTheDesign_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("close button") << false;
        QTest::newRow("close box") << true;
    }
    void reopeningStartsFromTheDesign()
    {
        QFETCH(bool, byCloseBox);
        frmLinear &dialog = open();
        TypeInto(Box(dialog, "txtM"), QStringLiteral("3"));
        TypeInto(Box(dialog, "txtc"), QStringLiteral("4"));
        QCOMPARE(dialog.linearSlope(), 3.0f);
        QCOMPARE(dialog.linearIntercept(), 4.0f);
        // Closing by the Exit button or by the window's close box must both unload the dialog, so
        // that the next open starts from the design texts.
        QVERIFY(m_fixture.close(dialog, byCloseBox));

        frmLinear &fresh = m_fixture.openAgain();
        QCOMPARE(Texts(fresh, {"txtM", "txtc"}), QStringList({"1", "10"}));
        QCOMPARE(Equation(fresh), QStringLiteral("y  =  1x  +  10"));
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 1.0f);
        QCOMPARE(platform::Instance<frmLinear>().linearIntercept(), 10.0f);
    }

    // Closed before the window system has activated it: the activation then
    // arrives for the hidden dialog, and its m box loses the focus only as the
    // dialog is destroyed. No handler of an unloaded dialog may run then.
    void closingBeforeActivationRunsNoHandlerOfTheUnloadedDialog()
    {
        m_fixture.panel().control<QPushButton>("cmdLinear")->click();
        Instance<frmLinear>().control<QPushButton>("cmdExit")->click();
        // Delivers the queued activation for the now hidden dialog.
        QCoreApplication::processEvents();
        // Runs the deferred deletions, destroying the dialog, which is when m finally loses the
        // focus.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LoadedInstance<frmLinear>());
        // The stored slope is still the design value after the late loss of focus.
        QCOMPARE(platform::Instance<frmLinear>().linearSlope(), 1.0f);
    }

    // Each error the linear dialog can raise is reported; the next line is
    // drawn and the one drawn before stays.
    void runtimeErrorsAreReportedAndNothingIsLost_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("c");
        // clang-format off
        QTest::newRow("mapping beyond Single")            << "1e35" << "10";
        // 1e37 times 50 is 5e38, beyond the float maximum of about 3.4e38.
        QTest::newRow("m * 50 beyond Single")             << "1e37" << "10";
        QTest::newRow("infinite slope")                   << "1e39" << "10";
        // An infinite slope and an infinite intercept of opposite sign combine into infinity minus
        // infinity, which is not a number.
        QTest::newRow("invalid: infinity minus infinity") << "1e39" << "-1e39";
        // clang-format on
    }
    void runtimeErrorsAreReportedAndNothingIsLost()
    {
        QFETCH(QString, m);
        QFETCH(QString, c);
        // x + 10, then -x + 10, at x = -19.925
        m_fixture.checkFaultIsReportedAndNothingIsLost({{"txtM", m}, {"txtc", c}}, {{"txtM", "-1"}, {"txtc", "10"}},
                                                       QPoint(100, 299), QPoint(100, 33));
    }

    void numberBeyondTheDoubleRangeIsReported()
    {
        const RecordedErrors recorded;
        frmLinear &dialog = open();
        TypeInto(Box(dialog, "txtc"), QStringLiteral("1e400"));
        // "1e40" still read (as an infinite Single); the last keystroke is reported.
        QCOMPARE(recorded.numbers(), std::vector<int>{6});
        QCOMPARE(platform::Instance<frmLinear>().linearIntercept(), Infinity);
        QCOMPARE(Equation(dialog), QStringLiteral("y  =  1x  +  Infinity"));
        // The box keeps the offending text, and the intercept keeps the last value that could be
        // read.
        QCOMPARE(Box(dialog, "txtc")->text(), QStringLiteral("1e400"));
        // The error is reported without ending the program, so the dialog can still be used and
        // can still draw.
        QVERIFY(!HasEnded());
        TypeInto(Box(dialog, "txtc"), QStringLiteral("-2"));
        dialog.control<QPushButton>("cmdOK")->click();
        QCOMPARE(GraphPixel({100, 379}), qRgb(0, 0, 0)); // x - 2 at x = -19.925
    }
};

CURVISTA_TEST_MAIN(TestLinear)
#include "test_linear.moc"
