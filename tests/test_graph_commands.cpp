/*
 * Qt Test cases that drive the graph window through its context menu, keyboard shortcuts, hover
 * tooltips and export commands, then check clipboard images, saved pictures, printed PDFs, lesson
 * files and WAVE sounds. Before each test, init resets the program and installs a dialogs factory
 * whose AnsweringDialogs read the shared DialogAnswers instead of showing anything; cleanup puts
 * the earlier factory back. A test fills m_answers, builds the same scene with DrawnGraph (grid,
 * red parabola, line), presses a key or triggers an action, and then reads the counts, files and
 * errors. The screen-ratio tests run only where two screens of different device pixel ratios
 * exist.
 */
#include "app/pictures.h"
#include "app_test_support.h"
#include "document_support.h"
#include "graph/window/export_dialogs.h"
#include "graph_script_support.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QtEndian>

using namespace platform;

namespace {

// The page the PDF is saved on, chosen here for the printer too.
QPageLayout A4Page()
{
    // Portrait A4 is 210 mm wide, so 15 mm margins on each side leave 180 mm for the drawing; the
    // PDF checks below place the graph from these same numbers.
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter};
}

// What the file and print dialogs answer, and how often they were asked.
struct DialogAnswers
{
    std::optional<graph::SaveTarget> saveTarget; // nothing: cancelled
    QString pdfPath;                             // empty: cancelled
    // Counted even when the answer is a cancel, so tests can tell which shortcut reached the
    // dialogs, as 1 or 0.
    int saveAsked = 0;
    int printAsked = 0;
    // Compared with the test's own loop level: equal values show no nested loop, such as a popup
    // menu's, was still running when the file was asked for.
    int loopsWhenAsked = 0;        // event loops running when a file was asked for
    std::optional<QString> lesson; // nothing: cancelled
    std::optional<QString> sound;  // nothing: cancelled
};

// Answers every dialog request at once from the referenced DialogAnswers: each continuation is
// either called before the method returns or never, so a file is written by the time the key press
// that asked for it returns.
class AnsweringDialogs : public graph::ExportDialogs
{
public:
    // Keeps a reference only; the test object's m_answers outlives every dialogs object the
    // factory makes.
    explicit AnsweringDialogs(DialogAnswers &answers) : m_answers(answers) {}

    // The count and loop level are recorded before deciding, so a cancelled save still counts as
    // asked.
    void chooseSaveTarget(std::function<void(const graph::SaveTarget &)> save) override
    {
        ++m_answers.saveAsked;
        m_answers.loopsWhenAsked = QThread::currentThread()->loopLevel();
        if (m_answers.saveTarget)
            save(*m_answers.saveTarget);
    }

    // An empty pdfPath cancels by returning false; otherwise the printer writes a PDF with the A4
    // layout, which the tests then read back.
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++m_answers.printAsked;
        if (m_answers.pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_answers.pdfPath);
        printer.setPageLayout(A4Page());
        return true;
    }

    // The suggested name is ignored, and the one lesson path serves both saving and opening, so a
    // test can save a lesson and open the same file later.
    void chooseLessonToSave(const QString &, std::function<void(const QString &)> save) override
    {
        if (m_answers.lesson)
            save(*m_answers.lesson);
    }
    void chooseLessonToOpen(std::function<void(const QString &)> open) override
    {
        if (m_answers.lesson)
            open(*m_answers.lesson);
    }
    // No count is kept for sound; leaving sound empty makes the save a cancel.
    void chooseSoundToSave(std::function<void(const QString &)> save) override
    {
        if (m_answers.sound)
            save(*m_answers.sound);
    }

private:
    DialogAnswers &m_answers;
};

// The action of that text among the widget's, or null.
QAction *ActionNamed(const QWidget &widget, const QString &text)
{
    const QList<QAction *> actions = widget.actions();
    // Matches the full text exactly, ellipsis and step name included; the first match wins, and
    // null is returned when none matches, so callers check before use.
    const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction *a) { return a->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

// The graph window, shown and active, with the grid, a red parabola and a line.
bool HasTwoScreensOfDifferentRatios()
{
    // True only when there are at least two screens and the first two differ in device pixel
    // ratio; any further screens are not compared.
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.size() >= 2 && screens[0]->devicePixelRatio() != screens[1]->devicePixelRatio();
}

// Where the two-screen configuration is given (CURVISTA_TWO_SCREENS), a test
// that finds no such screens fails; elsewhere it is left to that run.
#define REQUIRE_TWO_SCREENS()                                                                                          \
    if (!HasTwoScreensOfDifferentRatios()) {                                                                           \
        if (qEnvironmentVariableIsSet("CURVISTA_TWO_SCREENS"))                                                         \
            QFAIL("the two-screen configuration gave no two screens of different device pixel ratios");                \
        QSKIP("needs two screens of different device pixel ratios (the test_graph_two_screens run)");                  \
    }

// Sets background, grid, axis and plot colors before drawing so every curve uses them, then plots
// y = 0.1x² - 20 and y = x + 10 and shows the window. It waits for activation because the keyboard
// shortcuts and key clicks the tests send depend on it; if that fails the test is marked failed
// but the window is still returned.
frmGraph &DrawnGraph()
{
    SetColor(&graph::GridColors::BackgroundColor, RGB(255, 255, 255));
    SetColor(&graph::GridColors::GridColor, RGB(220, 220, 220));
    SetColor(&graph::GridColors::AxisColor, RGB(100, 100, 100));
    SetColor(&graph::GridColors::PlotColor, RGB(255, 0, 0));
    graph_mdl::DrawGrid(Document());
    graph_mdl::PlotParabola(Document(), 0.1f, 0, -20);
    graph_mdl::PlotLinear(Document(), 1, 10);
    frmGraph &graph = Instance<frmGraph>();
    graph.Show();
    graph.activateWindow();
    if (!QTest::qWaitForWindowActive(&graph))
        QTest::qFail("the graph window did not become active", __FILE__, __LINE__);
    return graph;
}

// The same drawing made at a ratio from the start, without the window, each
// curve drawn as it comes; then whatever else was drawn after it.
QImage DrawnGraphAt(
    double ratio, const GraphScript &after = [](graph::GraphModel &) {})
{
    // Pixel equality with the window's surface depends on this script drawing the same grid and
    // red curves, in the same order, as DrawnGraph; after runs last, so its curves come on top of
    // the line.
    return scripts::DrawnAt(ratio, [&after](graph::GraphModel &drawing) {
        graph::GridColors colors = scripts::Light;
        colors.PlotColor = RGB(255, 0, 0);
        scripts::Grid(drawing, colors);
        scripts::Parabola(drawing, 0.1f, 0, -20);
        scripts::Linear(drawing, 1, 10);
        after(drawing);
    });
}

QStringList PopupEntries()
{
    // Each entry is its text, a tab, and its shortcut text; an entry without a shortcut ends in a
    // bare tab and a separator reads as just "\t".
    QStringList entries;
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        for (const QAction *action : menu->actions())
            entries << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        // Closing the popup keeps it from swallowing the later input of the test; when the active
        // popup is no QMenu the list comes back empty.
        menu->close();
    }
    return entries;
}

