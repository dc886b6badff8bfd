/*
 * Exercises the platform form layer end to end through QtTest: forms loaded on first reference,
 * shown modeless or modal, unloaded and ended, with their controls placed from twip designs, the
 * Enter and Escape keys, focus loss, owner windows, system colors and the ColorBox widget. Three
 * local form classes built from FormDesign values serve as fixtures, and their event handlers bump
 * file-level counters that the tests compare. Each test fetches forms through Instance, which
 * loads them on first use, and init and cleanup reset the forms and counters so no test sees
 * another's windows. ScopedSystemColor changes one system color for a single test and puts the old
 * value back when it goes out of scope.
 */
#include "platform/core/fonts.h"
#include "platform/forms/color_box.h"
#include "platform/forms/form.h"
#include "platform/forms/system_colors.h"
#include "widget_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
// Windows names a macro RGB, which would hide the designs' own.
#undef RGB
#endif

using namespace platform;

namespace {

// Counters bumped only by frmSample's handlers; init zeroes all four before every test, so each
// comparison counts calls made within one test.
int g_loads = 0;
int g_unloads = 0;
int g_clicks = 0;
int g_lostFocus = 0;

// The tab indexes are not in declaration order: txtSecond has 1, txtFirst 2, cmdGo 3 and cmdOther
// 4, which tabOrderFollowsTabIndexes relies on. Dividing each twip value by 15 gives the pixel
// geometry the tests expect, e.g. txtFirst at 150,150 with size 1500×375 becomes QRect(10, 10,
// 100, 25).
FormDesign SampleDesign()
{
    return {
        .caption = QStringLiteral("Sample"),
        .border = BorderStyle::FixedToolWindow,
        .clientWidth = 3000,
        .clientHeight = 1500,
        .placement = Placement::Manual,
        .clientLeft = 1500,
        .clientTop = 750,
        .showInTaskbar = false,
        .menu = {{"mnuA", QStringLiteral("&Alpha")}},
        .controls =
            {
                {"txtFirst", ControlKind::TextBox, 150, 150, 1500, 375, 2, QStringLiteral("design")},
                {"lblNote",
                 ControlKind::Label,
                 150,
                 600,
                 1500,
                 255,
                 0,
                 QStringLiteral("note"),
                 {.font = FontSpec{.points = 14.25}, .backColor = vbTitleBarText}},
                {"txtSecond", ControlKind::TextBox, 1650, 150, 1200, 375, 1, QStringLiteral("two")},
                {"cmdGo",
                 ControlKind::CommandButton,
                 1650,
                 900,
                 1200,
                 495,
                 3,
                 QStringLiteral("Go"),
                 {.isDefault = true}},
                {"cmdOther", ControlKind::CommandButton, 150, 900, 1200, 495, 4, QStringLiteral("Other")},
            },
    };
}

class frmSample : public Form
{
public:
    frmSample() : Form(SampleDesign())
    {
        // Handlers are wired in the constructor, so each instance built by Instance has them
        // connected; the lost-focus handler sees only the focus reasons counted in
        // onlyARealMoveOfTheFocusIsALossOfFocus.
        handle(control<QPushButton>("cmdGo"), &QPushButton::clicked, &frmSample::cmdGo_Click);
        handleLostFocus(control<QLineEdit>("txtFirst"), &frmSample::txtFirst_LostFocus);
    }

