/*
 * Builds a borderless square window from a fixed design, lays a SurfaceView under its five labels,
 * and passes input on to the units beside it. Keys and left-button pointer events go first to
 * GraphInteractions, which was given ExploreHandles, TraceKeys and AudioTrace in that order;
 * whatever it declines falls through to Form. Each pointer position is turned from window pixels
 * into world coordinates, and the last one is kept in m_pointer for curveUnderPointer and the
 * menu's commands. screenMarks and pictureMarks build on one shared set of marks: the screen adds
 * live overlays, while pictures carry the labels' letters. The model's device pixel ratio is
 * refreshed on show, on a screen change and, where Qt reports it, on a ratio change.
 */
#include "frmgraph.h"

#include "audio_trace.h"
#include "explore_handles.h"
#include "graph_commands.h"
#include "graph_interactions.h"
#include "surface_view.h"
#include "trace_keys.h"

#include "graph/engine/curve_lookup.h"
#include "graph/engine/mark_color.h"
#include "platform/forms/high_contrast.h"
#include "platform/forms/system_colors.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QToolTip>
#include <QWindow>

#include <algorithm>

using namespace platform;

namespace {

// Both the width and the height of the client area, in twips; ClientSize turns it into pixels.
constexpr int ClientTwips = 6975;

// The address shown in Label6; a reserved example domain.
const QString WebAddress = QStringLiteral("www.curvista.example");

// Each label is placed in twips inside the square client area. X sits at the top edge, X' at the
// bottom, Y' at the left and Y at the right, with the address at the bottom right. Tab order
// follows the list, 0 to 4.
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

// The axis letters as the labels show them, for the graph's pictures; the
// web address is not part of the graph.
graph::AxisLetters AxisLettersOf(const frmGraph &graph)
{
    // Font and color are overwritten on each pass, so Label4's stand for all four letters; each
    // letter keeps its own text and rectangle.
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

// Converted to QColor and back, so the Color returned is the one ToQColor yields for the design's
// back color.
Color frmGraph::FreshColor()
{
    return FromQColor(ToQColor(vbTitleBarText));
}

frmGraph::frmGraph(graph::GraphDocument &document) : Form(Design()), m_document(document)
{
    // The ratio is set before any view exists; showEvent sets it again once the window is on a
    // screen.
    m_document.model().setDevicePixelRatio(devicePixelRatioF());
    m_view = new SurfaceView(
        m_document, [this] { return screenMarks(); }, client());
    m_view->setObjectName(QStringLiteral("surface"));
    // The view fills the client area and goes under the labels so they stay visible over the
    // drawing.
    m_view->setGeometry(client()->rect());
    m_view->lower();
    // The pointer's position is wanted while the user works in another window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // GraphInteractions is given its units in this order: ExploreHandles, then TraceKeys, then
    // AudioTrace, which reads the trace.
    m_interactions = new GraphInteractions(this);
    connect(m_interactions, &GraphInteractions::changed, this, &frmGraph::followInteractions);
    // A handle chosen by the keys takes the arrows and Escape before tracing.
    m_interactions->add(new ExploreHandles(m_document, this));
    m_trace = new TraceKeys(m_document, this);
    m_interactions->add(m_trace);
    auto *audio = new AudioTrace(m_document, *m_trace, this);
    m_interactions->add(audio);
    // Marks are handed over as a callback, so a copy, save or print reads the labels at the moment
    // it runs.
    m_commands = new GraphCommands(*this, m_document, *m_trace, *audio, [this] { return pictureMarks(); });
    connect(m_commands, &GraphCommands::tableOfValuesWanted, this, &frmGraph::tableOfValuesWanted);
    connect(m_commands, &GraphCommands::exploreWanted, this, &frmGraph::exploreWanted);
    // A lesson file dropped on the graph opens.
    setAcceptDrops(true);
}

// The marks repaint; a screen reader hears what the interactions say.
void frmGraph::followInteractions()
{
    setAccessibleDescription(m_interactions->description());
    m_view->update();
}

const std::optional<graph::TracePosition> &frmGraph::tracePosition() const
{
    return m_trace->position();
}

void frmGraph::keyPressEvent(QKeyEvent *event)
{
    if (!m_interactions->keyPressed(*event))
        Form::keyPressEvent(event);
}

void frmGraph::mousePressEvent(QMouseEvent *event)
{
    // Recorded for any button, so a right click also marks where the menu's commands look for a
    // curve.
    m_pointer = worldAt(event->position().toPoint());
    const QPointingDevice *device = event->pointingDevice();
    // Without a device, or from anything but a touch screen, the press counts as a mouse's.
    const Pointer pointer =
        device && device->type() == QInputDevice::DeviceType::TouchScreen ? Pointer::Finger : Pointer::Mouse;
    if (event->button() != Qt::LeftButton || !m_interactions->pointerPressed(*m_pointer, pointer))
        Form::mousePressEvent(event);
}

void frmGraph::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = worldAt(event->position().toPoint());
    if (!m_interactions->pointerMoved(*m_pointer))
        Form::mouseMoveEvent(event);
}

void frmGraph::mouseReleaseEvent(QMouseEvent *event)
{
    // A release leaves m_pointer unchanged; only presses, moves, tooltips and mouse-opened menus
    // move it.
    if (event->button() != Qt::LeftButton || !m_interactions->pointerReleased(worldAt(event->position().toPoint())))
        Form::mouseReleaseEvent(event);
}

graph::GraphMarks frmGraph::marks(graph::AxisLetters letters) const
{
    const graph::GraphOverlays &overlays = m_document.overlays();
    // A color of their own: a system may make its highlight as pale as the paper.
    const QColor color = graph::MarkColor(graph::PaperColor(m_document.model().record()), HighContrastHighlight());
    graph::GraphMarks marks{.letters = std::move(letters), .color = color};
    // Key points come from the record only while shown; the screen passes no letters because the
    // labels already draw them.
    if (overlays.keyPointsShown())
        marks.keyPoints = graph::KeyPointsOf(m_document.model().record());
    return marks;
}

graph::GraphMarks frmGraph::screenMarks() const
{
    graph::GraphMarks shown = marks({});
    const graph::GraphOverlays &overlays = m_document.overlays();
    if (overlays.typedCurvesShown())
        for (const auto &[dialog, curve] : overlays.typedCurves())
            shown.typedCurves.push_back(curve);
    // The explored curve is present only while exploration is active, so its key points appear
    // only then.
    if (const graph::Exploration &exploration = m_document.exploration(); exploration.active())
        shown.exploredCurve = exploration.curve();
    // The explored curve's key points follow it, on the screen only.
    if (overlays.keyPointsShown() && shown.exploredCurve) {
        const std::vector<graph::KeyPoint> explored = graph::KeyPointsOf(*shown.exploredCurve);
        shown.keyPoints.insert(shown.keyPoints.end(), explored.begin(), explored.end());
    }
    // The interactions add their own marks last, after the typed and explored curves.
    m_interactions->addScreenMarks(shown);
    return shown;
}

graph::GraphMarks frmGraph::pictureMarks() const
{
    return marks(AxisLettersOf(*this));
}

void frmGraph::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag whose first URL is a local file with the lesson suffix is accepted; others get
    // no drop.
    if (GraphCommands::DroppedLesson(event->mimeData()))
        event->acceptProposedAction();
}

