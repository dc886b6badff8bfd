#pragma once

#include "graph/engine/graph_document.h"
#include "platform/forms/color_box.h"
#include "platform/forms/color_picker.h"
#include "platform/forms/form.h"

#include <memory>

class QPushButton;

// The color options dialog: four color boxes as working copies of the
// document's colors, written back only by OK, as one step of its history.
class frmOpt : public platform::Form
{
    Q_OBJECT

public:
    explicit frmOpt(graph::GraphDocument &document);

    // The client area's size, as designed.
    static QSize ClientSize();

protected:
    void Form_Load() override;

private:
    graph::GraphDocument &m_document;
    const QList<platform::ColorBox *> PicCol;
    QPushButton *const Command1;
    QPushButton *const Command2;

    void PicCol_Click(int Index);
    void Command1_Click();
    void Command2_Click();

    std::unique_ptr<platform::ColorPicker> cdl1;
};
