#include "program.h"

#include <QScreen>

#include <vector>

#include "app/frmcontrol.h"
#include "app/window_placement.h"
#include "dialogs/frmexplore.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "dialogs/frmtable.h"
#include "graph/window/frmgraph.h"
#include "platform/forms/page.h"

using platform::SetFormMaker;

// Beside the graph, clear of the panel and of the other tool window where the
// screen has room; else over as little of the graph as it allows.
static void PlaceBesideTheGraph(platform::Form &window)
{
    const frmGraph &graph = platform::Instance<frmGraph>();
    std::vector<QRect> keepClear;
    const QWidget *others[] = {platform::LoadedInstance<frmControl>(), platform::LoadedInstance<frmTable>(),
                               platform::LoadedInstance<frmExplore>()};
    for (const QWidget *other : others) {
        if (other && other != &window && other->isVisible())
            keepClear.push_back(other->frameGeometry());
    }
    // A window just shown has no frame yet as far as Qt knows; the panel's,
    // drawn by the same window manager, stands for it.
    const auto frameAround = [](const QWidget &shown) {
        const QRect frame = shown.frameGeometry();
        const QRect client = shown.geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    };
    QMargins frame = frameAround(window);
    if (const frmControl *panel = platform::LoadedInstance<frmControl>(); frame.isNull() && panel && panel->isVisible())
        frame = frameAround(*panel);
    const QPoint at = window_placement::BesideTheGraph(graph.frameGeometry(), keepClear, window.size().grownBy(frame),
                                                       graph.screen()->availableGeometry());
    window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window.size()));
}

template <class F> F *Program::placed(F *window, page_layout::Role role)
{
    if (m_pageFitter)
        m_pageFitter->place(*window, role);
    return window;
}

void Program::showTableOfValues()
{
    const bool wasLoaded = platform::LoadedInstance<frmTable>() != nullptr;
    frmTable &table = platform::Instance<frmTable>();
    table.Show();
    if (!wasLoaded && !m_pageFitter)
        PlaceBesideTheGraph(table);
}

// A new exploration shows its window as it becomes active; one taken up
// while the window is open brings the window forward.
void Program::explore(std::optional<std::size_t> place)
{
    const bool open = m_document.exploration().active();
    m_document.exploreCurve(place);
    if (open)
        showExplore();
}

// Explore Curve shows the document's exploration whenever it is taken up.
void Program::showExplore()
{
    const bool wasLoaded = platform::LoadedInstance<frmExplore>() != nullptr;
    frmExplore &window = platform::Instance<frmExplore>();
    window.Show();
    if (!wasLoaded && !m_pageFitter)
        PlaceBesideTheGraph(window);
}

Program::Program()
    : m_document(frmGraph::ClientSize(), frmGraph::FreshColor()),
      m_pageFitter(platform::PageIsFitted() ? std::make_unique<PageFitter>() : nullptr)
{
    using enum page_layout::Role;
    SetFormMaker<frmGraph>([this] {
        auto *window = placed(new frmGraph(m_document), Graph);
        // Unloading the window destroys what was drawn on it.
        QObject::connect(window, &platform::Form::unloaded, &m_document, &graph::GraphDocument::clear);
        QObject::connect(window, &frmGraph::tableOfValuesWanted, [this] { showTableOfValues(); });
        QObject::connect(window, &frmGraph::exploreWanted,
                         [this] { explore(platform::Instance<frmGraph>().curveUnderPointer()); });
        return window;
    });
    SetFormMaker<frmControl>([this] { return placed(new frmControl(m_document), Panel); });
    SetFormMaker<frmLinear>([this] { return placed(new frmLinear(m_document), Dialog); });
    SetFormMaker<frmPara>([this] { return placed(new frmPara(m_document), Dialog); });
    SetFormMaker<frmOpt>([this] { return placed(new frmOpt(m_document), Dialog); });
    SetFormMaker<frmTable>([this] {
        auto *table = placed(new frmTable(m_document), Tool);
        table->setOwner(platform::Instance<frmGraph>());
        QObject::connect(table, &frmTable::exploreWanted, [this](std::size_t curve) { explore(curve); });
        return table;
    });
    SetFormMaker<frmExplore>([this] {
        auto *window = placed(new frmExplore(m_document), Tool);
        window->setOwner(platform::Instance<frmGraph>());
        return window;
    });
    // The document goes on past a failure; the user hears of it here.
    QObject::connect(&m_document, &graph::GraphDocument::failed, &platform::ReportRuntimeError);
    // A lesson takes up the exploration it holds.
    const graph::Exploration &exploration = m_document.exploration();
    QObject::connect(&exploration, &graph::Exploration::activeChanged, [this, &exploration] {
        if (exploration.active())
            showExplore();
    });
    // Nothing moving is seen on a page out of sight: play stops rather than run unseen.
    m_document.sweep().setUnseen(&platform::PageIsHidden);
    // Drawing loads the window that shows the graph, hidden, if it is not.
    QObject::connect(&m_document, &graph::GraphDocument::drawnOn, [] { platform::Instance<frmGraph>(); });
}

Program::~Program()
{
    platform::ResetForms();
}
