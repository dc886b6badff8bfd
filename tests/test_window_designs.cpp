/*
 * Checks every program window against a table of its design: title, window type, title-bar flags,
 * client and frame size, where it stands, and whether it has its own icon. windowIsAsDesigned_data
 * builds one row per window, and windowIsAsDesigned fetches a row, gets the window through Load
 * and compares each field. init and cleanup wrap every row, so each window is checked in a freshly
 * started program.
 */
#include "dialog_test_support.h"
#include "dialogs/frmexplore.h"
#include "dialogs/frmtable.h"

#include <QScreen>

using namespace platform;

// Registered so that addColumn and QFETCH can carry a single Qt::WindowType value.
Q_DECLARE_METATYPE(Qt::WindowType)

namespace {

// Where a window stands: centred on the screen, its client area at a
// designed point, or wherever the window system puts it.
struct Place
{
    // The default is BySystem, so Place{} in a row means the program must not move the window
    // itself.
    enum Kind { Centred, At, BySystem } kind = BySystem;
    // Read only for At, where it is compared with ClientPlace of the window.
    QPoint client;
};

// An empty flag set, the expected result when no absent flag is set, and the absent column for
// rows that forbid nothing.
constexpr Qt::WindowFlags NoFlags;

// A window of AllWindows by its name, or the table of values or Explore
// Curve, which that list does not hold.
const Form &Load(const QString &name)
{
    // The two special names are checked first; any other name goes to LoadWindow.
    if (name == QLatin1String("frmTable"))
        return Instance<frmTable>();
    if (name == QLatin1String("frmExplore"))
        return Instance<frmExplore>();
    return LoadWindow(name);
}

} // namespace

// Registered so that Place can be a test column.
Q_DECLARE_METATYPE(Place)

// Every window against its design: title, kind, buttons of the title bar,
// size and place. The tab orders stay with each window's own tests.
class TestWindowDesigns : public QObject
{
    Q_OBJECT

private slots:
    // Each data row starts the program anew.
    void init() { StartProgram(); }
    // Resets the program so the next row does not see windows this row opened or moved.
    void cleanup() { ResetProgram(); }

    void windowIsAsDesigned_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<Qt::WindowFlags>("present");
        QTest::addColumn<Qt::WindowFlags>("absent");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("frame"); // invalid where a window manager frames it
        QTest::addColumn<Place>("place");
        QTest::addColumn<bool>("icon"); // its own, not the program's

        // clang-format off
        QTest::newRow("splash")   << "frmMain" << QString() << TaskbarWindowType
                                  << Qt::WindowFlags(Qt::FramelessWindowHint) << NoFlags
                                  << QSize(463, 180) << QSize(465, 182) << Place{Place::Centred, {}} << true;
        // No title-bar buttons are set except minimize, and the frame column is invalid, so only
        // the client size is checked.
        QTest::newRow("panel")    << "frmControl" << "BCV" << TaskbarWindowType
                                  << Qt::WindowFlags(Qt::WindowMinimizeButtonHint)
                                  << (Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(137, 154) << QSize() << Place{Place::At, {15, 166}} << true;
        QTest::newRow("graph")    << "frmGraph" << QString() << Qt::Tool
                                  << Qt::WindowFlags(Qt::FramelessWindowHint) << NoFlags
                                  << QSize(465, 465) << QSize(467, 467) << Place{Place::Centred, {}} << false;
        QTest::newRow("linear")   << "frmLinear" << "เขียนกราฟเส้นตรง" << Qt::Tool
                                  << Qt::WindowFlags(Qt::WindowCloseButtonHint)
                                  << (Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(351, 251) << QSize() << Place{Place::At, {237, 258}} << false;
        QTest::newRow("parabola") << "frmPara" << "เขียนกราฟพาราโบลา" << Qt::Tool
                                  << Qt::WindowFlags(Qt::WindowCloseButtonHint)
                                  << (Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(464, 263) << QSize() << Place{Place::At, {188, 258}} << false;
        QTest::newRow("colours")  << "frmOpt" << "Option" << Qt::Tool
                                  << Qt::WindowFlags(Qt::WindowCloseButtonHint)
                                  << (Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(247, 223) << QSize() << Place{} << false;
        QTest::newRow("table")    << "frmTable" << "ตารางค่า" << Qt::Tool
                                  << Qt::WindowFlags(Qt::WindowCloseButtonHint)
                                  << (Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(320, 456) << QSize() << Place{} << false;
        QTest::newRow("explore")  << "frmExplore" << "สำรวจเส้นกราฟ" << Qt::Tool
                                  << Qt::WindowFlags(Qt::WindowCloseButtonHint)
                                  << (Qt::WindowMinimizeButtonHint | Qt::FramelessWindowHint)
                                  << QSize(520, 360) << QSize() << Place{} << false;
        // clang-format on
    }
    void windowIsAsDesigned()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(Qt::WindowType, type);
        QFETCH(Qt::WindowFlags, present);
        QFETCH(Qt::WindowFlags, absent);
        QFETCH(QSize, client);
        QFETCH(QSize, frame);
        QFETCH(Place, place);
        QFETCH(bool, icon);

        const Form &form = Load(window);
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(form.windowType(), type);
        // Masking passes whatever other flags are set, as long as every present bit is there.
        QCOMPARE(form.windowFlags() & present, present);
        // Any absent bit that is set leaves a nonzero result and fails the row.
        QCOMPARE(form.windowFlags() & absent, NoFlags);
        QCOMPARE(form.client()->size(), client);
        // For the splash, a client of 463 x 180 inside a frame of 465 x 182 is one pixel of border
        // on each side.
        if (frame.isValid())
            QCOMPARE(form.size(), frame); // the fixed single border around it
        switch (place.kind) {
        case Place::Centred:
            // The whole frame's centre must match the centre of the primary screen's full
            // geometry.
            QCOMPARE(form.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
            break;
        case Place::At:
            QCOMPARE(ClientPlace(form), place.client);
            break;
        case Place::BySystem:
            // WA_Moved stays unset only while the program has never placed the window itself.
            QVERIFY(!form.testAttribute(Qt::WA_Moved));
            break;
        }
        // The attribute is set only when the window was given an icon of its own.
        QCOMPARE(form.testAttribute(Qt::WA_SetWindowIcon), icon);
    }
};

CURVISTA_TEST_MAIN(TestWindowDesigns)
#include "test_window_designs.moc"
