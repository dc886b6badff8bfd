#include "graph_commands.h"

#include "audio_trace.h"
#include "export_dialogs.h"
#include "trace_keys.h"

#include "graph/engine/lesson.h"
#include "graph/pictures/graph_page.h"
#include "graph/sound/wav_file.h"
#include "platform/forms/actions_menu.h"
#include "platform/forms/active_window.h"
#include "platform/forms/form.h"
#include "platform/forms/page.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>

using namespace platform;

// The commands' texts are the graph window's: translators find them under its name.
GraphCommands::GraphCommands(platform::Form &window, graph::GraphDocument &document, TraceKeys &trace,
                             AudioTrace &audio, PictureMarks marks)
    : QObject(&window), m_window(window), m_document(document), m_pictureMarks(std::move(marks))
{
    //: The graph window's menu (right button or Menu key): copies the graph as a picture.
    addCommand(QCoreApplication::translate("frmGraph", "คัดลอกภาพกราฟ"), QKeySequence::Copy, &GraphCommands::copyGraph);
    //: The graph window's menu: asks for a file to save the graph in.
    addCommand(QCoreApplication::translate("frmGraph", "บันทึกภาพกราฟ…"), QKeySequence::Save, &GraphCommands::saveGraph);
    //: The graph window's menu: asks for a printer to print the graph on.
    addCommand(QCoreApplication::translate("frmGraph", "พิมพ์กราฟ…"), QKeySequence::Print, &GraphCommands::printGraph);
    addHistoryCommands();
    addSeparator();
    const graph::GraphOverlays &overlays = m_document.overlays();
    //: The graph window's menu: marks the vertex, roots and crossings of every curve drawn.
    addSwitch(QCoreApplication::translate("frmGraph", "แสดงจุดสำคัญ"), overlays.keyPointsShown(),
              &graph::GraphOverlays::setKeyPointsShown);
    //: The graph window's menu: sketches the curve an equation dialog describes, as its numbers are typed.
    addSwitch(QCoreApplication::translate("frmGraph", "แสดงเส้นกราฟขณะพิมพ์"), overlays.typedCurvesShown(),
              &graph::GraphOverlays::setTypedCurvesShown);
    //: The graph window's menu: opens the table of x and y values of a drawn curve.
    addCommand(QCoreApplication::translate("frmGraph", "ตารางค่า…"), QKeySequence(Qt::CTRL | Qt::Key_T),
               [this] { emit tableOfValuesWanted(); });
    //: The graph window's menu: opens sliders that move the coefficients of the curve under the pointer.
    addCommand(QCoreApplication::translate("frmGraph", "สำรวจเส้นกราฟ…"), QKeySequence(Qt::CTRL | Qt::Key_E),
               [this] { emit exploreWanted(); });
    //: The graph window's menu: a marker that the arrow keys move along a drawn curve, reading out x and y.
    addCommand(QCoreApplication::translate("frmGraph", "ไล่ค่า"), QKeySequence(Qt::Key_T), [&trace] { trace.start(); });
    addHearing(audio);
    addSeparator();
    //: The graph window's menu: saves the equations drawn and the colours as a lesson file.
    addCommand(QCoreApplication::translate("frmGraph", "บันทึกบทเรียน…"), QKeySequence(), &GraphCommands::saveLesson);
    //: The graph window's menu: opens a lesson file, replacing what the graph shows.
    addCommand(QCoreApplication::translate("frmGraph", "เปิดบทเรียน…"), QKeySequence::Open, &GraphCommands::openLesson);
    // A page's address can carry the graph to whoever opens it.
    if (!PageAddress().isEmpty())
        //: The graph window's menu, in a browser: copies the page's address with this graph's lesson in it.
        addCommand(QCoreApplication::translate("frmGraph", "คัดลอกลิงก์ของกราฟนี้"), QKeySequence(),
                   &GraphCommands::copyLink);
}

template <class Command>
void GraphCommands::addCommand(const QString &text, const QKeySequence &shortcut, Command command)
{
    auto *action = new QAction(text, &m_window);
    action->setShortcut(shortcut);
    m_window.addAction(action);
    if constexpr (std::is_member_function_pointer_v<Command>)
        m_window.handleEvent(action, &QAction::triggered, [this, command] { (this->*command)(); });
    else
        m_window.handleEvent(action, &QAction::triggered, command);
    m_menu.append(action);
}

