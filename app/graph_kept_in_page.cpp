/*
 * Writes the document's lesson, as a link fragment, into the page as the history moves or an
 * exploration changes, and reads it back at start. Each undo-stack step restarts a zero-delay
 * timer, so a burst of steps is written once, after control returns to the event loop. Exploration
 * signals start a one-second timer only while it is idle. Both timers call keep, which passes the
 * fragment and the stored text to the writer.
 */
#include "graph_kept_in_page.h"

#include "platform/forms/page.h"

#include <utility>

namespace {

constexpr char StorageKey[] = "curvista-graph";

} // namespace

AddressAndStorage AddressAndStorageFor(const QString &lesson, const QString &startingLesson)
{
    if (lesson == startingLesson)
        return {};
    // For example, a lesson of 5000 characters goes in the address and clears the storage, while
    // one of 9000 characters leaves the mark in the address and goes to storage.
    if (lesson.size() <= AddressLessonLimit)
        return {.fragment = lesson, .stored = {}};
    return {.fragment = QString::fromLatin1(StoredGraphMark), .stored = lesson};
}

GraphKeptInPage::GraphKeptInPage(graph::GraphDocument &document, Writer write)
    : m_document(document), m_startingLesson(document.lessonLinkFragment()), m_write(std::move(write))
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &GraphKeptInPage::keep);
    connect(&document.history(), &QUndoStack::indexChanged, &m_pending, qOverload<>(&QTimer::start));
    m_exploring.setSingleShot(true);
    m_exploring.setInterval(ExplorationWaitMilliseconds);
    connect(&m_exploring, &QTimer::timeout, this, &GraphKeptInPage::keep);
    const graph::Exploration &exploration = document.exploration();
    for (const auto moved : {&graph::Exploration::changed, &graph::Exploration::started,
                             &graph::Exploration::startedFromChanged, &graph::Exploration::activeChanged})
        connect(&exploration, moved, this, &GraphKeptInPage::keepExplorationSoon);
}

void GraphKeptInPage::keepExplorationSoon()
{
    // It is not restarted while running, so a continuous drag is still written once each second.
    if (!m_exploring.isActive())
        m_exploring.start();
}

QString GraphKeptInPage::KeptLesson()
{
    QString fragment = platform::PageFragment();
    if (fragment == QLatin1String(StoredGraphMark))
        return platform::TabStorageItem(StorageKey);
    return fragment;
}

void GraphKeptInPage::keep()
{
    m_write(AddressAndStorageFor(m_document.lessonLinkFragment(), m_startingLesson));
}

void GraphKeptInPage::WriteToPage(const AddressAndStorage &keeping)
{
    // Stored first: a reload between the two finds the address's mark kept.
    platform::SetTabStorageItem(StorageKey, keeping.stored);
    platform::ReplacePageFragment(keeping.fragment);
}
