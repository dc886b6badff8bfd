/*
 * Tests the color options dialog with a scripted color picker in place of a real one, so each
 * click on a color box takes the next queued answer. init installs the scripted picker factory
 * before starting the program, and cleanup resets the program and puts the previous factory back,
 * so each test starts with an empty script. Each test opens the dialog from the panel's menu
 * through withDialog, acts on the four color boxes and the Command1 (OK) or Command2 (cancel)
 * button, then checks the document's colors, the graph's pixels or the undo history.
 */
#include "dialog_test_support.h"
#include "platform/forms/color_box.h"

#include <QAction>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

using namespace platform;

namespace {

// Answers ShowColor from a script: a color to choose, or nullopt to cancel.
struct PickerScript
{
    // Each ShowColor pops one answer from the front, and nullopt leaves the picker's Color as it
    // was, as a cancel does. A test must queue at least one answer per click, or the check in
    // ShowColor fails.
    std::deque<std::optional<Color>> answers;
    std::vector<Color> offered;      // Color as each ShowColor found it
    bool answersLater = false;       // after ShowColor has returned, as a page's picker does
    std::function<void()> answerNow; // the answer held back, while one is

    // Records the color it is offered and takes the next answer, then applies it at once or keeps
    // it in answerNow until the test calls that.
    class Picker : public ColorPicker
    {
    public:
        explicit Picker(PickerScript &script) : m_script(script) {}
        void ShowColor(std::function<void()> closed) override
        {
            // Recorded before any answer is applied, so offered shows the color the box had when
            // clicked.
            m_script.offered.push_back(Color);
            QVERIFY(!m_script.answers.empty());
            const std::optional<platform::Color> answer = m_script.answers.front();
            m_script.answers.pop_front();
            // The lambda owns its answer and the moved closed callback, so it still works when run
            // after ShowColor has returned. closed runs whether or not a color was chosen.
            auto answerIt = [this, answer, closed = std::move(closed)] {
                if (answer)
                    Color = *answer;
                closed();
            };
            if (m_script.answersLater)
                m_script.answerNow = answerIt;
            else
                answerIt();
        }

    private:
        // Refers to the TestOpt member that init resets, so every picker the factory makes shares
        // one script.
        PickerScript &m_script;
    };
};

// The tests use indices 0 to 3 as axis, grid, plot and background, the same order as Settings.
QList<ColorBox *> Boxes(frmOpt &dialog)
{
    return dialog.controlArray<ColorBox>("PicCol");
}

std::vector<Color> BoxColors(frmOpt &dialog)
{
    std::vector<Color> colors;
    for (const ColorBox *box : Boxes(dialog))
        colors.push_back(box->backColor());
    return colors;
}

// Same order as the boxes, so BoxColors, Settings and Defaults compare element by element.
std::vector<Color> Settings()
{
    return {Document().colors().AxisColor, Document().colors().GridColor, Document().colors().PlotColor,
            Document().colors().BackgroundColor};
}

const std::vector<Color> Defaults = {RGB(100, 100, 100), RGB(220, 220, 220), RGB(0, 0, 0), RGB(255, 255, 255)};

} // namespace

class TestOpt : public QObject
{
    Q_OBJECT

    frmControl *m_panel = nullptr;
    PickerScript m_script;
    // Holds what SetColorPickerFactory returned in init, so that cleanup can put it back.
    ColorPickerFactory m_previousFactory;