// The axis letters' ink: nothing else on the graph or its page is this dark.
bool LetterInk(QRgb pixel)
{
    // A limit of 60 per channel keeps out the axis color (100, 100, 100), the grid gray and the
    // pure red plot color.
    return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The four axis labels' places in the window's client area.
QList<QRectF> AxisLabelPlaces(const frmGraph &graph)
{
    QList<QRectF> places;
    // Geometries are in the client area's device-independent pixels, so callers scale them by a
    // picture's ratio before looking at pixels.
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        places << QRectF(graph.control<QLabel>(name)->geometry());
    return places;
}

// Whether the images agree everywhere outside the rectangle.
bool SameOutside(const QImage &a, const QImage &b, const QRect &excluded)
{
    // Images of different sizes never agree; otherwise every pixel outside the excluded rectangle,
    // given in device pixels, must match exactly.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!excluded.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

// Each private slot is a Qt Test case; the _data slots supply rows to the case of the same name.
class TestGraphCommands : public QObject
{
    Q_OBJECT

    DialogAnswers m_answers;
    // The factory installed before init, restored in cleanup and used directly by the test that
    // needs the real file dialog.
    graph::ExportDialogsFactory m_previous;

private slots:
    void init()
    {
        // The program is reset before answers are cleared and the factory installed, so nothing
        // left over from an earlier test sees the new dialogs.
        ResetProgram();
        m_answers = {};
        // The lambda captures this, so every dialogs object made during the test reads the
        // m_answers the test fills in.
        m_previous = graph::SetExportDialogsFactory([this] { return std::make_unique<AnsweringDialogs>(m_answers); });
    }
    void cleanup()
    {
        // Restoring the factory first means the reset after it runs with the dialogs the rest of
        // the program had before.
        graph::SetExportDialogsFactory(m_previous);
        ResetProgram();
    }

    void contextMenuOffersCopySaveAndPrint_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("right click") << static_cast<int>(QContextMenuEvent::Mouse);
        QTest::newRow("menu key") << static_cast<int>(QContextMenuEvent::Keyboard);
    }
    // The same menu must come up whether a mouse right click or the menu key asked for it; the
    // undo entry already names the last step, the line.
    void contextMenuOffersCopySaveAndPrint()
    {
        QFETCH(int, reason);
        frmGraph &graph = DrawnGraph();
        const QPoint at(100, 120);
        // The event carries the point both in window coordinates and mapped to the screen, as Qt
        // expects for a context menu event.
        QContextMenuEvent event(static_cast<QContextMenuEvent::Reason>(reason), at, graph.mapToGlobal(at));
        QApplication::sendEvent(&graph, &event);
        // The menu opens without blocking, so the test waits in the event loop until the popup
        // appears.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(
            PopupEntries(),
            QStringList({QStringLiteral("คัดลอกภาพกราฟ\tCtrl+C"), QStringLiteral("บันทึกภาพกราฟ…\tCtrl+S"),
                         QStringLiteral("พิมพ์กราฟ…\tCtrl+P"), QStringLiteral("\t"),
                         QStringLiteral("เลิกทำ เขียนกราฟเส้นตรง\tCtrl+Z"), QStringLiteral("ทำซ้ำ\tCtrl+Y"),
                         QStringLiteral("\t"), QStringLiteral("แสดงจุดสำคัญ\t"), QStringLiteral("แสดงเส้นกราฟขณะพิมพ์\t"),
                         QStringLiteral("ตารางค่า…\tCtrl+T"), QStringLiteral("สำรวจเส้นกราฟ…\tCtrl+E"),
                         QStringLiteral("ไล่ค่า\tT"), QStringLiteral("ฟังเส้นกราฟ\tS"),
                         QStringLiteral("บันทึกเสียงของเส้นกราฟ…\t"), QStringLiteral("\t"), QStringLiteral("บันทึกบทเรียน…\t"),
                         QStringLiteral("เปิดบทเรียน…\tCtrl+O")}));
    }

    // The menu does not wait for a choice (a page cannot wait); an entry
    // chosen acts once, after the menu has closed, so a dialog it opens never
    // runs inside the menu.
    void aMenuEntryActsOnceTheMenuHasClosed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("onAfterwards"); // a command checked, or enabled, by the entry's act
        QTest::newRow("save asks for a file") << QStringLiteral("บันทึกภาพกราฟ…") << QString();
        QTest::newRow("key points are marked") << QStringLiteral("แสดงจุดสำคัญ") << QStringLiteral("แสดงจุดสำคัญ");
        QTest::newRow("undo takes a curve back")
            << QStringLiteral("เลิกทำ เขียนกราฟเส้นตรง") << QStringLiteral("ทำซ้ำ เขียนกราฟเส้นตรง");
    }
    void aMenuEntryActsOnceTheMenuHasClosed()
    {
        QFETCH(QString, entry);
        QFETCH(QString, onAfterwards);
        frmGraph &graph = DrawnGraph();
        const QPoint at(100, 120);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, graph.mapToGlobal(at));
        QApplication::sendEvent(&graph, &event);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Making the entry active and pressing Return chooses it through the menu's own keyboard
        // handling, as a user would.
        menu->setActiveAction(ActionNamed(*menu, entry));
        QTest::keyClick(menu, Qt::Key_Return);
        // Right after the key click the popup is already gone, before any effect of the entry is
        // checked.
        QVERIFY(!QApplication::activePopupWidget());
        if (onAfterwards.isEmpty()) {
            QCOMPARE(m_answers.saveAsked, 1);
            // Equal loop levels show the save dialog was asked for after the menu's loop ended,
            // not from within it.
            QCOMPARE(m_answers.loopsWhenAsked, QThread::currentThread()->loopLevel());
        } else {
            const QAction *on = ActionNamed(graph, onAfterwards);
            // A checkable entry such as marking key points must now be checked; any other, such as
            // redo after an undo, must now be enabled.
            QVERIFY(on && (on->isCheckable() ? on->isChecked() : on->isEnabled()));
        }
    }

    void shortcutsWorkWhileTheGraphIsActive_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+C copies") << static_cast<int>(Qt::Key_C);
        QTest::newRow("Ctrl+S saves") << static_cast<int>(Qt::Key_S);
        QTest::newRow("Ctrl+P prints") << static_cast<int>(Qt::Key_P);
    }
    void shortcutsWorkWhileTheGraphIsActive()
    {
        QFETCH(int, key);
        // Clearing first means a non-null clipboard image can only have come from this key press.
        QGuiApplication::clipboard()->clear();
        frmGraph &graph = DrawnGraph();
        QTest::keyClick(&graph, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        // Only Ctrl+C may fill the clipboard, and only the matching shortcut may ask its dialog,
        // each exactly once.
        QCOMPARE(!copied.isNull(), key == Qt::Key_C);
        QCOMPARE(m_answers.saveAsked, key == Qt::Key_S ? 1 : 0);
        QCOMPARE(m_answers.printAsked, key == Qt::Key_P ? 1 : 0);
        if (key == Qt::Key_C) {
            // What the window shows, axis letters included, but the web address.
            const QImage shown = graph.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRectF address = QRectF(graph.control<QLabel>("Label6")->geometry());
            const qreal ratio = graph.devicePixelRatioF();
            // The label geometry is in logical pixels while the images are in device pixels, so
            // both corner and size are multiplied by the ratio; at ratio 2 a label at (10, 440)
            // sized 100×20 excludes (20, 880) sized 200×40.
            const QRect excluded(address.topLeft().toPoint() * ratio, address.size().toSize() * ratio);
            // The shown window must differ from the bare surface image, proving the axis letters
            // add pixels, so the copy check after it is not trivially met.
            QVERIFY(!SameOutside(shown, graph.surface().image(), excluded));
            QVERIFY(SameOutside(copied, shown, excluded));
        }
    }

    void saveWritesTheChosenFileAndReportsFailure_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("fails");
        // The format travels through the data table as an int and is cast back to
        // graph::ImageFormat when the target is built.
        const auto png = static_cast<int>(graph::ImageFormat::Png);
        const auto svg = static_cast<int>(graph::ImageFormat::Svg);
        QTest::newRow("cancelled") << true << QStringLiteral("graph.png") << png << false;
        QTest::newRow("PNG at 2x") << false << QStringLiteral("graph.png") << png << false;
        QTest::newRow("SVG") << false << QStringLiteral("graph.svg") << svg << false;
        // The path goes through a name that is a plain file, so no folder can be made there and
        // the save must fail.
        QTest::newRow("under a plain file") << false << QStringLiteral("plain/graph.png") << png << true;
    }
    void saveWritesTheChosenFileAndReportsFailure()
    {
        QFETCH(bool, cancelled);
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(bool, fails);
        const QTemporaryDir dir;
        PlainFileIn(dir);
        const QString path = dir.filePath(name);
        // Leaving saveTarget empty makes the dialog cancel; the save scale of 2 is used for every
        // row that answers.
        if (!cancelled)
            m_answers.saveTarget = graph::SaveTarget{path, static_cast<graph::ImageFormat>(format), 2};
        // Created before the window is drawn so it captures any error raised during the save; a
        // failure must give the single error number 75.
        const RecordedErrors recorded;
        frmGraph &graph = DrawnGraph();
        const QImage before = graph.surface().image().copy();

        QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(m_answers.saveAsked, 1);
        QCOMPARE(recorded.numbers(), fails ? std::vector<int>{75} : std::vector<int>{});
        QCOMPARE(QFile::exists(path), !cancelled && !fails);
        // The window is still the loaded instance, and its surface is unchanged, whatever the save
        // did.
        QCOMPARE(LoadedInstance<frmGraph>(), &graph);
        QCOMPARE(graph.surface().image(), before);
        // The directory holds only the one file PlainFileIn leaves there, plus the picture when it
        // was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), !cancelled && !fails ? 2 : 1);
    }

    // Windows hands file names to its own API as UTF-16; a Thai folder and
    // file name must survive the way there, for a picture and a print alike.
    void savesAndPrintsIntoAFolderWithAThaiName_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        // Each row checks the file's first bytes: the PNG signature, an XML declaration for SVG,
        // or the PDF header.
        QTest::newRow("save PNG") << int(Qt::Key_S) << QStringLiteral("กราฟ.png") << QByteArray("\x89PNG");
        QTest::newRow("save SVG") << int(Qt::Key_S) << QStringLiteral("กราฟ.svg") << QByteArray("<?xml");
        QTest::newRow("save PDF") << int(Qt::Key_S) << QStringLiteral("กราฟ.pdf") << QByteArray("%PDF-");
        QTest::newRow("print to a file") << int(Qt::Key_P) << QStringLiteral("พิมพ์.pdf") << QByteArray("%PDF-");
    }
    void savesAndPrintsIntoAFolderWithAThaiName()
    {
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        const QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("กราฟ")));
        const QString path = dir.filePath(QStringLiteral("กราฟ/") + name);
        if (key == Qt::Key_S)
            m_answers.saveTarget = graph::ResolveSaveTarget(path, {{}, graph::ImageFormat::Png, 1});
        else
            m_answers.pdfPath = path;
        const RecordedErrors recorded;
        // No error may be recorded, and the file must then open under its Thai path in a Thai
        // folder.
        QTest::keyClick(&DrawnGraph(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(recorded.numbers(), std::vector<int>{});
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(file.read(magic.size()), magic);
    }

    void printGivesOnePageWithTheGraphCentred_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("printed") << false;
        QTest::newRow("cancelled") << true;
    }
    void printGivesOnePageWithTheGraphCentred()
    {
        QFETCH(bool, cancelled);
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
        if (!cancelled)
            m_answers.pdfPath = pdf;
        frmGraph &graph = DrawnGraph();
        QTest::keyClick(&graph, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_answers.printAsked, 1);
        QCOMPARE(QFile::exists(pdf), !cancelled);
        if (cancelled)
            return;

        SKIP_UNLESS_PDF_READS();
        const QImage page = RenderPdfPage(pdf, dir.filePath(QStringLiteral("page")));
        QVERIFY(!page.isNull());
        // A second rendered page would appear next to the given prefix as page-2.png, so its
        // absence means the print has one page.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("page-2.png"))));
        // Pixels are counted by class: strong red for the curves, light gray between 180 and 245
        // for the grid.
        const int red = CountPixels(page, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120; });
        const int grid = CountPixels(page, [](QRgb p) { return qGray(p) > 180 && qGray(p) < 245; });
        // The red limit keeps curve pixels out of the dark axis class: qGray(255, 0, 0) is about
        // 77, under 140, so only red < 160 excludes them.
        const int axes = CountPixels(page, [](QRgb p) { return qGray(p) < 140 && qRed(p) < 160; });
        QVERIFY2(red > 50 && grid > 500 && axes > 50,
                 qPrintable(QStringLiteral("red %1, grid %2, axes %3").arg(red).arg(grid).arg(axes)));
        // Centred: the drawing's left and right margins on the page are equal.
        int left = page.width();
        int right = 0;
        // Finds the leftmost and rightmost columns with anything darker than a gray of 245, the
        // bounds of the whole drawing.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 245) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Margins within 2 pixels count as equal; on a page 800 wide, left 60 and right 739 give
        // margins of 60 and 60.
        QVERIFY2(std::abs(left - (page.width() - 1 - right)) <= 2,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(left).arg(page.width() - 1 - right)));
    }

    void everyPictureHasTheAxisLettersAndNotTheAddress_data()
    {
        QTest::addColumn<QString>("output");
        // Every route a picture can leave the program by is checked: clipboard, PNG at three
        // scales, SVG, a PDF saved and a PDF printed.
        for (const char *output : {"clipboard", "PNG 1x", "PNG 2x", "PNG 4x", "SVG", "PDF", "print"})
            QTest::newRow(output) << QString::fromLatin1(output);
    }
    void everyPictureHasTheAxisLettersAndNotTheAddress()
    {
        QFETCH(QString, output);
        const QTemporaryDir dir;
        frmGraph &graph = DrawnGraph();
        // The address text is read from the window itself, so the checks need no copy of it.
        const QString address = graph.control<QLabel>("Label6")->text();
        QImage picture;
        QRectF area; // the graph's place in the picture
        if (output == QLatin1String("clipboard")) {
            QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
            picture = QGuiApplication::clipboard()->image();
        } else if (output.startsWith(QLatin1String("PNG"))) {
            // The scale is the single digit after "PNG ", so "PNG 4x" gives 4.
            const int scale = output.mid(4, 1).toInt();
            m_answers.saveTarget =
                graph::SaveTarget{dir.filePath(QStringLiteral("graph.png")), graph::ImageFormat::Png, scale};
            QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);
            picture = QImage(m_answers.saveTarget->path);
            // The picture is the 465-pixel square client area times the scale, 930×930 at 2x.
            QCOMPARE(picture.size(), QSize(465, 465) * scale);
            // The drawing itself, known apart from how it is rendered: the
            // curves in the plot color across much of the picture, and the
            // axes across all of it.
            const auto pixelsOf = [&picture](QRgb color) {
                qsizetype count = 0;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        count += picture.pixel(x, y) == color ? 1 : 0;
                return count;
            };
            // At least 400 pure red pixels per unit of scale for the two curves, and two axes of
            // at least 440 pixels each in the axis gray.
            QVERIFY(pixelsOf(qRgb(255, 0, 0)) >= 400 * scale);
            QVERIFY(pixelsOf(qRgb(100, 100, 100)) >= 2 * 440 * scale);
            // Nothing but the letters added to the drawing at that scale: no address.
            const QImage drawn = graph.document().model().rendered(scale);
            QList<QRect> letters;
            for (const QRectF &place : AxisLabelPlaces(graph))
                letters << QRectF(place.topLeft() * scale, place.size() * scale).toAlignedRect();
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (std::none_of(letters.begin(), letters.end(), [&](const QRect &r) { return r.contains(x, y); }))
                        QCOMPARE(picture.pixel(x, y), drawn.pixel(x, y));
        } else if (output == QLatin1String("SVG")) {
            m_answers.saveTarget =
                graph::SaveTarget{dir.filePath(QStringLiteral("graph.svg")), graph::ImageFormat::Svg, 1};
            QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);
            QFile file(m_answers.saveTarget->path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(file.readAll());
            // Exactly four text elements, one per axis letter, and the address string nowhere in
            // the file.
            QCOMPARE(svg.count(QStringLiteral("<text ")), 4);
            QVERIFY(!svg.contains(address));
            SKIP_UNLESS_SVG_RENDERS();
            // Rendered at 930×930, twice the window's size, so the letter checks below see enough
            // pixels.
            picture = SvgRendering(file.fileName(), QSize(930, 930));
        } else {
            const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
            if (output == QLatin1String("PDF")) {
                m_answers.saveTarget = graph::SaveTarget{pdf, graph::ImageFormat::Pdf, 1};
                QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);
            } else {
                m_answers.pdfPath = pdf;
                QTest::keyClick(&graph, Qt::Key_P, Qt::ControlModifier);
            }
            SKIP_UNLESS_PDF_READS();
            QVERIFY(!PdfTextOf(pdf).contains(address));
            // Rendered at 96 dots per inch, so one millimetre is 96 / 25.4 ≈ 3.78 pixels.
            picture = RenderPdfPage(pdf, dir.filePath(QStringLiteral("page")), 96);
            // 15 mm margins, 180 mm wide, at 96 dots to the inch.
            const double millimetre = 96.0 / 25.4;
            area = QRectF(15 * millimetre, 15 * millimetre, 180 * millimetre, 180 * millimetre);
        }
        QVERIFY(!picture.isNull());
        // With no area set, the graph fills the whole picture, as for the clipboard, PNG and SVG.
        if (area.isEmpty())
            area = QRectF(QPointF(), QSizeF(picture.size()));

        // Labels are placed by the ratio of the graph's width in the picture to its 465 window
        // pixels: 180 mm at 96 dpi is about 680.3 pixels, a scale of about 1.463.
        const double scale = area.width() / 465.0;
        QList<QRect> places;
        for (const QRectF &place : AxisLabelPlaces(graph))
            places << QRectF(area.topLeft() + place.topLeft() * scale, place.size() * scale)
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
        for (const QRect &place : places) {
            int ink = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    ink += picture.valid(x, y) && LetterInk(picture.pixel(x, y)) ? 1 : 0;
            // A label counts as present with at least 4 dark pixels inside its box.
            QVERIFY2(ink >= 4, qPrintable(QStringLiteral("no letter at (%1, %2)").arg(place.x()).arg(place.y())));
        }
        const QRect graphArea = area.toAlignedRect();
        // Any letter-dark pixel inside the graph but outside every label box fails the test, which
        // is where address text would show.
        for (int y = graphArea.top(); y <= graphArea.bottom(); ++y)
            for (int x = graphArea.left(); x <= graphArea.right(); ++x)
                if (picture.valid(x, y) && LetterInk(picture.pixel(x, y)) &&
                    std::none_of(places.begin(), places.end(), [&](const QRect &r) { return r.contains(x, y); }))
                    QFAIL(qPrintable(QStringLiteral("letter ink at (%1, %2)").arg(x).arg(y)));
    }

    // The real save dialog: the typed suffix decides the format, the
    // selected kind the suffix of a name typed without a known one.
    void saveDialogWritesTheFormatTheNameSays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        // clang-format off
        QTest::newRow("PNG kind, .svg typed")   << 0 << "graph.svg" << "graph.svg"     << QByteArray("<?xml");
        QTest::newRow("SVG kind, no suffix")    << 3 << "graph"     << "graph.svg"     << QByteArray("<?xml");
        QTest::newRow("PDF kind, unknown .txt") << 4 << "notes.txt" << "notes.txt.pdf" << QByteArray("%PDF-");
        QTest::newRow("PDF kind, .png typed")   << 4 << "graph.png" << "graph.png"     << QByteArray("\x89PNG");
        // clang-format on
    }
    void saveDialogWritesTheFormatTheNameSays()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        // Putting the earlier factory back makes this test meet the real QFileDialog instead of
        // AnsweringDialogs.
        graph::SetExportDialogsFactory(m_previous);
        const QTemporaryDir dir;
        frmGraph &graph = DrawnGraph();
        bool answered = false;
        // The save dialog runs modally inside the key click, so a timer firing every 20 ms within
        // the dialog's own loop is what finds and answers it.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            // Set before acting so a later tick, while the dialog is still closing, never answers
            // a second time.
            answered = true;
            dialog->setDirectory(dir.path());
            // The kind is an index into the dialog's name filters, as the rows use it: 0 for PNG,
            // 3 for SVG, 4 for PDF.
            dialog->selectNameFilter(dialog->nameFilters().at(kind));
            // This object name belongs to the name field of Qt's widget-based file dialog, which
            // the test relies on getting.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start(20);
        QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(answered);
        // Exactly one file appears, named as the row expects: an unknown .txt suffix gets .pdf
        // added, giving notes.txt.pdf.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(written));
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(magic.size()), magic);
    }

    // Ctrl+Z takes back the last curve, Ctrl+Y and Ctrl+Shift+Z draw it again;
    // the menu's items are greyed where there is nothing to take back or redo.
    void undoAndRedoFromTheKeyboard()
    {
        frmGraph &graph = DrawnGraph();
        const QImage drawn = graph.surface().image();
        // Each names the step it acts on.
        QAction *undo = ActionNamed(graph, QStringLiteral("เลิกทำ เขียนกราฟเส้นตรง"));
        QAction *redo = ActionNamed(graph, QStringLiteral("ทำซ้ำ"));
        QVERIFY(undo && redo);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        // The first Ctrl+Z takes back the line: undo now names the parabola and redo the line.
        QTest::keyClick(&graph, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undo->text(), QStringLiteral("เลิกทำ เขียนกราฟพาราโบลา"));
        QCOMPARE(redo->text(), QStringLiteral("ทำซ้ำ เขียนกราฟเส้นตรง"));
        QTest::keyClick(&graph, Qt::Key_Z, Qt::ControlModifier);
        // With both curves gone undo shows no step name, and the record holds no curves.
        QCOMPARE(undo->text(), QStringLiteral("เลิกทำ"));
        QVERIFY(graph.document().model().record().curves().empty());
        // The surface must equal a fresh drawing of the grid alone at the window's ratio, so
        // taking back repaints from the record.
        QCOMPARE(graph.surface().image(), scripts::DrawnAt(graph.devicePixelRatioF(), [](graph::GraphModel &g) {
                     graph::GridColors colors = scripts::Light;
                     colors.PlotColor = RGB(255, 0, 0);
                     scripts::Grid(g, colors);
                 }));
        QVERIFY(!undo->isEnabled() && redo->isEnabled());
        // Ctrl+Y redoes the parabola and Ctrl+Shift+Z the line, after which the image is the one
        // first drawn.
        QTest::keyClick(&graph, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(&graph, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(graph.surface().image(), drawn);
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
    }

    // Marked key points are no part of the drawing: a copy carries them only
    // while the menu item is checked.
    void keyPointsAreMarkedOverTheDrawing()
    {
        frmGraph &graph = DrawnGraph();
        const QImage drawing = graph.surface().image();
        const auto copied = [&graph] {
            QTest::keyClick(&graph, Qt::Key_C, Qt::ControlModifier);
            return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        };
        const QImage plain = copied();
        const QList<QAction *> actions = graph.actions();
        // Takes the first checkable action among the window's; it must start unchecked.
        const auto found = std::find_if(actions.begin(), actions.end(), [](QAction *a) { return a->isCheckable(); });
        QVERIFY(found != actions.end());
        QAction *marks = *found;
        QVERIFY(!marks->isChecked());
        marks->trigger();
        const QImage marked = copied();
        // The vertex of y = 0.1x^2 - 20 is at pixel (233.3, 366.7); its ring
        // changes pixels around it.
        const qreal ratio = graph.devicePixelRatioF();
        // The box spans 15 logical pixels from (226, 360), about 7 on each side of the vertex at
        // (233.3, 366.7), scaled to device pixels.
        const QRect around = QRectF(226 * ratio, 360 * ratio, 15 * ratio, 15 * ratio).toAlignedRect();
        QVERIFY(marked.copy(around) != plain.copy(around));
        // The surface stays as drawn while marking is on; the marks appear only in the copy.
        QCOMPARE(graph.surface().image(), drawing);
        marks->trigger();
        // Unchecking gives back a copy identical to the first, unmarked one.
        QCOMPARE(copied(), plain);
    }

    // A lesson saved from the menu and opened again with Ctrl+O in a fresh
    // run draws the same graph, pixel for pixel. Opening it is one step: one
    // Ctrl+Z brings back the graph and the colors it replaced, one Ctrl+Y the
    // lesson, and the Undo command names the step.
    void lessonOpenedIsOneStepOfHistory()
    {
        frmGraph &graph = DrawnGraph();
        const QImage lesson = graph.surface().image();
        const graph::GridColors lessonColors = Document().colors();
        const QTemporaryDir dir;
        // A Thai file name, as in the save tests, so the lesson path goes through the same
        // conversions.
        m_answers.lesson = dir.filePath(QStringLiteral("บทเรียน.curvista"));
        QAction *save = ActionNamed(graph, QStringLiteral("บันทึกบทเรียน…"));
        QVERIFY(save);
        save->trigger();
        QVERIFY(QFile::exists(*m_answers.lesson));

        // A fresh program with a different parabola gives an image and colors that differ from the
        // lesson's, so opening it visibly replaces them.
        StartProgram();
        frmGraph &fresh = Instance<frmGraph>();
        graph_mdl::PlotParabola(Document(), -0.5f, 2, 3);
        const QImage before = fresh.surface().image();
        const graph::GridColors beforeColors = Document().colors();
        // The fresh window must be active for Ctrl+O to reach it.
        QVERIFY(Activate(fresh));
        QTest::keyClick(&fresh, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fresh.surface().image(), lesson);
        QCOMPARE(Document().colors(), lessonColors);
        QCOMPARE(Document().lessonFileName(), *m_answers.lesson);
        // The undo entry names opening the lesson, which shows it went into history as one step.
        QVERIFY(ActionNamed(fresh, QStringLiteral("เลิกทำ เปิดบทเรียน")));

        QTest::keyClick(&fresh, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(fresh.surface().image(), before);
        QCOMPARE(Document().colors(), beforeColors);
        QTest::keyClick(&fresh, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(fresh.surface().image(), lesson);
        QCOMPARE(Document().colors(), lessonColors);
    }

    // A file that is no lesson is reported, naming it, and the graph stays.
    void aBadLessonIsReportedAndChangesNothing()
    {
        const RecordedErrors recorded;
        frmGraph &graph = DrawnGraph();
        const QImage drawn = graph.surface().image();
        const QTemporaryDir dir;
        QFile bad(dir.filePath(QStringLiteral("bad.curvista")));
        // The file is valid JSON but its format value is not a lesson's, so opening must fail
        // after the file is read.
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("{\"format\": \"other\"}") > 0);
        bad.close();
        m_answers.lesson = bad.fileName();
        QTest::keyClick(&graph, Qt::Key_O, Qt::ControlModifier);
        // Exactly one error, number 75, whose message names the file.
        QCOMPARE(recorded.numbers(), std::vector<int>{75});
        QVERIFY(recorded.errors().front().message().contains(QStringLiteral("bad.curvista")));
        QCOMPARE(graph.surface().image(), drawn);
        // Both curves are still in the record and the image is unchanged.
        QCOMPARE(graph.document().model().record().curves().size(), std::size_t(2));
    }

    // The sound of a whole sweep, 3 seconds of 16-bit stereo at 44.1 kHz,
    // saved as a WAVE file: of the traced curve, or of the last drawn while
    // there is no trace. A folder that cannot be written is reported, naming
    // the file; with no line or parabola drawn there is nothing to save.
    void theCurvesSoundSavedAsWave()
    {
        const RecordedErrors recorded;
        frmGraph &graph = DrawnGraph();
        QAction *save = ActionNamed(graph, QStringLiteral("บันทึกเสียงของเส้นกราฟ…"));
        QVERIFY(save && save->isEnabled());
        const QTemporaryDir dir;
        const auto saved = [&](const QString &name) {
            m_answers.sound = dir.filePath(name);
            save->trigger();
            QFile file(*m_answers.sound);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray last = saved(QStringLiteral("last.wav"));
        // 3 seconds × 44100 samples × 2 channels × 2 bytes = 529200 bytes of samples.
        constexpr int DataBytes = 3 * 44100 * 2 * 2;
        QCOMPARE(last.size(), 44 + DataBytes);
        QCOMPARE(last.left(4), QByteArray("RIFF"));
        // The RIFF size counts everything after its first 8 bytes: the 36 remaining header bytes
        // plus the data, 529236.
        QCOMPARE(qFromLittleEndian<quint32>(last.constData() + 4), quint32{36 + DataBytes});
        QCOMPARE(last.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(last.mid(36, 4), QByteArray("data"));
        QVERIFY(recorded.numbers().empty());

        // T starts tracing; the traced curve sounds the same as the last drawn, so it must be the
        // line.
        QTest::keyClick(&graph, Qt::Key_T);
        QCOMPARE(saved(QStringLiteral("traced.wav")), last);
        // Down moves the trace to the other curve, whose sound has the same length but different
        // samples.
        QTest::keyClick(&graph, Qt::Key_Down);
        const QByteArray other = saved(QStringLiteral("other.wav"));
        QCOMPARE(other.size(), last.size());
        QVERIFY(other != last);

        // A folder that does not exist cannot take the file, giving one error 75 whose message
        // starts with the sound-saving prefix and names the file.
        saved(QStringLiteral("no folder/sound.wav"));
        QCOMPARE(recorded.numbers(), std::vector<int>{75});
        QVERIFY(recorded.errors().front().message().startsWith(QStringLiteral("บันทึกเสียง ")));
        QVERIFY(recorded.errors().front().message().contains(QStringLiteral("sound.wav")));

        StartProgram();
        graph_mdl::DrawGrid(Document());
        // A program with only the grid has no curve to sound, so the action is disabled.
        QVERIFY(!ActionNamed(Instance<frmGraph>(), QStringLiteral("บันทึกเสียงของเส้นกราฟ…"))->isEnabled());
    }

    void hoverShowsTheWorldCoordinates_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("tip");
        // The client area spans 0.15 world units a pixel: x = -35 + 0.15 px and y = 35 - 0.15 py,
        // so (140, 100) gives x = -14, y = 20.
        QTest::newRow("top left") << QPoint(0, 0) << QStringLiteral("x = -35, y = 35");
        QTest::newRow("near the origin") << QPoint(233, 233) << QStringLiteral("x = -0.05, y = 0.05");
        QTest::newRow("exactly zero") << QPoint(140, 100) << QStringLiteral("x = -14, y = 20");
        QTest::newRow("bottom right") << QPoint(464, 464) << QStringLiteral("x = 34.6, y = -34.6");
        // Near a curve, which one it is; near one of its key points, that point.
        QTest::newRow("the parabola's vertex")
            << QPoint(233, 366) << QStringLiteral("x = -0.05, y = -19.9\ny  =  0.1x²  +  0x  +  -20\nจุดยอด (0, -20)");
        // 0.1x² - 20 = x + 10 gives x² - 10x - 300 = 0, x = 5 ± 5√13; the negative root is about
        // -13.03, with y = x + 10 ≈ -3.03, and (146, 253) maps to (-13.1, -2.95).
        QTest::newRow("where the line crosses the parabola")
            << QPoint(146, 253)
            << QStringLiteral(
                   "x = -13.1, y = -2.95\ny  =  0.1x²  +  0x  +  -20\nจุดตัด (5 − 5√13 ≈ -13.03, 15 − 5√13 ≈ -3.03)");
        // (300, 100) maps to (10, 20), on y = x + 10 and away from both key points.
        QTest::newRow("on the line, no key point near")
            << QPoint(300, 100) << QStringLiteral("x = 10, y = 20\ny  =  1x  +  10");
    }
    void hoverShowsTheWorldCoordinates()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        frmGraph &graph = DrawnGraph();
        // The event goes to the window, so the client point is mapped into window coordinates,
        // inside its border.
        const QPoint inWindow = graph.client()->mapTo(&graph, at); // inside the window's border
        QHelpEvent event(QEvent::ToolTip, inWindow, graph.mapToGlobal(inWindow));
        QApplication::sendEvent(&graph, &event);
        // The tooltip appears through the event loop, so the test waits for it before reading its
        // text.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    // The user reads positions off the graph while typing in a dialog.
    void hoverWorksWhileAnotherWindowIsActive()
    {
        frmControl &panel = StartProgram();
        frmGraph &graph = Instance<frmGraph>();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        panel.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        // The mouse stops at (333, 133), which maps to x = -35 + 49.95 = 14.95 and y = 35 - 19.95
        // = 15.05.
        QTest::mouseMove(graph.client(), QPoint(300, 100));
        QTest::mouseMove(graph.client(), QPoint(333, 133));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("x = 14.95, y = 15.05"));
        QToolTip::hideText();
    }

    // Needs two screens of different ratios (the two-screen test environment).
    void movedToAScreenOfAnotherRatioTheGraphIsCrisp()
    {
        // The list is read before the check, which returns early from the test when two such
        // screens are missing.
        const QList<QScreen *> screens = QGuiApplication::screens();
        REQUIRE_TWO_SCREENS();
        frmGraph &graph = DrawnGraph();
        const auto moveTo = [&graph](const QScreen *screen) {
            graph.move(screen->geometry().topLeft() + QPoint(20, 20));
            // Moving is followed by waiting until the surface takes on the new screen's ratio.
            QTRY_COMPARE(graph.surface().devicePixelRatio(), screen->devicePixelRatio());
        };
        moveTo(screens[1]);
        // The surface must equal a drawing made at that ratio from the start, so the graph is
        // drawn again rather than scaled.
        QCOMPARE(graph.surface().image(), DrawnGraphAt(screens[1]->devicePixelRatio()));
        // Curves drawn after the move are drawn at the new ratio too.
        graph_mdl::PlotParabola(Document(), -0.1f, 0, 20);
        moveTo(screens[0]);
        // The third curve, drawn while on the second screen, must still be in the record and drawn
        // at the first screen's ratio.
        QCOMPARE(graph.document().model().record().curves().size(), std::size_t(3));
        QCOMPARE(graph.surface().image(), DrawnGraphAt(screens[0]->devicePixelRatio(), [](graph::GraphModel &drawing) {
                     scripts::Parabola(drawing, -0.1f, 0, 20);
                 }));
        // The window's grab carries the first screen's ratio too.
        QCOMPARE(graph.grab().devicePixelRatio(), screens[0]->devicePixelRatio());
    }

    void picturesFollowTheirScreensRatio()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        REQUIRE_TWO_SCREENS();
        frmControl &panel = StartProgram();
        const auto *icon = panel.control<QLabel>("Image1");
        const auto *eraser = panel.control<QPushButton>("Command2");
        // The second screen comes first, so the last move lands back on the first screen and both
        // changes of ratio are checked.
        for (const QScreen *screen : {screens[1], screens[0]}) {
            const qreal ratio = screen->devicePixelRatio();
            panel.move(screen->geometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(icon->pixmap().devicePixelRatio(), ratio);
            // Both sides are converted to one format so the comparison sees pixels, not storage
            // formats.
            QCOMPARE(icon->pixmap().toImage(), ProgramIcon(ratio).convertToFormat(icon->pixmap().toImage().format()));
            // The eraser button's icon is asked for at the screen's ratio, and must equal the
            // eraser picture made at that ratio.
            const QPixmap erasing = eraser->icon().pixmap(eraser->iconSize(), ratio);
            QCOMPARE(erasing.devicePixelRatio(), ratio);
            QCOMPARE(erasing.toImage(), EraserPicture(ratio).convertToFormat(erasing.toImage().format()));
        }
    }
};

CURVISTA_TEST_MAIN(TestGraphCommands)
#include "test_graph_commands.moc"
