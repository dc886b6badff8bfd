#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QPoint;
class QString;
class TraceKeys;
class frmGraph;

namespace graph {
class GraphDocument;
class GraphOverlays;
} // namespace graph

// The graph window's commands: each an action of the window with its
// shortcut, listed in the menu its right button or Menu key opens, in order
// and with separators. Copy, save and print the graph; undo and redo; the
// switches of what is shown over the drawing; the table of values and
// tracing; lessons, and in a browser the graph's link.
class GraphCommands : public QObject
{
    Q_OBJECT

public:
    GraphCommands(frmGraph &window, TraceKeys &trace);

    // Opens the menu there; the command chosen runs once it has closed.
    void showMenu(const QPoint &globalPosition);
    // A lesson file given to the window, as a drop.
    void openLessonFile(const QString &path);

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
    void addSeparator();

    frmGraph &m_window;
    graph::GraphDocument &m_document;
    QList<QAction *> m_menu;
};
