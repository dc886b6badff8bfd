#include "program.h"

#include "app/frmcontrol.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "graph/window/frmgraph.h"

using platform::SetFormMaker;

Program::Program() : m_document(frmGraph::ClientSize(), frmGraph::FreshColor())
{
    graph::GraphDocument *document = &m_document;
    SetFormMaker<frmGraph>([document] {
        auto *window = new frmGraph(*document);
        // Unloading the window destroys what was drawn on it.
        QObject::connect(window, &platform::Form::unloaded, document, &graph::GraphDocument::clear);
        return window;
    });
    SetFormMaker<frmControl>([document] { return new frmControl(*document); });
    SetFormMaker<frmLinear>([document] { return new frmLinear(*document); });
    SetFormMaker<frmPara>([document] { return new frmPara(*document); });
    SetFormMaker<frmOpt>([document] { return new frmOpt(*document); });
    // Drawing loads the window that shows the graph, hidden, if it is not.
    QObject::connect(document, &graph::GraphDocument::drawnOn, [] { platform::Instance<frmGraph>(); });
}

Program::~Program()
{
    platform::ResetForms();
}
