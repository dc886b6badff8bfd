#pragma once

#include "graph/engine/graph_document.h"
#include "platform/forms/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The linear equation dialog: m is stored when its box loses the focus, c on
// every change, and the draw button plots the stored pair on the document.
class frmLinear : public platform::Form
{
    Q_OBJECT

public:
    explicit frmLinear(graph::GraphDocument &document);

    // The client area's size, as designed.
    static QSize ClientSize();

    // The pair the draw button plots.
    [[nodiscard]] platform::Single linearSlope() const { return LinearSlope; }
    [[nodiscard]] platform::Single linearIntercept() const { return LinearIntercept; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    graph::GraphDocument &m_document;
    platform::Single LinearSlope = 0;
    platform::Single LinearIntercept = 0;
    QLabel *const lblCurEQ;
    QLineEdit *const txtM;
    QLineEdit *const txtc;
    QPushButton *const cmdOK;
    QPushButton *const cmdExit;

    void txtc_Change();
    void txtM_LostFocus();
    void cmdOK_Click();
    void cmdExit_Click();
    void RewriteEquation();
    // Shows the line the equation describes over the graph, where asked for.
    void SketchLine();
};
