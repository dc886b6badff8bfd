#include "program.h"

#include "app/frmcontrol.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "graph/window/frmgraph.h"

using platform::SetFormMaker;

Program::Program() : m_document(frmGraph::ClientSize(), frmGraph::FreshColor())
{
    SetFormMaker<frmGraph>([this] {
        auto *window = new frmGraph(m_document);
        // Unloading the window destroys what was drawn on it.
        QObject::connect(window, &platform::Form::unloaded, &m_document, &graph::GraphDocument::clear);
        return window;
    });
    SetFormMaker<frmControl>([this] { return new frmControl(m_document); });
    SetFormMaker<frmLinear>([this] { return new frmLinear(m_document); });
    SetFormMaker<frmPara>([this] { return new frmPara(m_document); });
    SetFormMaker<frmOpt>([this] { return new frmOpt(m_document); });
    // Drawing loads the window that shows the graph, hidden, if it is not.
    QObject::connect(&m_document, &graph::GraphDocument::drawnOn, [] { platform::Instance<frmGraph>(); });
}

Program::~Program()
{
    platform::ResetForms();
}
