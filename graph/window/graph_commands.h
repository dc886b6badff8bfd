#pragma once

#include "graph/engine/graph_marks.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class QAction;
class QKeySequence;
class QMimeData;
class QPoint;
class QString;
class AudioTrace;
class TraceKeys;

namespace platform {
class Form;
} // namespace platform

namespace graph {
class GraphDocument;
class GraphOverlays;
} // namespace graph

// The graph window's commands: each an action of the window with its
// shortcut, listed in the menu its right button or Menu key opens, in order
// and with separators. Copy, save and print the graph; undo and redo; the
// switches of what is shown over the drawing; the table of values,
// tracing and hearing the trace; lessons, and in a browser the graph's link.
class GraphCommands : public QObject
{
    Q_OBJECT

public:
    // What the copy, the saved files and the printed page carry over the drawing.
    using PictureMarks = std::function<graph::GraphMarks()>;
    GraphCommands(platform::Form &window, graph::GraphDocument &document, TraceKeys &trace, AudioTrace &audio,
                  PictureMarks marks);

    // Opens the menu there; the command chosen runs once it has closed.
    void showMenu(const QPoint &globalPosition);
    // The lesson file a drop brings: its first local file, if it is one.
    [[nodiscard]] static std::optional<QString> DroppedLesson(const QMimeData *data);
    void openLessonFile(const QString &path);

signals:
    void tableOfValuesWanted();
    void exploreWanted();

private:
    void copyGraph();
    void copyLink();
    void saveGraph();
    void printGraph();
    void saveLesson();
    void openLesson();
    // The command: a member function, or anything callable.
    template <class Command> void addCommand(const QString &text, const QKeySequence &shortcut, Command command);
    void addHistoryCommands();
    void addSwitch(const QString &text, bool on, void (graph::GraphOverlays::*turn)(bool));
    void addHearing(AudioTrace &audio);
    void saveSound(const AudioTrace &audio);
    void addSeparator();

    platform::Form &m_window;
    graph::GraphDocument &m_document;
    PictureMarks m_pictureMarks;
    QList<QAction *> m_menu;
};
