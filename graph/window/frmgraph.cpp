#include "frmgraph.h"

#include "export_dialogs.h"
#include "graph/engine/key_points.h"
#include "graph/engine/lesson.h"
#include "graph/pictures/graph_page.h"
#include "platform/forms/active_window.h"
#include "platform/forms/page.h"
#include "platform/forms/system_colors.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QToolTip>
#include <QWindow>

#include <cmath>

using namespace platform;

namespace {

constexpr int ClientTwips = 6975;

// The address shown in Label6; a reserved example domain.
const QString WebAddress = QStringLiteral("www.curvista.example");

FormDesign Design()
{
    using enum ControlKind;
    const ControlLook axisLetter{.font = FontSpec{.points = 9.75, .bold = true}};
    const ControlLook address{.backColor = vbHighlightText, .foreColor = vbApplicationWorkspace};
    return {
        .titleBar = false,
        .closeBox = false,
        .clientWidth = ClientTwips,
        .clientHeight = ClientTwips,
        .placement = Placement::CenterScreen,
        .showInTaskbar = false,
        .backColor = vbTitleBarText,
        // clang-format off
        .controls = {
            // name     kind   left   top  width height tab caption
            {"Label1", Label,  3240,    0,  135,   255, 0,  QStringLiteral("X"),  axisLetter},
            {"Label2", Label,  3240, 6720,  255,   255, 1,  QStringLiteral("X'"), axisLetter},
            {"Label3", Label,   120, 3240,  255,   255, 2,  QStringLiteral("Y'"), axisLetter},
            {"Label4", Label,  6720, 3240,  135,   255, 3,  QStringLiteral("Y"),  axisLetter},
            {"Label6", Label,  5280, 6720, 1695,   255, 4,  WebAddress,           address},
        },
        // clang-format on
    };
}

// Paints the drawing with the window's marks over it, again whenever either
// changes; the labels above it draw the rest.
class SurfaceView : public QWidget
{
public:
    SurfaceView(frmGraph &window, QWidget *parent) : QWidget(parent), m_window(window)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_StaticContents);
        graph::GraphDocument &document = window.document();
        connect(&document.model(), &graph::GraphModel::changed, this, qOverload<>(&QWidget::update));
        connect(&document.overlays(), &graph::GraphOverlays::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setClipRect(event->rect());
        painter.drawImage(QPointF(0, 0), m_window.surface().image());
        graph::PaintMarks(painter, m_window.screenMarks());
    }

private:
    const frmGraph &m_window;
};

// The axis letters as the labels show them, for the graph's pictures; the
// web address is not part of the graph.
graph::AxisLetters AxisLettersOf(const frmGraph &graph)
{
    graph::AxisLetters letters;
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        const auto *label = graph.control<QLabel>(name);
        letters.font = label->font();
        letters.color = label->palette().color(label->foregroundRole());
        letters.letters.push_back({label->text(), QRectF(label->geometry())});
    }
    return letters;
}

} // namespace

QSize frmGraph::ClientSize()
{
    return {TwipsToPixels(ClientTwips), TwipsToPixels(ClientTwips)};
}

Color frmGraph::FreshColor()
{
    return FromQColor(ToQColor(vbTitleBarText));
}

