#pragma once

#include "graph/engine/graph_document.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Where the page keeps the graph: the lesson in its address after "#", or,
// for a lesson longer than an address should be, a mark there and the lesson
// in the tab's own storage; the graph the page starts with keeps the bare
// address.
struct PageKeeping
{
    QString fragment;
    QString stored;
    bool operator==(const PageKeeping &) const = default;
};

// The longest lesson an address carries; browsers take far longer ones, but
// a longer address is awkward to copy, bookmark and read in a history list.
constexpr qsizetype AddressLessonLimit = 8000;
// The fragment that says the graph is in the tab's storage.
inline constexpr char StoredGraphMark[] = "graph-kept-in-tab";

PageKeeping KeepingOf(const QString &lesson, const QString &bare);

// The page keeps the graph through a reload, a tab the browser discarded
// and brought back, or a tab reopened, by writing it down at each step of the
// history; only in a browser.
class GraphKeptInPage : public QObject
{
public:
    // The document as it is now is the bare graph.
    explicit GraphKeptInPage(graph::GraphDocument &document);

    // The lesson the page had kept, as a link's fragment: the one in its
    // address, or the one in the tab's storage that the address points to.
    [[nodiscard]] static QString KeptLesson();

private:
    void keep();

    graph::GraphDocument &m_document;
    const QString m_bare;
    // A burst of steps (a lesson opened) is written down once.
    QTimer m_pending;
};
