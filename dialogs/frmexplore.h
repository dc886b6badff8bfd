#pragma once

#include "graph/engine/exploration.h"
#include "graph/engine/graph_document.h"
#include "platform/forms/form.h"

#include <cstddef>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class StepSlider;
}

// Explore Curve: a view of the document's exploration, a line's or a
// parabola's coefficients each on a slider and in a box, with its range in
// three more; the graph window shows the curve with its handles. The curve
// can be drawn, or put in place of the drawn curve it started from; closed
// without either, the graph is as it was. Choosing a line or a parabola
// explores a new curve of that kind. A row's play button sweeps its value
// back and forth at the speed chosen (the document's sweep).
class frmExplore : public platform::Form
{
    Q_OBJECT

public:
    explicit frmExplore(graph::GraphDocument &document);
    // Destroyed without unloading too (the run's end), it ends the exploration.
    ~frmExplore() override;

    [[nodiscard]] graph::Exploration &exploration() { return m_document.exploration(); }

protected:
    void Form_Unload() override;

private:
    // The rows of the coefficients: a parabola's three, a line's first two.
    static constexpr int Rows = 3;

    graph::GraphDocument &m_document;
    QLabel *const lblEquation;
    QComboBox *const cboKind;
    const QList<QLabel *> lblName;
    const QList<platform::StepSlider *> sldValue;
    const QList<QPushButton *> cmdPlay;
    const QList<QLineEdit *> txtValue;
    const QList<QLabel *> lblValueFault;
    const QList<QLineEdit *> txtFrom;
    const QList<QLineEdit *> txtTo;
    const QList<QLineEdit *> txtStep;
    const QList<QLabel *> lblRangeFault;
    QPushButton *const cmdDraw;
    QPushButton *const cmdReplace;
    QComboBox *const cboSpeed;
    QPushButton *const cmdExit;
    // The row whose value box holds what the user is typing, not the value.
    std::optional<int> m_typing;

    void ShowRows();
    void ShowExploration();
    void ShowSweep();
    void ShowReplaceable();
    void cboKind_Click();
    void cboSpeed_Click();
    void sldValue_Change(int index);
    void txtValue_Change(int index);
    void txtValue_Commit(int index);
    void txtValue_Cancel(int index);
    void Range_Commit(int index);
    void Range_Cancel(int index);
    void cmdPlay_Click(int index);
    void cmdDraw_Click();
    void cmdReplace_Click();
    void cmdExit_Click();
};
