#pragma once

#include "graph/engine/exploration.h"
#include "graph/engine/graph_document.h"
#include "platform/forms/form.h"
#include "platform/forms/frame_ticker.h"

#include <QElapsedTimer>

#include <cstddef>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class StepSlider;
}

// Explore Curve: a line's or a parabola's coefficients each on a slider and
// in a box, with its range in three more, the curve shown live over the
// graph in the highlight color; it can be drawn, or put in place of the
// drawn curve it started from. Closed without either, the graph is as it was.
// Choosing a line or a parabola explores a new curve of that kind.
// A row's play button sweeps its value back and forth, at the speed chosen,
// until paused, until anything else changes the curve, until the window
// closes, or until the page hosting it is hidden.
class frmExplore : public platform::Form
{
    Q_OBJECT

public:
    explicit frmExplore(graph::GraphDocument &document);
    // Destroyed without unloading too (the run's end), it leaves the graph
    // no exploration to reach.
    ~frmExplore() override;

    // Explores the drawn curve at that place, if a line or a parabola; else
    // the last drawn line or parabola, or a new line where none is drawn.
    void Explore(std::optional<std::size_t> drawn);
    // Explores as a lesson left off: the same curve, ranges and values.
    void Explore(const graph::ExplorationState &state);
    [[nodiscard]] graph::Exploration &exploration() { return m_exploration; }
    // The row whose value is being swept, if any.
    [[nodiscard]] const std::optional<int> &sweeping() const { return m_sweeping; }

protected:
    void Form_Unload() override;

private:
    // The rows of the coefficients: a parabola's three, a line's first two.
    static constexpr int Rows = 3;

    graph::GraphDocument &m_document;
    graph::Exploration m_exploration;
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
    // The row whose value box is being typed in: its text is the user's.
    std::optional<int> m_typing;
    platform::FrameTicker *const tmrSweep;
    QElapsedTimer m_sweepClock;
    std::optional<int> m_sweeping;
    graph::SweepState m_sweep{};
    // While the sweep itself moves the value, which stops it otherwise.
    bool m_sweepMoving = false;

    void ShowRows();
    void ShowExploration();
    void FollowGraph();
    void cboKind_Click();
    void sldValue_Change(int index);
    void txtValue_Change(int index);
    void Range_Change(int index);
    void cmdPlay_Click(int index);
    void tmrSweep_Timer();
    void StopSweep();
    void StopSweepOnChange();
    void cmdDraw_Click();
    void cmdReplace_Click();
    void cmdExit_Click();
};