    // Opens the dialog from the panel's menu, which returns with the dialog
    // modal; then runs whileOpen, and unloads the dialog if it is still there.
    template <class Action> void withDialog(Action whileOpen)
    {
        m_panel->menuItem("mnuOpt")->trigger();
        frmOpt *dialog = LoadedInstance<frmOpt>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        whileOpen(*dialog);
        if (LoadedInstance<frmOpt>())
            Unload<frmOpt>();
        // Runs pending deferred deletions, so the checks below and the next test's opening find no
        // dialog left over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LoadedInstance<frmOpt>());
        QVERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void init()
    {
        m_script = {};
        // Set before StartProgram, so every picker the dialog creates is scripted.
        m_previousFactory = SetColorPickerFactory([this] { return std::make_unique<PickerScript::Picker>(m_script); });
        m_panel = &StartProgram();
    }
    void cleanup()
    {
        ResetProgram();
        SetColorPickerFactory(m_previousFactory);
    }

    void noteAndColorBoxes()
    {
        withDialog([](frmOpt &dialog) {
            const QString note = dialog.control<QLabel>("Label4")->text();
            QCOMPARE(note, QStringLiteral("    สีทั้งหมดจะเปลี่ยนไปตามที่เลือก หลังจากกดปุ่ม \"ลบทั้งหมด\""));
            QCOMPARE(dialog.control<QLabel>("Label4")->palette().color(QPalette::Window), QColor(224, 224, 224));
            const QList<ColorBox *> boxes = Boxes(dialog);
            QCOMPARE(boxes.size(), 4);
            QCOMPARE(boxes[2]->parentWidget()->objectName(), QStringLiteral("Frame1"));
            QCOMPARE(boxes[2]->geometry(), QRect(80, 88, 25, 25));
        });
    }

    void firstOpeningShowsTheDefaultColorsAndOkKeepsThem()
    {
        withDialog([](frmOpt &dialog) {
            QCOMPARE(BoxColors(dialog), Defaults);
            dialog.control<QPushButton>("Command1")->click();
        });
        QCOMPARE(Settings(), Defaults);
    }

    void pickedThenCancelledKeepsTheSetting()
    {
        m_script.answers = {RGB(255, 0, 0)};
        withDialog([](frmOpt &dialog) {
            QTest::mouseClick(Boxes(dialog)[0], Qt::LeftButton);
            QCOMPARE(Boxes(dialog)[0]->backColor(), RGB(255, 0, 0));
            dialog.control<QPushButton>("Command2")->click();
        });
        QCOMPARE(m_script.offered, std::vector<Color>{RGB(100, 100, 100)});
        QCOMPARE(Document().colors().AxisColor, RGB(100, 100, 100));
        // On reopening, the box shows the document's setting and not the cancelled pick.
        withDialog([](frmOpt &dialog) { QCOMPARE(Boxes(dialog)[0]->backColor(), RGB(100, 100, 100)); });
    }

    // A page's picker answers after the click's handler has returned: the
    // box takes the colour only then, and OK keeps it.
    void aPickerThatAnswersLaterStillSetsTheBox()
    {
        m_script.answers = {RGB(0, 0, 255)};
        m_script.answersLater = true;
        withDialog([this](frmOpt &dialog) {
            QTest::mouseClick(Boxes(dialog)[2], Qt::LeftButton);
            // The click's handler has returned with the answer still held back, so the box keeps
            // the plot default.
            QCOMPARE(Boxes(dialog)[2]->backColor(), Defaults[2]);
            m_script.answerNow();
            QCOMPARE(Boxes(dialog)[2]->backColor(), RGB(0, 0, 255));
            dialog.control<QPushButton>("Command1")->click();
        });
        QCOMPARE(Document().colors().PlotColor, RGB(0, 0, 255));
    }

    void closeBoxWritesNothing()
    {
        m_script.answers = {RGB(1, 2, 3)};
        withDialog([](frmOpt &dialog) {
            Boxes(dialog)[3]->setFocus();
            // Space on the focused box also opens the picker and uses up the scripted answer.
            // Closing the window then keeps the document's colors, as cancel does.
            QTest::keyClick(Boxes(dialog)[3], Qt::Key_Space);
            dialog.close();
        });
        QCOMPARE(Settings(), Defaults);
    }

    void cancelledPickerKeepsTheFirstPick()
    {
        // The first click on box 1 is offered the grid default (220, 220, 220) and picks (0, 128,
        // 0). The second click is offered (0, 128, 0), and its nullopt answer keeps it.
        m_script.answers = {RGB(0, 128, 0), std::nullopt};
        withDialog([](frmOpt &dialog) {
            QTest::mouseClick(Boxes(dialog)[1], Qt::LeftButton);
            QTest::mouseClick(Boxes(dialog)[1], Qt::LeftButton);
            QCOMPARE(Boxes(dialog)[1]->backColor(), RGB(0, 128, 0));
            dialog.control<QPushButton>("Command1")->click();
        });
        QCOMPARE(m_script.offered, (std::vector<Color>{RGB(220, 220, 220), RGB(0, 128, 0)}));
        QCOMPARE(Settings(), (std::vector<Color>{Defaults[0], RGB(0, 128, 0), Defaults[2], Defaults[3]}));
    }

    void newColorsReachTheGraphAtTheNextClearing()
    {
        // One answer per box in box order: axis, grid, plot, background.
        m_script.answers = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 150, 0), RGB(255, 255, 180)};
        withDialog([](frmOpt &dialog) {
            for (ColorBox *box : Boxes(dialog))
                QTest::mouseClick(box, Qt::LeftButton);
            dialog.control<QPushButton>("Command1")->click();
        });
        QCOMPARE(Settings(), (std::vector<Color>{RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 150, 0), RGB(255, 255, 180)}));

        // OK alone does not repaint the graph. The curve still draws black, the axis gray (100,
        // 100, 100), and (5, 5) stays white.
        graph_mdl::PlotParabola(Document(), 1, 0, 0);
        const QPoint onTheParabola(250, 191); // world (2.5, 6.25)
        QCOMPARE(GraphPixel(onTheParabola), qRgb(0, 0, 0));
        QCOMPARE(GraphPixel({233, 5}), qRgb(100, 100, 100));
        QCOMPARE(GraphPixel({5, 5}), qRgb(255, 255, 255));

        // Clearing the graph from the panel applies the new colors. The old parabola's pixel now
        // shows the new background, the axis is (200, 0, 0) and the grid at (6, 5) is (0, 0, 200).
        // A new parabola then draws in (0, 150, 0).
        m_panel->control<QPushButton>("Command2")->click();
        QCOMPARE(GraphPixel(onTheParabola), qRgb(255, 255, 180));
        QCOMPARE(GraphPixel({233, 5}), qRgb(200, 0, 0));
        QCOMPARE(GraphPixel({6, 5}), qRgb(0, 0, 200));
        QCOMPARE(GraphPixel({5, 5}), qRgb(255, 255, 180));
        graph_mdl::PlotParabola(Document(), 1, 0, 0);
        QCOMPARE(GraphPixel(onTheParabola), qRgb(0, 150, 0));
    }

    // OK with a new color is one step, which Ctrl+Z in the graph window
    // takes back whole and Ctrl+Y brings back; OK with the colors unchanged
    // is none.
    void colorChangeIsOneStepOfHistory_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("a new grid color") << true;
        QTest::newRow("the same colors") << false;
    }
    void colorChangeIsOneStepOfHistory()
    {
        QFETCH(bool, changed);
        const std::vector<Color> picked{Defaults[0], RGB(0, 128, 0), Defaults[2], Defaults[3]};
        QUndoStack &history = Document().history();
        const int steps = history.count();
        // When unchanged, the script answers with the grid's current default, so OK sees no change
        // and records no step.
        m_script.answers = {changed ? picked[1] : Defaults[1]};
        withDialog([](frmOpt &dialog) {
            QTest::mouseClick(Boxes(dialog)[1], Qt::LeftButton);
            dialog.control<QPushButton>("Command1")->click();
        });
        QCOMPARE(history.count(), steps + (changed ? 1 : 0));
        if (!changed)
            return;
        frmGraph &graph = Instance<frmGraph>();
        const QList<QAction *> commands = graph.actions();
        // Finds the graph window's undo action by its standard shortcut and checks that its text
        // names the color change.
        const auto undo = std::find_if(commands.cbegin(), commands.cend(),
                                       [](const QAction *action) { return action->shortcut() == QKeySequence::Undo; });
        QVERIFY(undo != commands.cend());
        QCOMPARE((*undo)->text(), QStringLiteral("เลิกทำ เปลี่ยนสี"));
        // The graph window is made active so the Ctrl+Z and Ctrl+Y key clicks reach its actions.
        QVERIFY(Activate(graph));
        QTest::keyClick(&graph, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Settings(), Defaults);
        QTest::keyClick(&graph, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Settings(), picked);
    }

    void otherWindowsTakeNoInputWhileOpen()
    {
        withDialog([this](frmOpt &dialog) {
            QWindow *panelWindow = m_panel->windowHandle();
            // (10, 10) inside cmdLinear, mapped to panel coordinates. The click is sent to the
            // window handle so it goes through normal input delivery, which the modal dialog
            // blocks.
            const QPoint linearButton = m_panel->control<QPushButton>("cmdLinear")->mapTo(m_panel, QPoint(10, 10));
            QTest::mouseClick(panelWindow, Qt::LeftButton, {}, linearButton);
            QVERIFY(!LoadedInstance<frmLinear>());
            dialog.control<QPushButton>("Command2")->click();
        });
        // The same click after the dialog has closed opens frmLinear. This shows that only the
        // open dialog blocked the first click.
        QTest::mouseClick(m_panel->windowHandle(), Qt::LeftButton, {},
                          m_panel->control<QPushButton>("cmdLinear")->mapTo(m_panel, QPoint(10, 10)));
        QVERIFY(LoadedInstance<frmLinear>());
    }
};

CURVISTA_TEST_MAIN(TestOpt)
#include "test_opt.moc"