frmGraph::frmGraph(graph::GraphDocument &document) : Form(Design()), m_document(document)
{
    m_document.model().setDevicePixelRatio(devicePixelRatioF());
    m_view = new SurfaceView(*this, client());
    m_view->setObjectName(QStringLiteral("surface"));
    m_view->setGeometry(client()->rect());
    m_view->lower();
    // The pointer's position is wanted while the user works in another window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    //: The graph window's menu (right button or Menu key): copies the graph as a picture.
    addCommand(tr("คัดลอกภาพกราฟ"), QKeySequence::Copy, &frmGraph::copyGraph);
    //: The graph window's menu: asks for a file to save the graph in.
    addCommand(tr("บันทึกภาพกราฟ…"), QKeySequence::Save, &frmGraph::saveGraph);
    //: The graph window's menu: asks for a printer to print the graph on.
    addCommand(tr("พิมพ์กราฟ…"), QKeySequence::Print, &frmGraph::printGraph);
    addHistoryCommands();
    addSeparator();
    const graph::GraphOverlays &overlays = m_document.overlays();
    //: The graph window's menu: marks the vertex, roots and crossings of every curve drawn.
    addSwitch(tr("แสดงจุดสำคัญ"), overlays.keyPointsShown(), &graph::GraphOverlays::setKeyPointsShown);
    //: The graph window's menu: sketches the curve an equation dialog describes, as its numbers are typed.
    addSwitch(tr("แสดงเส้นกราฟขณะพิมพ์"), overlays.typedCurvesShown(), &graph::GraphOverlays::setTypedCurvesShown);
    //: The graph window's menu: opens the table of x and y values of a drawn curve.
    addCommand(tr("ตารางค่า…"), QKeySequence(Qt::CTRL | Qt::Key_T), &frmGraph::askForTable);
    //: The graph window's menu: a marker that the arrow keys move along a drawn curve, reading out x and y.
    addCommand(tr("ไล่ค่า"), QKeySequence(Qt::Key_T), &frmGraph::startTrace);
    addSeparator();
    //: The graph window's menu: saves the equations drawn and the colours as a lesson file.
    addCommand(tr("บันทึกบทเรียน…"), QKeySequence(), &frmGraph::saveLesson);
    //: The graph window's menu: opens a lesson file, replacing what the graph shows.
    addCommand(tr("เปิดบทเรียน…"), QKeySequence::Open, &frmGraph::openLesson);
    // A page's address can carry the graph to whoever opens it.
    if (!PageAddress().isEmpty())
        //: The graph window's menu, in a browser: copies the page's address with this graph's lesson in it.
        addCommand(tr("คัดลอกลิงก์ของกราฟนี้"), QKeySequence(), &frmGraph::copyLink);
    // A lesson file dropped on the graph opens.
    setAcceptDrops(true);
    connect(&m_document.model(), &graph::GraphModel::changed, this, &frmGraph::followGraph);
}

std::optional<graph::PrintedTable> frmGraph::shownTable() const
{
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    const auto &curves = m_document.model().record().curves();
    if (!table || table->curve >= curves.size())
        return std::nullopt;
    const std::optional<graph::Polynomial> curve = graph::PolynomialOf(curves[table->curve]);
    if (!curve)
        return std::nullopt;
    return graph::PrintedTable{table->curve, graph::TableOf(*curve, table->range)};
}

void frmGraph::askForTable()
{
    emit tableOfValuesWanted();
}

// On the curve of the table shown, or the last drawn.
void frmGraph::startTrace()
{
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    moveTrace(graph::StartTrace(m_document.model().record(), table ? std::optional(table->curve) : std::nullopt));
}

// The marker, its text and the description a screen reader speaks follow
// the position; without one, tracing ends.
void frmGraph::moveTrace(std::optional<graph::TracePosition> position)
{
    m_trace = position;
    setAccessibleDescription(m_trace ? graph::TraceText(m_document.model().record(), *m_trace) : QString());
    m_view->update();
}

// A traced curve undone or cleared ends the tracing.
void frmGraph::followGraph()
{
    if (m_trace && !graph::TraceValid(m_document.model().record(), *m_trace))
        moveTrace(std::nullopt);
    else if (m_trace)
        moveTrace(m_trace);
}

void frmGraph::keyPressEvent(QKeyEvent *event)
{
    if (!m_trace) {
        Form::keyPressEvent(event);
        return;
    }
    const std::optional<graph::TableShown> &table = m_document.overlays().table();
    constexpr double FineStep = 0.1;
    const double step = (event->modifiers() & Qt::ShiftModifier) ? FineStep : (table ? table->range.step : 1.0);
    const graph::DrawingRecord &record = m_document.model().record();
    switch (event->key()) {
    case Qt::Key_Left:
        moveTrace(graph::MoveTrace(*m_trace, -step));
        break;
    case Qt::Key_Right:
        moveTrace(graph::MoveTrace(*m_trace, step));
        break;
    case Qt::Key_Up:
        moveTrace(graph::SwitchTraceCurve(record, *m_trace, 1));
        break;
    case Qt::Key_Down:
        moveTrace(graph::SwitchTraceCurve(record, *m_trace, -1));
        break;
    case Qt::Key_Escape:
        moveTrace(std::nullopt);
        break;
    default:
        Form::keyPressEvent(event);
    }
}