    // Public so a test can turn it on and off; while set, a click on cmdGo throws an Overflow
    // run-time error instead of counting.
    bool failOnClick = false;

protected:
    // Each load or unload of any frmSample instance adds one, so a count of 2 means a second fresh
    // instance was built.
    void Form_Load() override { ++g_loads; }
    void Form_Unload() override { ++g_unloads; }

private:
    void txtFirst_LostFocus() { ++g_lostFocus; }
    void cmdGo_Click()
    {
        // The throw leaves g_clicks untouched; runtimeErrorInHandlerIsReportedAndProgramGoesOn
        // expects error 6 reported and the program going on.
        if (failOnClick)
            throw RuntimeError(ErrorCode::Overflow);
        ++g_clicks;
    }
};

// Without a title bar the window is frameless with a one-pixel border: 1500 twips give a 100×100
// client inside a 102×102 window, centred on the primary screen; with no close box, close() leaves
// it loaded.
class frmPlain : public Form
{
public:
    frmPlain()
        : Form({.titleBar = false,
                .closeBox = false,
                .clientWidth = 1500,
                .clientHeight = 1500,
                .placement = Placement::CenterScreen})
    {}
};

// A dialog whose design has no default button.
class frmNoDefault : public Form
{
public:
    // Same tool-window size as frmSample but no button marked default, so Enter behaviour depends
    // only on which button has the focus.
    frmNoDefault()
        : Form({.border = BorderStyle::FixedToolWindow,
                .clientWidth = 3000,
                .clientHeight = 1500,
                .controls = {
                    {"txtOnly", ControlKind::TextBox, 150, 150, 1500, 375, 0, QString()},
                    {"cmdOne", ControlKind::CommandButton, 150, 900, 1200, 495, 1, QStringLiteral("One")},
                    {"cmdTwo", ControlKind::CommandButton, 1650, 900, 1200, 495, 2, QStringLiteral("Two")},
                }})
    {}
};

// Sets one system color for the scope, as the user's settings would: on
// Windows the system's own color of that number, elsewhere the palette role.
class ScopedSystemColor
{
public:
#ifdef Q_OS_WIN
    // m_index is declared before m_previous, so it is initialised first and GetSysColor reads the
    // right entry; reordering the fields would read an uninitialised index. Only the low byte of
    // the color value is used as the system color number.
    ScopedSystemColor(Color color, QPalette::ColorRole /*role*/, const QColor &value)
        : m_index(static_cast<int>(ColorValue(color) & 0xFFU)), m_previous(GetSysColor(m_index))
    {
        // Packs red into the low byte, green into the next and blue into the third; for QColor(12,
        // 34, 56) this gives 0x0038220C, the literal systemColorsFollowThePlatform compares with.
        const COLORREF chosen = static_cast<COLORREF>(value.red()) | static_cast<COLORREF>(value.green()) << 8U |
                                static_cast<COLORREF>(value.blue()) << 16U;
        // SetSysColors changes the color for the whole desktop session, not just this process, so
        // the destructor must run to put the old value back.
        SetSysColors(1, &m_index, &chosen);
    }
    ~ScopedSystemColor()
    {
        SetSysColors(1, &m_index, &m_previous);
    }
#else
    // Off Windows the color number is ignored and only the given palette role is changed in the
    // application-wide palette.
    ScopedSystemColor(Color /*color*/, QPalette::ColorRole role, const QColor &value)
        : m_previous(QGuiApplication::palette())
    {
        QPalette palette = m_previous;
        palette.setColor(role, value);
        QGuiApplication::setPalette(palette);
    }
    ~ScopedSystemColor()
    {
        QGuiApplication::setPalette(m_previous);
    }
#endif
    // Copying is disabled so exactly one object restores the saved value when the scope ends.
    ScopedSystemColor(const ScopedSystemColor &) = delete;
    ScopedSystemColor &operator=(const ScopedSystemColor &) = delete;

private:
#ifdef Q_OS_WIN
    const int m_index;
    const COLORREF m_previous;
#else
    const QPalette m_previous;
#endif
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it; both reset the forms, and
    // init also zeroes the handler counters.
    void init()
    {
        ResetForms();
        g_loads = g_unloads = g_clicks = g_lostFocus = 0;
    }
    void cleanup() { ResetForms(); }

    // The first Instance call loads the form, running Form_Load once, and leaves it hidden; a
    // second call returns the same object without loading again.
    void firstReferenceLoadsHidden()
    {
        QVERIFY(!LoadedInstance<frmSample>());
        frmSample &form = Instance<frmSample>();
        QCOMPARE(g_loads, 1);
        QVERIFY(!form.isVisible());
        QCOMPARE(&Instance<frmSample>(), &form);
        QCOMPARE(g_loads, 1);
    }