void frmGraph::dropEvent(QDropEvent *event)
{
    if (const std::optional<QString> path = GraphCommands::DroppedLesson(event->mimeData())) {
        event->acceptProposedAction();
        m_commands->openLessonFile(*path);
    }
}

void frmGraph::followDevicePixelRatio()
{
    m_document.model().setDevicePixelRatio(devicePixelRatioF());
}

void frmGraph::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // UniqueConnection keeps repeated shows from connecting the same handler twice.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &frmGraph::followDevicePixelRatio, Qt::UniqueConnection);
    // Runs after Form::showEvent, once the window has a handle and a screen.
    followDevicePixelRatio();
}

bool frmGraph::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // The event is always consumed, so Form never shows a tooltip of its own here.
        showWorldPosition(static_cast<const QHelpEvent &>(*event));
        return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The ratio may change on the same screen.
    case QEvent::DevicePixelRatioChange: {
        // Form handles the change first; the model then takes the new ratio.
        const bool handled = Form::event(event);
        followDevicePixelRatio();
        return handled;
    }
#endif
    default:
        return Form::event(event);
    }
}

QPointF frmGraph::worldAt(QPoint windowPosition) const
{
    // The position is mapped into the client area, scaled from pixels to twips, then turned into
    // world x and y.
    const QPointF canvas = QPointF(client()->mapFrom(this, windowPosition)) * TwipsPerPixel;
    return {graph::WorldX(canvas.x()), graph::WorldY(canvas.y())};
}

std::optional<std::size_t> frmGraph::curveUnderPointer() const
{
    if (!m_pointer)
        return std::nullopt;
    // The reach is given in pixels and turned into world units before the search.
    const std::optional<graph::CurveNear> near =
        graph::FindCurveNear(m_document.model().record(), *m_pointer, graph::WorldReach(graph::PointerReachPixels));
    return near ? std::optional(near->curve) : std::nullopt;
}

// The world's x and y under the pointer and, near a drawn curve, what it is.
void frmGraph::showWorldPosition(const QHelpEvent &event)
{
    //: The tooltip on the graph: the equation's x and y under the pointer, each to at most two decimals.
    const QString position = tr("x = %1, y = %2");
    const QPointF world = worldAt(event.pos());
    // Hovering also moves m_pointer, so a command run after a tooltip looks where it appeared.
    m_pointer = world;
    QString text = position.arg(graph::CoordinateText(world.x()), graph::CoordinateText(world.y()));
    const std::optional<graph::CurveNear> near =
        graph::FindCurveNear(m_document.model().record(), world, graph::WorldReach(graph::PointerReachPixels));
    if (near)
        text += QLatin1Char('\n') + graph::CurveNearText(*near);
    QToolTip::showText(event.globalPos(), text, this);
}

void frmGraph::contextMenuEvent(QContextMenuEvent *event)
{
    // The Menu key's event stands at no pointer.
    if (event->reason() == QContextMenuEvent::Mouse)
        m_pointer = worldAt(event->pos());
    // From the Menu key, m_pointer keeps the last place the window saw.
    m_commands->showMenu(event->globalPos());
}