// A checkable command; a window loaded again, after the clear button, keeps
// what the graph shows.
void frmGraph::addSwitch(const QString &text, bool on, void (graph::GraphOverlays::*turn)(bool))
{
    auto *action = new QAction(text, this);
    action->setCheckable(true);
    action->setChecked(on);
    connect(action, &QAction::toggled, &m_document.overlays(), turn);
    addAction(action);
    m_commands.append(action);
}

graph::GraphMarks frmGraph::marks(graph::AxisLetters letters, bool typedCurves) const
{
    const graph::GraphOverlays &overlays = m_document.overlays();
    graph::GraphMarks marks{.letters = std::move(letters), .color = palette().color(QPalette::Highlight)};
    if (overlays.keyPointsShown())
        marks.keyPoints = graph::KeyPointsOf(m_document.model().record());
    if (typedCurves && overlays.typedCurvesShown())
        for (const auto &[dialog, curve] : overlays.typedCurves())
            marks.typedCurves.push_back(curve);
    return marks;
}

graph::GraphMarks frmGraph::screenMarks() const
{
    graph::GraphMarks shown = marks({}, true);
    if (m_trace)
        shown.trace = graph::TraceMarkOf(m_document.model().record(), *m_trace);
    return shown;
}

graph::GraphMarks frmGraph::pictureMarks() const
{
    return marks(AxisLettersOf(*this), false);
}

void frmGraph::addSeparator()
{
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_commands.append(separator);
}

void frmGraph::saveLesson()
{
    const std::optional<QString> path = OverActiveWindow([this](QWidget *owner) {
        return graph::CreateExportDialogs()->chooseLessonToSave(owner, m_document.lessonFileName());
    });
    if (path)
        m_document.saveLesson(*path);
}

void frmGraph::openLesson()
{
    OverActiveWindow([this](QWidget *owner) {
        graph::CreateExportDialogs()->chooseLessonToOpen(owner, [document = &m_document](const QString &path) {
            // Also when the file comes after the command has returned.
            RunHandler([document, &path] { document->openLesson(path); });
        });
    });
}

// The first local file of the drop, if it is a lesson.
static std::optional<QString> DroppedLesson(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (QFileInfo(path).suffix().compare(QLatin1String(graph::LessonSuffix), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path;
}

void frmGraph::dragEnterEvent(QDragEnterEvent *event)
{
    if (DroppedLesson(event->mimeData()))
        event->acceptProposedAction();
}

void frmGraph::dropEvent(QDropEvent *event)
{
    if (const std::optional<QString> path = DroppedLesson(event->mimeData())) {
        event->acceptProposedAction();
        RunHandler([this, &path] { m_document.openLesson(*path); });
    }
}

// Undo and redo follow the graph's history: greyed where there is no step.
void frmGraph::addHistoryCommands()
{
    addSeparator();
    //: The graph window's menu: takes back the last curve drawn or the last clearing.
    QAction *undo = m_document.history().createUndoAction(this, tr("เลิกทำ"));
    undo->setShortcut(QKeySequence::Undo);
    //: The graph window's menu: draws again what was taken back.
    QAction *redo = m_document.history().createRedoAction(this, tr("ทำซ้ำ"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *action : {undo, redo}) {
        addAction(action);
        m_commands.append(action);
    }
}

void frmGraph::addCommand(const QString &text, const QKeySequence &shortcut, void (frmGraph::*command)())
{
    auto *action = new QAction(text, this);
    action->setShortcut(shortcut);
    addAction(action);
    handle(action, &QAction::triggered, command);
    m_commands.append(action);
}

void frmGraph::followDevicePixelRatio()
{
    m_document.model().setDevicePixelRatio(devicePixelRatioF());
}

void frmGraph::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &frmGraph::followDevicePixelRatio, Qt::UniqueConnection);
    followDevicePixelRatio();
}

void frmGraph::copyGraph()
{
    QGuiApplication::clipboard()->setImage(
        graph::Picture(m_document.model(), pictureMarks(), surface().devicePixelRatio()));
}

void frmGraph::copyLink()
{
    QGuiApplication::clipboard()->setText(PageAddress() + QLatin1Char('#') + m_document.lessonLinkFragment());
}

void frmGraph::saveGraph()
{
    const std::optional<graph::SaveTarget> target =
        OverActiveWindow([](QWidget *owner) { return graph::CreateExportDialogs()->chooseSaveTarget(owner); });
    if (target)
        graph::SaveGraph(m_document.model(), pictureMarks(), *target);
}

void frmGraph::printGraph()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!OverActiveWindow(
            [&printer](QWidget *owner) { return graph::CreateExportDialogs()->choosePrinter(printer, owner); }))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        //: A runtime error's message, when printing cannot start.
        throw RuntimeError(ErrorCode::PrinterError, tr("พิมพ์กราฟไม่ได้: เครื่องพิมพ์ไม่พร้อม"));
    graph::PrintGraph(m_document.model(), pictureMarks(), painter, printer, QDate::currentDate(), shownTable());
    if (!painter.end())
        //: A runtime error's message, when printing fails on the way.
        throw RuntimeError(ErrorCode::PrinterError, tr("พิมพ์กราฟไม่ได้"));
}