    // Repeated Show calls on a loaded form neither reload it nor reset its controls, so text typed
    // before showing survives.
    void showModelessNeverReloads()
    {
        frmSample &form = Instance<frmSample>();
        form.control<QLineEdit>("txtFirst")->setText(QStringLiteral("typed"));
        form.Show();
        form.Show();
        QVERIFY(form.isVisible());
        QCOMPARE(g_loads, 1);
        QCOMPARE(form.control<QLineEdit>("txtFirst")->text(), QStringLiteral("typed"));
    }

    // The unloaded form is deleted only when deferred-delete events are processed, hence the
    // sendPostedEvents before checking the QPointer. The next Instance builds a new object whose
    // text box again holds the design text.
    void unloadDestroysAndNextReferenceStartsFresh()
    {
        QPointer<frmSample> first = &Instance<frmSample>();
        first->control<QLineEdit>("txtFirst")->setText(QStringLiteral("typed"));
        Unload<frmSample>();
        QCOMPARE(g_unloads, 1);
        QVERIFY(!LoadedInstance<frmSample>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        frmSample &second = Instance<frmSample>();
        QCOMPARE(g_loads, 2);
        QCOMPARE(second.control<QLineEdit>("txtFirst")->text(), QStringLiteral("design"));
    }

    // Unloading a form that was never loaded must not load it first: both counters stay at zero.
    void unloadOfUnloadedWindowDoesNothing()
    {
        Unload<frmSample>();
        QCOMPARE(g_loads, 0);
        QCOMPARE(g_unloads, 0);
    }

    // Closing through the window's close box takes the same path as Unload: Form_Unload runs and
    // the instance is dropped.
    void closeBoxUnloads()
    {
        frmSample &form = Instance<frmSample>();
        form.Show();
        form.close();
        QCOMPARE(g_unloads, 1);
        QVERIFY(!LoadedInstance<frmSample>());
    }

    // frmPlain's design has closeBox false, so close() is refused and the same instance stays
    // loaded and visible.
    void windowWithoutCloseBoxCannotBeClosed()
    {
        frmPlain &form = Instance<frmPlain>();
        form.Show();
        form.close();
        QCOMPARE(LoadedInstance<frmPlain>(), &form);
        QVERIFY(form.isVisible());
    }

    // Show returns at once, on every platform, with the form blocking the
    // other windows until it is unloaded; what follows goes on from there.
    void showModalBlocksTheOthersUntilUnloaded()
    {
        // Another visible window is needed so that modality has something to block.
        Instance<frmPlain>().Show();
        frmSample &modal = Instance<frmSample>();
        const QSignalSpy unloaded(&modal, &Form::unloaded);
        modal.Show(vbModal);
        QVERIFY(modal.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        QCOMPARE(QGuiApplication::modalWindow(), modal.windowHandle());
        // Escape neither hides nor unloads the modal form; only the explicit Unload ends modality,
        // after which no modal widget remains.
        QTest::keyClick(&modal, Qt::Key_Escape);
        QVERIFY(modal.isVisible());
        QCOMPARE(unloaded.count(), 0);
        Unload(modal);
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!LoadedInstance<frmSample>());
    }

    // Asking for a modal show of a form already shown modeless raises a RuntimeError whose number
    // must be 400.
    void showModalOfVisibleWindowIsARuntimeError()
    {
        Instance<frmSample>().Show();
        try {
            Instance<frmSample>().Show(vbModal);
            QFAIL("no error raised");
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), 400);
        }
    }

    // After End, forms are hidden, handlers no longer run on clicks, and Form_Unload is not
    // called, so both counters stay at zero.
    void endStopsEveryHandler()
    {
        frmSample &form = Instance<frmSample>();
        form.Show();
        End();
        QVERIFY(HasEnded());
        QVERIFY(!form.isVisible());
        form.control<QPushButton>("cmdGo")->click();
        QCOMPARE(g_clicks, 0);
        QCOMPARE(g_unloads, 0);
    }

