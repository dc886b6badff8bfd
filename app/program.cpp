#include "program.h"

#include <QScreen>

#include <algorithm>

#include "app/frmcontrol.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "dialogs/frmtable.h"
#include "graph/window/frmgraph.h"

using platform::SetFormMaker;

// Beside the graph, on the side with room on its screen; over the graph's
// right edge where neither side has room.
static void ShowTableOfValues()
{
    const bool placed = platform::LoadedInstance<frmTable>() != nullptr;
    frmTable &table = platform::Instance<frmTable>();
    table.Show();
    if (placed)
        return;
    const frmGraph &graph = platform::Instance<frmGraph>();
    const QRect beside = graph.frameGeometry();
    const QRect screen = graph.screen()->availableGeometry();
    const QSize size = table.frameGeometry().size();
    QPoint at(beside.right() + 1, beside.top());
    if (at.x() + size.width() > screen.right() + 1)
        at.setX(beside.left() - size.width());
    if (at.x() < screen.left())
        at.setX(screen.right() + 1 - size.width());
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    table.move(at);
}

Program::Program() : m_document(frmGraph::ClientSize(), frmGraph::FreshColor())
{
    SetFormMaker<frmGraph>([this] {
        auto *window = new frmGraph(m_document);
        // Unloading the window destroys what was drawn on it.
        QObject::connect(window, &platform::Form::unloaded, &m_document, &graph::GraphDocument::clear);
        QObject::connect(window, &frmGraph::tableOfValuesWanted, [] { ShowTableOfValues(); });
        return window;
    });
    SetFormMaker<frmControl>([this] { return new frmControl(m_document); });
    SetFormMaker<frmLinear>([this] { return new frmLinear(m_document); });
    SetFormMaker<frmPara>([this] { return new frmPara(m_document); });
    SetFormMaker<frmOpt>([this] { return new frmOpt(m_document); });
    SetFormMaker<frmTable>([this] { return new frmTable(m_document); });
    // Drawing loads the window that shows the graph, hidden, if it is not.
    QObject::connect(&m_document, &graph::GraphDocument::drawnOn, [] { platform::Instance<frmGraph>(); });
}

Program::~Program()
{
    platform::ResetForms();
}