bool frmGraph::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        showWorldPosition(static_cast<const QHelpEvent &>(*event));
        return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The ratio may change on the same screen.
    case QEvent::DevicePixelRatioChange: {
        const bool handled = Form::event(event);
        followDevicePixelRatio();
        return handled;
    }
#endif
    default:
        return Form::event(event);
    }
}

void frmGraph::showWorldPosition(const QHelpEvent &event)
{
    const QPointF canvas = QPointF(client()->mapFrom(this, event.pos())) * TwipsPerPixel;
    //: The tooltip on the graph: the equation's x and y under the pointer, each to at most two decimals.
    const QString position = tr("x = %1, y = %2");
    const QPointF world(graph::WorldX(canvas.x()), graph::WorldY(canvas.y()));
    QString text = position.arg(graph::CoordinateText(world.x()), graph::CoordinateText(world.y()));
    const QString about = aboutCurveAt(world);
    if (!about.isEmpty())
        text += QLatin1Char('\n') + about;
    QToolTip::showText(event.globalPos(), text, this);
}

// The nearest drawn curve within reach of the pointer and, near one of its key
// points, that point; empty where there is none.
QString frmGraph::aboutCurveAt(QPointF world) const
{
    constexpr double ReachPixels = 6.0;
    const double reach = ReachPixels * TwipsPerPixel / graph::CanvasPerWorld;
    const auto &curves = m_document.model().record().curves();
    const graph::RecordedCurve *nearest = nullptr;
    double nearestDistance = reach;
    for (const graph::RecordedCurve &curve : curves) {
        const auto polynomial = graph::PolynomialOf(curve);
        if (polynomial && graph::DistanceFrom(*polynomial, world) <= nearestDistance) {
            nearest = &curve;
            nearestDistance = graph::DistanceFrom(*polynomial, world);
        }
    }
    if (!nearest)
        return {};
    const graph::Polynomial polynomial = *graph::PolynomialOf(*nearest);
    std::vector<graph::KeyPoint> points = graph::KeyPointsOf(polynomial);
    for (const graph::RecordedCurve &other : curves) {
        if (const auto otherPolynomial = graph::PolynomialOf(other); otherPolynomial && &other != nearest) {
            const std::vector<graph::KeyPoint> crossings = graph::Intersections(polynomial, *otherPolynomial);
            points.insert(points.end(), crossings.begin(), crossings.end());
        }
    }
    QString text = graph::EquationOf(polynomial);
    for (const graph::KeyPoint &point : points) {
        if (QLineF(point.at, world).length() <= reach) {
            text += QLatin1Char('\n') + graph::KeyPointText(point);
            break;
        }
    }
    return text;
}

// The command chosen from a menu of the commands' likenesses, or none. The
// command then runs once the menu has closed: in a browser, a dialog it opens
// could not wait inside the menu's own wait.
static QPointer<QAction> ChooseCommand(QWidget *parent, const QList<QAction *> &commands, const QPoint &at)
{
    QMenu menu(parent);
    QPointer<QAction> chosen;
    for (QAction *command : commands) {
        if (command->isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *entry = menu.addAction(command->text());
        // Shown, not bound: the command's own shortcut stays the one that acts.
        entry->setShortcut(command->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut);
        entry->setEnabled(command->isEnabled());
        entry->setCheckable(command->isCheckable());
        entry->setChecked(command->isChecked());
        QObject::connect(entry, &QAction::triggered, [&chosen, command] { chosen = command; });
    }
    menu.exec(at);
    return chosen;
}

void frmGraph::contextMenuEvent(QContextMenuEvent *event)
{
    if (const QPointer<QAction> command = ChooseCommand(this, m_commands, event->globalPos()))
        command->trigger();
}