// Undo and redo follow the graph's history: greyed where there is no step.
void GraphCommands::addHistoryCommands()
{
    addSeparator();
    //: The graph window's menu: takes back the last curve drawn or the last clearing.
    QAction *undo = m_document.history().createUndoAction(&m_window, QCoreApplication::translate("frmGraph", "เลิกทำ"));
    undo->setShortcut(QKeySequence::Undo);
    //: The graph window's menu: draws again what was taken back.
    QAction *redo = m_document.history().createRedoAction(&m_window, QCoreApplication::translate("frmGraph", "ทำซ้ำ"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *action : {undo, redo}) {
        m_window.addAction(action);
        m_menu.append(action);
    }
}

// A checkable command; a window loaded again, after the clear button, keeps
// what the graph shows.
void GraphCommands::addSwitch(const QString &text, bool on, void (graph::GraphOverlays::*turn)(bool))
{
    auto *action = new QAction(text, &m_window);
    action->setCheckable(true);
    action->setChecked(on);
    connect(action, &QAction::toggled, &m_document.overlays(), turn);
    m_window.addAction(action);
    m_menu.append(action);
}

// Checked, the trace is heard; the choice is the document's, so a window
// loaded again keeps it.
void GraphCommands::addHearing(AudioTrace &audio)
{
    //: The graph window's menu: the trace sounds the curve, its height as pitch; Space plays the whole curve.
    auto *hear = new QAction(QCoreApplication::translate("frmGraph", "ฟังเส้นกราฟ"), &m_window);
    hear->setShortcut(QKeySequence(Qt::Key_S));
    hear->setCheckable(true);
    hear->setChecked(audio.on());
    m_window.addAction(hear);
    m_window.handleEvent(hear, &QAction::triggered, [&audio, hear] { audio.setOn(hear->isChecked()); });
    m_menu.append(hear);
    //: The graph window's menu: saves the sound of the whole curve traced (or the last drawn) as a WAVE file.
    addCommand(QCoreApplication::translate("frmGraph", "บันทึกเสียงของเส้นกราฟ…"), QKeySequence(),
               [this, &audio] { saveSound(audio); });
    // Only a line or a parabola has a sound.
    QAction *save = m_menu.back();
    const auto follow = [this, save] {
        save->setEnabled(graph::StartTrace(m_document.model().record(), std::nullopt).has_value());
    };
    connect(&m_document.model(), &graph::GraphModel::changed, save, follow);
    follow();
}

void GraphCommands::saveSound(const AudioTrace &audio)
{
    const std::optional<graph::sound::Pcm> sound = audio.wholeCurve();
    if (!sound)
        return;
    graph::CreateExportDialogs()->chooseSoundToSave(
        [sound](const QString &path) { RunHandler([&] { graph::sound::SaveWav(*sound, path); }); });
}

void GraphCommands::addSeparator()
{
    auto *separator = new QAction(&m_window);
    separator->setSeparator(true);
    m_menu.append(separator);
}

// The menu lists the commands' likenesses; the command chosen runs from the
// menu's signal, once the menu has closed.
void GraphCommands::showMenu(const QPoint &globalPosition)
{
    auto *menu = new QMenu(&m_window);
    for (QAction *command : std::as_const(m_menu)) {
        if (command->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction *entry = menu->addAction(command->text());
        // Shown, not bound: the command's own shortcut stays the one that acts.
        entry->setShortcut(command->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut);
        entry->setEnabled(command->isEnabled());
        entry->setCheckable(command->isCheckable());
        entry->setChecked(command->isChecked());
        connect(entry, &QAction::triggered, command, &QAction::trigger);
    }
    PopUpMenu(menu, globalPosition);
}

void GraphCommands::copyGraph()
{
    QGuiApplication::clipboard()->setImage(
        graph::Picture(m_document.model(), m_pictureMarks(), m_document.model().surface().devicePixelRatio()));
}

void GraphCommands::copyLink()
{
    QGuiApplication::clipboard()->setText(PageAddress() + QLatin1Char('#') + m_document.lessonLinkFragment());
}

// The dialogs may hand the file on after the command has returned, so each
// runs its own handler.
void GraphCommands::saveGraph()
{
    graph::CreateExportDialogs()->chooseSaveTarget([this](const graph::SaveTarget &target) {
        RunHandler([this, &target] { graph::SaveGraph(m_document.model(), m_pictureMarks(), target); });
    });
}

void GraphCommands::printGraph()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!OverActiveWindow(
            [&printer](QWidget *owner) { return graph::CreateExportDialogs()->choosePrinter(printer, owner); }))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        //: A runtime error's message, when printing cannot start.
        throw RuntimeError(ErrorCode::PrinterError,
                           QCoreApplication::translate("frmGraph", "พิมพ์กราฟไม่ได้: เครื่องพิมพ์ไม่พร้อม"));
    graph::PrintGraph(m_document.model(), m_pictureMarks(), painter, printer, QDate::currentDate(),
                      graph::ShownTable(m_document));
    if (!painter.end())
        //: A runtime error's message, when printing fails on the way.
        throw RuntimeError(ErrorCode::PrinterError, QCoreApplication::translate("frmGraph", "พิมพ์กราฟไม่ได้"));
}

void GraphCommands::saveLesson()
{
    graph::CreateExportDialogs()->chooseLessonToSave(m_document.lessonFileName(), [this](const QString &path) {
        RunHandler([this, &path] { m_document.saveLesson(path); });
    });
}

void GraphCommands::openLesson()
{
    graph::CreateExportDialogs()->chooseLessonToOpen([this](const QString &path) { openLessonFile(path); });
}

std::optional<QString> GraphCommands::DroppedLesson(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return std::nullopt;
    const QString path = urls.front().toLocalFile();
    if (QFileInfo(path).suffix().compare(QLatin1String(graph::LessonSuffix), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path;
}

void GraphCommands::openLessonFile(const QString &path)
{
    RunHandler([this, &path] { m_document.openLesson(path); });
}
