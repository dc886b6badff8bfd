#pragma once

#include "graph/engine/graph_document.h"
#include "graph/engine/table_model.h"
#include "platform/forms/form.h"

#include <cstddef>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The table of values: a drawn curve chosen from a list that follows the
// graph, the range of x in three boxes, each with its fault beside it, the
// rows of x and y, and buttons that plot them as dots and copy them.
class frmTable : public platform::Form
{
    Q_OBJECT

public:
    explicit frmTable(graph::GraphDocument &document);

    // The rows shown: of the chosen curve over the last good range.
    [[nodiscard]] const std::vector<graph::TableRow> &rows() const { return m_values.rows(); }

signals:
    // Explore Curve is asked for, on the chosen curve: its place in the record.
    void exploreWanted(std::size_t curve);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A curve the list offers: its place in the record and its equation.
    struct Listed
    {
        std::size_t index;
        graph::Polynomial curve;
        platform::Color color;
    };

    graph::GraphDocument &m_document;
    graph::TableModel m_values;
    QComboBox *const cboCurve;
    QLineEdit *const txtFrom;
    QLineEdit *const txtTo;
    QLineEdit *const txtStep;
    QLabel *const lblFromFault;
    QLabel *const lblToFault;
    QLabel *const lblStepFault;
    QTableView *const grdValues;
    QPushButton *const cmdPlot;
    QPushButton *const cmdCopy;
    QPushButton *const cmdExit;
    QAction *const mnuExplore;
    std::vector<Listed> m_listed;

    void ListCurves();
    void CurveAdded(std::size_t index);
    void LastCurveRemoved();
    void Choose(int row);
    [[nodiscard]] static std::optional<Listed> ListedOf(const graph::DrawingRecord &record, std::size_t index);
    void cboCurve_Click();
    void Range_Change();
    void cmdPlot_Click();
    void cmdCopy_Click();
    void cmdExit_Click();
    void mnuExplore_Click();
    void ShowRows();
    [[nodiscard]] const Listed *Chosen() const;
};
