#pragma once

#include "graph/engine/graph_document.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What the page keeps the graph in: the lesson in its address after "#", or,
// for a lesson longer than an address should be, a mark there and the lesson
// in the tab's own storage.
struct AddressAndStorage
{
    QString fragment;
    QString stored;
    bool operator==(const AddressAndStorage &) const = default;
};

// The longest lesson an address carries; browsers take far longer ones, but
// a longer address is awkward to copy, bookmark and read in a history list.
constexpr qsizetype AddressLessonLimit = 8000;
// The fragment that says the graph is in the tab's storage.
inline constexpr char StoredGraphMark[] = "graph-kept-in-tab";

// Both empty for the lesson of the graph the page started with: its address
// stays bare.
AddressAndStorage AddressAndStorageFor(const QString &lesson, const QString &startingLesson);

// The page keeps the graph through a reload, a tab the browser discarded
// and brought back, or a tab reopened, by writing it down at each step of the
// history, and the exploration with it as it moves, at most about once a
// second; only in a browser.
class GraphKeptInPage : public QObject
{
public:
    using Writer = std::function<void(const AddressAndStorage &)>;
    // The document as it is now is the bare graph. What is kept goes to the
    // page's address and the tab's storage, or to the writer given.
    explicit GraphKeptInPage(graph::GraphDocument &document, Writer write = WriteToPage);

    // How long an exploration's moves wait to be written down.
    static constexpr int ExplorationWaitMilliseconds = 1000;

    // The lesson the page had kept, as a link's fragment: the one in its
    // address, or the one in the tab's storage that the address points to.
    [[nodiscard]] static QString KeptLesson();

private:
    static void WriteToPage(const AddressAndStorage &keeping);
    void keep();
    void keepExplorationSoon();

    graph::GraphDocument &m_document;
    // The graph the page started with, which leaves the address bare.
    const QString m_startingLesson;
    const Writer m_write;
    // A burst of steps (a lesson opened) is written down once.
    QTimer m_pending;
    // A slider's run of moves is written down once a second, not at each.
    QTimer m_exploring;
};