    // recorded captures the error the failing click produces; the handler's exception is turned
    // into error 6 with its report text, the program has not ended, and the next click runs
    // normally.
    void runtimeErrorInHandlerIsReportedAndProgramGoesOn()
    {
        const RecordedErrors recorded;
        frmSample &form = Instance<frmSample>();
        form.Show();
        form.failOnClick = true;
        form.control<QPushButton>("cmdGo")->click();
        QCOMPARE(recorded.numbers(), std::vector<int>{6});
        QCOMPARE(ReportText(recorded.errors().front()), QStringLiteral("Run-time error '6':\n\nOverflow"));
        QVERIFY(!HasEnded());
        QVERIFY(form.isVisible());
        form.failOnClick = false;
        form.control<QPushButton>("cmdGo")->click();
        QCOMPARE(g_clicks, 1);
    }

    // Rows follow the 15-twips-per-pixel rule: lblNote's 150,600,1500,255 becomes 10,40,100,17 and
    // cmdGo's 1650,900,1200,495 becomes 110,60,80,33.
    void controlsArePlacedInTwips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("text box") << "txtFirst" << QRect(10, 10, 100, 25);
        QTest::newRow("label") << "lblNote" << QRect(10, 40, 100, 17);
        QTest::newRow("button") << "cmdGo" << QRect(110, 60, 80, 33);
    }
    void controlsArePlacedInTwips()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // Controls are looked up by object name under client(), so each control's object name must
        // match its design name.
        auto *widget = Instance<frmSample>().client()->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    // Client size 3000×1500 twips is 200×100 px, and the manual position 1500,750 twips puts the
    // client's top-left at 100,50 px from the primary screen's origin. The client starts right
    // below the menu bar, so its y equals the bar's height.
    void clientAreaIsBelowTheMenuAtItsDesignPosition()
    {
        frmSample &form = Instance<frmSample>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.client()->size(), QSize(200, 100));
        const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
        QCOMPARE(form.client()->mapToGlobal(QPoint(0, 0)), screenOrigin + QPoint(100, 50));
        auto *menu = form.findChild<QMenuBar *>();
        QVERIFY(menu);
        QCOMPARE(form.client()->y(), menu->height());
        QCOMPARE(form.menuItem("mnuA")->text(), QStringLiteral("&Alpha"));
    }

    // Placement::CenterScreen centres the whole window, already at construction without Show, on
    // the primary screen's geometry.
    void centredWindowIsCentredOnTheScreen()
    {
        frmPlain &form = Instance<frmPlain>();
        QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    }

    // Each row prepares a different focus history before Enter is pressed; an empty string means
    // nothing is done first.
    void enterReachesTheDefaultButtonWhereverTheFocusHasBeen_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("nothing") << "";
        QTest::newRow("default button clicked") << "click cmdGo";
        QTest::newRow("other button clicked") << "click cmdOther";
        QTest::newRow("Tab across both buttons") << "tab";
    }
    void enterReachesTheDefaultButtonWhereverTheFocusHasBeen()
    {
        QFETCH(QString, before);
        frmSample &form = Instance<frmSample>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *first = form.control<QLineEdit>("txtFirst");
        auto *go = form.control<QPushButton>("cmdGo");
        // before.mid(6) drops the six characters of "click " to leave the button's name.
        if (before.startsWith(QLatin1String("click ")))
            QTest::mouseClick(form.control<QPushButton>(qPrintable(before.mid(6))), Qt::LeftButton);
        if (before == QLatin1String("tab")) {
            first->setFocus();
            QTest::keyClick(first, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), go);
            QTest::keyClick(go, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.control<QPushButton>("cmdOther"));
        }
        // The "default button clicked" row already counted one click, so the counter is zeroed
        // before the Enter that is measured.
        g_clicks = 0;
        first->setFocus();
        // Enter in a text box must click the design default exactly once, leave the focus in the
        // text box and keep cmdGo marked default, whatever happened before.
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(g_clicks, 1);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(go->isDefault());
    }

    // Esc closes no window, dialog or not; a modal one is tried in
    // showModalReturnsOnlyAfterUnload.
    void escapeClosesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("dialog") << "frmSample";
        QTest::newRow("dialog without a default button") << "frmNoDefault";
        QTest::newRow("window") << "frmPlain";
    }
    // The cast to Form& gives the nested conditional one common type for all three form classes.
    void escapeClosesNothing()
    {
        QFETCH(QString, window);
        Form &form = window == QLatin1String("frmSample")      ? static_cast<Form &>(Instance<frmSample>())
                     : window == QLatin1String("frmNoDefault") ? static_cast<Form &>(Instance<frmNoDefault>())
                                                               : static_cast<Form &>(Instance<frmPlain>());
        form.Show();
        QTest::keyClick(&form, Qt::Key_Escape);
        // Lets any close queued by the key run before the visibility check; even frmSample with
        // its default button must stay open and count no click.
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QCOMPARE(g_clicks, 0);
    }

    // Without a design default, Enter presses only a focused button, and a
    // button shows as the default only while it has the focus.
    void withoutADefaultButtonEnterPressesOnlyTheFocusedOne()
    {
        // With no design default, Enter in the text box presses nothing; a focused button becomes
        // default and takes Enter; once the focus returns to the text box neither is default
        // again, so the total stays at one.
        frmNoDefault &form = Instance<frmNoDefault>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *box = form.control<QLineEdit>("txtOnly");
        auto *one = form.control<QPushButton>("cmdOne");
        auto *two = form.control<QPushButton>("cmdTwo");
        QSignalSpy oneClicked(one, &QPushButton::clicked);
        QSignalSpy twoClicked(two, &QPushButton::clicked);
        box->setFocus();
        QVERIFY(!one->isDefault() && !two->isDefault());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(oneClicked.count() + twoClicked.count(), 0);

        two->setFocus();
        QVERIFY(two->isDefault() && !one->isDefault());
        QTest::keyClick(two, Qt::Key_Return);
        QCOMPARE(twoClicked.count(), 1);

        box->setFocus();
        QVERIFY(!one->isDefault() && !two->isDefault());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(oneClicked.count() + twoClicked.count(), 1);
    }

    // While a non-default button has the focus, cmdGo is not shown as default and Enter clicks
    // only the focused button, so cmdGo's handler count stays zero.
    void aFocusedButtonTakesEnterItself()
    {
        frmSample &form = Instance<frmSample>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *other = form.control<QPushButton>("cmdOther");
        QSignalSpy otherClicked(other, &QPushButton::clicked);
        other->setFocus();
        QVERIFY(!form.control<QPushButton>("cmdGo")->isDefault());
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(otherClicked.count(), 1);
        QCOMPARE(g_clicks, 0);
    }

    // Tab, Shift+Tab, mouse and program focus changes count as a loss of focus; focus leaving for
    // a context menu or another window does not.
    void onlyARealMoveOfTheFocusIsALossOfFocus_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<int>("lostFocus");
        QTest::newRow("Tab") << Qt::TabFocusReason << 1;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << 1;
        QTest::newRow("click on another control") << Qt::MouseFocusReason << 1;
        QTest::newRow("focus set by the program") << Qt::OtherFocusReason << 1;
        QTest::newRow("context menu") << Qt::PopupFocusReason << 0;
        QTest::newRow("another window activated") << Qt::ActiveWindowFocusReason << 0;
    }
    void onlyARealMoveOfTheFocusIsALossOfFocus()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(int, lostFocus);
        frmSample &form = Instance<frmSample>();
        // A synthetic focus-out event is sent straight to the text box, so the form need not be
        // shown and only the reason decides whether the handler runs.
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(form.control<QLineEdit>("txtFirst"), &focusOut);
        QCOMPARE(g_lostFocus, lostFocus);
    }

    // The text box must keep the whole pasted text without cutting it short, and Val of that text
    // must give 25.
    void textBoxesKeepALongPasteWhole()
    {
        auto *box = Instance<frmSample>().control<QLineEdit>("txtFirst");
        PasteOver(box, LongPaste());
        QCOMPARE(box->text(), LongPaste());
        QCOMPARE(Val(box->text()), 25.0);
    }

    // The window system keeps a window above the one it is transient for.
    void anOwnedWindowIsShownTransientForItsOwner()
    {
        // The owner is set before each Show, and the transient parent is taken from the owner only
        // if the owner is shown at that moment.
        frmPlain &owner = Instance<frmPlain>();
        frmNoDefault &owned = Instance<frmNoDefault>();
        owned.setOwner(owner);
        owned.Show(); // the owner not shown yet: nothing to stay above
        QCOMPARE(owned.windowHandle()->transientParent(), nullptr);
        Unload(owned);
        owner.Show();
        frmNoDefault &again = Instance<frmNoDefault>();
        again.setOwner(owner);
        again.Show();
        QCOMPARE(again.windowHandle()->transientParent(), owner.windowHandle());
        // An owner gone leaves the window shown on its own.
        Unload(owner);
        // Deferred deletion must run so the owner object is really gone before the owned form is
        // shown again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Hiding first makes the following Show set up the window again, so it has to check the
        // owner afresh and finds none.
        again.hide();
        again.Show();
        QVERIFY(again.isVisible());
        QCOMPARE(again.windowHandle()->transientParent(), nullptr);
    }

    void windowsWithoutTitleBarHaveAOnePixelBorder()
    {
        frmPlain &form = Instance<frmPlain>();
        // The client sits one pixel in from each edge, making the window 2 pixels wider and taller
        // than the 100×100 client.
        QCOMPARE(form.client()->geometry(), QRect(1, 1, 100, 100));
        QCOMPARE(form.size(), QSize(102, 102));
        QCOMPARE(QRect(form.client()->mapToGlobal(QPoint(0, 0)), form.client()->size()).center(),
                 form.geometry().center()); // still centred on the screen
        const QImage shown = form.grab().toImage();
        const QRgb frame = ToQColor(vbWindowFrame).rgb();
        // Each corner and the top edge's middle must be painted in the window-frame color, while
        // the first client pixel at 1,1 shows the button-face background.
        for (const QPoint corner : {QPoint(0, 0), QPoint(101, 0), QPoint(0, 101), QPoint(101, 101), QPoint(50, 0)})
            QCOMPARE(shown.pixel(corner), frame);
        QCOMPARE(shown.pixel(1, 1), ToQColor(vbButtonFace).rgb());
        QCOMPARE(Instance<frmSample>().client()->x(), 0); // the window manager frames a window with a title bar
    }

    // A design's system color is the user's own: on Windows the system's
    // color of that number, elsewhere the palette's.
    void systemColorsFollowThePlatform_data()
    {
        QTest::addColumn<Color>("color");
        QTest::addColumn<int>("role");
        QTest::newRow("button face") << Color(vbButtonFace) << int(QPalette::Button);
        QTest::newRow("button text") << Color(vbButtonText) << int(QPalette::ButtonText);
        QTest::newRow("window background") << Color(vbWindowBackground) << int(QPalette::Base);
        QTest::newRow("highlight") << Color(vbHighlight) << int(QPalette::Highlight);
    }
    // With the system color changed to 12,34,56, converting the design's system color gives
    // exactly that color.
    void systemColorsFollowThePlatform()
    {
        QFETCH(Color, color);
        QFETCH(int, role);
        const QColor chosen(12, 34, 56);
        const ScopedSystemColor changed(color, static_cast<QPalette::ColorRole>(role), chosen);
        QCOMPARE(ToQColor(color), chosen);
        QCOMPARE(ToQColor(Color{0x0038220CU}), chosen); // as the same color given as RGB
    }

    void colorBoxIsPressedByMouseSpaceAndEnter_data()
    {
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::addColumn<int>("presses");
        QTest::newRow("mouse") << 0 << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    }
    // The box is put inside a shown, active window so it can take the keyboard focus; mouse,
    // Space, Return and keypad Enter each emit one click, a letter none.
    void colorBoxIsPressedByMouseSpaceAndEnter()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        QWidget window;
        auto *box = new ColorBox(&window);
        QSignalSpy clicked(box, &ColorBox::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        if (key == 0)
            QTest::mouseClick(box, Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(clicked.count(), presses);
    }

    // The box is never shown; its accessible interface still reports a focusable button whose
    // description spells out its back color as an RGB expression.
    void colorBoxIsAButtonThatSaysItsColor()
    {
        ColorBox box;
        box.setBackColor(RGB(9, 99, 199));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("RGB(9, 99, 199)"));
        QVERIFY(accessible->state().focusable);
    }

    // Unfocused, the box looks as the sunken color panel it always was;
    // focused, it shows a focus frame inside that panel.
    void colorBoxLooksLikeAColorPanelAndShowsItsFocus()
    {
        // A reference QFrame with the same size, frame style, line width and palette as the box is
        // drawn and compared pixel for pixel with the unfocused box.
        QWidget window;
        auto *box = new ColorBox(&window);
        auto *other = new QLineEdit(&window);
        box->setGeometry(0, 0, 25, 25);
        other->setGeometry(0, 30, 50, 20);
        box->setBackColor(RGB(0, 128, 0));
        QFrame panel;
        panel.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel.setLineWidth(2);
        panel.setAutoFillBackground(true);
        panel.setPalette(box->palette());
        panel.resize(25, 25);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        const QImage unfocused = box->grab().toImage();
        QCOMPARE(unfocused, panel.grab().toImage());
        // Focus reached by Tab is keyboard focus, so the style draws a focus frame and the image
        // must change.
        QTest::keyClick(other, Qt::Key_Tab); // the style shows focus moved by the keyboard
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(box->grab().toImage() != unfocused);
    }

    // Tab order follows the design's tab indexes: from txtSecond (1) to txtFirst (2) then to cmdGo
    // (3).
    void tabOrderFollowsTabIndexes()
    {
        frmSample &form = Instance<frmSample>();
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *second = form.control<QLineEdit>("txtSecond");
        second->setFocus();
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClick(second, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.control<QLineEdit>("txtFirst"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.control<QPushButton>("cmdGo"));
    }

    // The label's 14.25-point font becomes 19 pixels (14.25 × 4/3), and its back color turns on
    // background filling with a white window color; cmdGo is default straight from the design.
    void fontsAndColorsFollowTheDesign()
    {
        frmSample &form = Instance<frmSample>();
        QCOMPARE(form.font(), DesignFont());
        QCOMPARE(form.font().pixelSize(), 11);
        auto *note = form.control<QLabel>("lblNote");
        QCOMPARE(note->font().pixelSize(), 19);
        QVERIFY(note->autoFillBackground());
        QCOMPARE(note->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.control<QPushButton>("cmdGo")->isDefault());
    }

    // vbTitleBarText converts to white regardless of the palette, vbHighlightText follows the
    // palette's highlighted-text color, and an RGB value passes through unchanged.
    void systemColorsComeFromThePalette()
    {
        QCOMPARE(ToQColor(vbTitleBarText), QColor(Qt::white));
        QCOMPARE(ToQColor(vbHighlightText), QGuiApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(ToQColor(RGB(224, 224, 224)), QColor(224, 224, 224));
    }
};

// TestForms declares Q_OBJECT in this .cpp file, so the generated moc file has to be included at
// its end.
CURVISTA_TEST_MAIN(TestForms)
#include "test_forms.moc"
