#include "frmexplore.h"

#include "platform/core/values.h"
#include "platform/forms/step_slider.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

using namespace platform;

namespace {

constexpr int RowTop = 720;
constexpr int RowHeight = 1320;
// Below a row's slider, its range.
constexpr int RangeBelow = 480;
constexpr int TabsPerRow = 12;

// One coefficient's row: its name, value and fault on the first line, its
// range with the range's fault on the second.
void AddRow(std::vector<ControlDesign> &controls, int index)
{
    using enum ControlKind;
    const ControlLook fault{.foreColor = RGB(192, 0, 0), .wordWrap = true, .index = index};
    const ControlLook member{.index = index};
    const int top = RowTop + index * RowHeight;
    const int range = top + RangeBelow;
    const int tab = 1 + index * TabsPerRow;
    // clang-format off
    const ControlDesign row[] = {
        // name            kind   left   top        width height tab      caption
        {"lblName",        Label,   120, top + 30,    420,   315, tab,     {}, member},
        //: The button that sweeps a coefficient back and forth over its range in Explore Curve; at most 48 pixels.
        {"cmdPlay",        CommandButton, 3900, top, 720, 375, tab + 1, frmExplore::tr("เล่น"), member},
        {"txtValue",       TextBox,4680, top,        1095,   375, tab + 2, {}, member},
        {"lblValueFault",  Label,  5880, top - 60,   1800,   495, tab + 3, {}, fault},
        //: Before the box for the smallest value of a coefficient in Explore Curve; at most 40 pixels.
        {"lblFrom",        Label,   600, range + 30,  600,   315, tab + 4, frmExplore::tr("จาก :"), member},
        {"txtFrom",        TextBox,1200, range,       900,   375, tab + 5, {}, member},
        //: Before the box for the largest value of a coefficient in Explore Curve; at most 32 pixels.
        {"lblTo",          Label,  2160, range + 30,  480,   315, tab + 6, frmExplore::tr("ถึง :"), member},
        {"txtTo",          TextBox,2640, range,       900,   375, tab + 7, {}, member},
        //: Before the box for the step of a coefficient in Explore Curve; at most 72 pixels.
        {"lblStep",        Label,  3600, range + 30, 1080,   315, tab + 8, frmExplore::tr("ช่วงห่าง :"), member},
        {"txtStep",        TextBox,4680, range,      1095,   375, tab + 9, {}, member},
        {"lblRangeFault",  Label,  5880, range - 60, 1800,   495, tab + 10, {}, fault},
    };
    // clang-format on
    controls.insert(controls.end(), std::begin(row), std::end(row));
}

FormDesign Design()
{
    using enum ControlKind;
    const ControlLook equation{.font = FontSpec{.points = 9.75, .bold = true}};
    constexpr int Buttons = 1 + 3 * TabsPerRow;
    std::vector<ControlDesign> controls{
        {"lblEquation", Label, 120, 150, 5280, 375, 0, {}, equation},
    };
    for (int index = 0; index < 3; ++index)
        AddRow(controls, index);
    // clang-format off
    const ControlDesign buttons[] = {
        // name        kind          left   top  width height tab          caption
        //: The button that draws the explored curve on the graph; at most 120 pixels.
        {"cmdDraw",    CommandButton, 120, 4800, 1800,   495, Buttons,     frmExplore::tr("วาดเส้นนี้")},
        //: The button that puts the explored curve in place of the drawn curve it started from; at most 120 pixels.
        {"cmdReplace", CommandButton,2040, 4800, 1800,   495, Buttons + 1, frmExplore::tr("แทนเส้นเดิม")},
        //: Before the list of play's speeds in Explore Curve; at most 48 pixels.
        {"lblSpeed",   Label,        3960, 4890,  720,   315, Buttons + 2, frmExplore::tr("ความเร็ว :")},
        //: The button that closes Explore Curve; at most 120 pixels.
        {"cmdExit",    CommandButton,5880, 4800, 1800,   495, Buttons + 3, frmExplore::tr("ปิดหน้าต่างนี้")},
    };
    // clang-format on
    controls.insert(controls.end(), std::begin(buttons), std::end(buttons));
    return {
        //: Title of the window whose sliders move a curve's coefficients.
        .caption = frmExplore::tr("สำรวจเส้นกราฟ"),
        .border = BorderStyle::FixedToolWindow,
        .clientWidth = 7800,
        .clientHeight = 5400,
        .showInTaskbar = false,
        .controls = std::move(controls),
    };
}

// The sliders, which the design's kinds lack, placed in the rows' twips.
QList<StepSlider *> PlaceSliders(QWidget *client)
{
    QList<StepSlider *> sliders;
    for (int index = 0; index < 3; ++index) {
        auto *slider = new StepSlider(Qt::Horizontal, client);
        slider->setObjectName(QStringLiteral("sldValue"));
        slider->setProperty(ControlIndexProperty, index);
        slider->setGeometry(TwipsToPixels(600, RowTop + index * RowHeight, 3240, 375));
        slider->setSingleStep(1);
        // Page Up and Page Down move ten steps.
        slider->setPageStep(10);
        sliders << slider;
    }
    return sliders;
}

QComboBox *PlaceKindList(QWidget *client)
{
    auto *list = new QComboBox(client);
    list->setObjectName(QStringLiteral("cboKind"));
    list->setGeometry(TwipsToPixels(5520, 90, 2160, 375));
    //: In the list of Explore Curve's kinds of curve: y = mx + c.
    list->addItem(frmExplore::tr("เส้นตรง"));
    //: In the list of Explore Curve's kinds of curve: y = ax² + bx + c.
    list->addItem(frmExplore::tr("พาราโบลา"));
    //: The accessible name of the list of kinds of curve in Explore Curve.
    list->setAccessibleName(frmExplore::tr("ชนิดของเส้นกราฟ"));
    return list;
}

QComboBox *PlaceSpeedList(QWidget *client)
{
    auto *list = new QComboBox(client);
    list->setObjectName(QStringLiteral("cboSpeed"));
    list->setGeometry(TwipsToPixels(4680, 4860, 1095, 375));
    // In the order of graph::SweepSpeed.
    //: In the list of play's speeds in Explore Curve: a sweep in eight seconds.
    list->addItem(frmExplore::tr("ช้า"));
    //: In the list of play's speeds in Explore Curve: a sweep in four seconds.
    list->addItem(frmExplore::tr("ปกติ"));
    //: In the list of play's speeds in Explore Curve: a sweep in two seconds.
    list->addItem(frmExplore::tr("เร็ว"));
    //: The accessible name of the list of play's speeds in Explore Curve.
    list->setAccessibleName(frmExplore::tr("ความเร็วในการเล่น"));
    return list;
}

// A screen reader on Linux names a list by its current item and reads the
// label tied to it beside; the kind's list has none in sight, so an unseen
// one is tied to it.
void TieLabel(QWidget *client, QComboBox *list)
{
    auto *label = new QLabel(list->accessibleName(), client);
    label->setObjectName(QStringLiteral("lblKind"));
    label->setBuddy(list);
    label->hide();
}

// Escape in a box puts back what is in force.
QAction *EscapeIn(QLineEdit *box)
{
    auto *escape = new QAction(box);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WidgetShortcut);
    box->addAction(escape);
    return escape;
}

} // namespace

frmExplore::frmExplore(graph::GraphDocument &document)
    : Form(Design()), m_document(document), lblEquation(bind<QLabel>("lblEquation")), cboKind(PlaceKindList(client())),
      lblName(bindArray<QLabel>("lblName")), sldValue(PlaceSliders(client())),
      cmdPlay(bindArray<QPushButton>("cmdPlay")), txtValue(bindArray<QLineEdit>("txtValue")),
      lblValueFault(bindArray<QLabel>("lblValueFault")), txtFrom(bindArray<QLineEdit>("txtFrom")),
      txtTo(bindArray<QLineEdit>("txtTo")), txtStep(bindArray<QLineEdit>("txtStep")),
      lblRangeFault(bindArray<QLabel>("lblRangeFault")), cmdDraw(bind<QPushButton>("cmdDraw")),
      cmdReplace(bind<QPushButton>("cmdReplace")), cboSpeed(PlaceSpeedList(client())),
      cmdExit(bind<QPushButton>("cmdExit"))
{
    TieLabel(client(), cboKind);
    control<QLabel>("lblSpeed")->setBuddy(cboSpeed);
    // Row by row: the slider, its value, then its range; the buttons last.
    QWidget *previous = nullptr;
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(cboKind);
    handle(cboKind, &QComboBox::activated, &frmExplore::cboKind_Click);
    for (int index = 0; index < Rows; ++index) {
        for (QWidget *control : {static_cast<QWidget *>(sldValue[index]), static_cast<QWidget *>(cmdPlay[index]),
                                 static_cast<QWidget *>(txtValue[index]), static_cast<QWidget *>(txtFrom[index]),
                                 static_cast<QWidget *>(txtTo[index]), static_cast<QWidget *>(txtStep[index])})
            chain(control);
        handle(sldValue[index], &QSlider::valueChanged, &frmExplore::sldValue_Change, index);
        handle(cmdPlay[index], &QPushButton::clicked, &frmExplore::cmdPlay_Click, index);
        handle(txtValue[index], &QLineEdit::textEdited, &frmExplore::txtValue_Change, index);
        handle(txtValue[index], &QLineEdit::returnPressed, &frmExplore::txtValue_Commit, index);
        handleLostFocus(txtValue[index], &frmExplore::txtValue_Commit, index);
        handle(EscapeIn(txtValue[index]), &QAction::triggered, &frmExplore::txtValue_Cancel, index);
        for (QLineEdit *box : {txtFrom[index], txtTo[index], txtStep[index]}) {
            handle(box, &QLineEdit::returnPressed, &frmExplore::Range_Commit, index);
            handleLostFocus(box, &frmExplore::Range_Commit, index);
            handle(EscapeIn(box), &QAction::triggered, &frmExplore::Range_Cancel, index);
        }
    }
    for (QWidget *control : {static_cast<QWidget *>(cmdDraw), static_cast<QWidget *>(cmdReplace),
                             static_cast<QWidget *>(cboSpeed), static_cast<QWidget *>(cmdExit)})
        chain(control);
    handle(cmdDraw, &QPushButton::clicked, &frmExplore::cmdDraw_Click);
    handle(cmdReplace, &QPushButton::clicked, &frmExplore::cmdReplace_Click);
    handle(cboSpeed, &QComboBox::activated, &frmExplore::cboSpeed_Click);
    handle(cmdExit, &QPushButton::clicked, &frmExplore::cmdExit_Click);
    const graph::Exploration &shown = m_document.exploration();
    connect(&shown, &graph::Exploration::started, this, &frmExplore::ShowRows);
    connect(&shown, &graph::Exploration::changed, this, &frmExplore::ShowExploration);
    connect(&shown, &graph::Exploration::startedFromChanged, this, &frmExplore::ShowReplaceable);
    connect(&m_document.sweep(), &graph::ExplorationSweep::sweepingChanged, this, &frmExplore::ShowSweep);
    cboSpeed->setCurrentIndex(static_cast<int>(m_document.sweep().speed()));
    ShowRows();
}

frmExplore::~frmExplore()
{
    m_document.endExploration();
}

// Each row as the exploration starts it: its name, its range, its value.
void frmExplore::ShowRows()
{
    const std::vector<graph::ExploredCoefficient> &coefficients = exploration().coefficients();
    for (int index = 0; index < Rows; ++index) {
        const bool used = static_cast<std::size_t>(index) < coefficients.size();
        for (QWidget *control : {static_cast<QWidget *>(lblName[index]), static_cast<QWidget *>(sldValue[index]),
                                 static_cast<QWidget *>(cmdPlay[index]), static_cast<QWidget *>(txtValue[index]),
                                 static_cast<QWidget *>(lblValueFault[index]), static_cast<QWidget *>(txtFrom[index]),
                                 static_cast<QWidget *>(txtTo[index]), static_cast<QWidget *>(txtStep[index]),
                                 static_cast<QWidget *>(lblRangeFault[index])})
            control->setVisible(used);
        for (const char *name : {"lblFrom", "lblTo", "lblStep"})
            controlArray<QLabel>(name).at(index)->setVisible(used);
        lblValueFault[index]->clear();
        if (!used)
            continue;
        const graph::ExploredCoefficient &coefficient = coefficients[static_cast<std::size_t>(index)];
        lblName[index]->setText(coefficient.name + QStringLiteral(" :"));
        sldValue[index]->setAccessibleName(coefficient.name);
        //: The accessible name of the box of a coefficient's value in Explore Curve: %1 is its letter.
        txtValue[index]->setAccessibleName(tr("ค่า %1").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's smallest value: %1 is its letter.
        txtFrom[index]->setAccessibleName(tr("%1 จาก").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's largest value: %1 is its letter.
        txtTo[index]->setAccessibleName(tr("%1 ถึง").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's step: %1 is its letter.
        txtStep[index]->setAccessibleName(tr("ช่วงห่างของ %1").arg(coefficient.name));
        Range_Cancel(index);
    }
    m_typing.reset();
    {
        const QSignalBlocker quiet(cboKind);
        cboKind->setCurrentIndex(exploration().kind() == graph::ExploredKind::Parabola ? 1 : 0);
    }
    ShowExploration();
    ShowSweep();
    ShowReplaceable();
}

// The sliders, the boxes not being typed in and the equation follow the
// exploration.
void frmExplore::ShowExploration()
{
    const std::vector<graph::ExploredCoefficient> &coefficients = exploration().coefficients();
    for (std::size_t index = 0; index < coefficients.size() && index < Rows; ++index) {
        const graph::ExploredCoefficient &coefficient = coefficients[index];
        const auto row = static_cast<int>(index);
        StepSlider *slider = sldValue[row];
        const QSignalBlocker quiet(slider);
        slider->setStep(coefficient.range.step);
        slider->setRange(static_cast<int>(coefficient.range.firstPosition()),
                         static_cast<int>(coefficient.range.lastPosition()));
        slider->setValue(static_cast<int>(std::llround(coefficient.value / coefficient.range.step)));
        if (m_typing != row)
            txtValue[row]->setText(SingleToText(static_cast<Single>(coefficient.value)));
    }
    lblEquation->setText(exploration().equation());
}

// Each play button says what it does now, to the eye and to a screen reader.
void frmExplore::ShowSweep()
{
    const std::optional<std::size_t> &sweeping = m_document.sweep().sweeping();
    const std::vector<graph::ExploredCoefficient> &coefficients = exploration().coefficients();
    for (std::size_t index = 0; index < coefficients.size() && index < Rows; ++index) {
        const bool playing = sweeping == index;
        const QString &name = coefficients[index].name;
        QPushButton *play = cmdPlay[static_cast<int>(index)];
        if (playing) {
            //: The play button of Explore Curve while its coefficient is swept; at most 48 pixels.
            play->setText(tr("หยุด"));
            //: The accessible name of the button that pauses a coefficient's sweep in Explore Curve: %1 is its letter.
            play->setAccessibleName(tr("หยุดค่า %1").arg(name));
        } else {
            //: The button that sweeps a coefficient back and forth over its range in Explore Curve; at most 48 pixels.
            play->setText(tr("เล่น"));
            //: The accessible name of the button that sweeps a coefficient in Explore Curve: %1 is its letter.
            play->setAccessibleName(tr("เล่นค่า %1").arg(name));
        }
    }
}

void frmExplore::ShowReplaceable()
{
    cmdReplace->setEnabled(exploration().startedFrom().has_value());
}

// A new curve of the kind chosen, keeping the slope (as b) and c; a new
// parabola starts with a = 1.
void frmExplore::cboKind_Click()
{
    const auto kind = cboKind->currentIndex() == 1 ? graph::ExploredKind::Parabola : graph::ExploredKind::Line;
    if (kind == exploration().kind())
        return;
    const graph::Polynomial curve = exploration().curve();
    exploration().start(kind, {kind == graph::ExploredKind::Parabola ? 1.0 : 0.0, curve.b, curve.c});
}

void frmExplore::cboSpeed_Click()
{
    m_document.sweep().setSpeed(static_cast<graph::SweepSpeed>(std::max(cboSpeed->currentIndex(), 0)));
}

void frmExplore::sldValue_Change(int index)
{
    const auto row = static_cast<std::size_t>(index);
    if (m_typing == index)
        m_typing.reset();
    lblValueFault[index]->clear();
    exploration().setValue(row, sldValue[index]->value() * exploration().coefficients().at(row).range.step);
}

// A value is taken as it is typed only once typing on could not make it
// another (2 may be on its way to 20); a refused one says why at once.
void frmExplore::txtValue_Change(int index)
{
    m_typing = index;
    const auto row = static_cast<std::size_t>(index);
    const graph::TypedValue typed =
        graph::ReadTypedValue(txtValue[index]->text(), exploration().coefficients().at(row).range);
    const auto *fault = std::get_if<graph::BoxFault>(&typed.read);
    lblValueFault[index]->setText(typed.verdict == graph::TypedVerdict::Refuse && fault ? fault->message : QString());
    if (typed.verdict == graph::TypedVerdict::Apply)
        exploration().setValue(row, std::get<double>(typed.read));
}

// Enter, or leaving the box: what it holds is taken, or refused with why;
// a refused entry changes nothing.
void frmExplore::txtValue_Commit(int index)
{
    if (m_typing != index)
        return;
    const std::optional<graph::BoxFault> fault =
        exploration().setValueText(static_cast<std::size_t>(index), txtValue[index]->text());
    lblValueFault[index]->setText(fault ? fault->message : QString());
    if (fault)
        return;
    m_typing.reset();
    ShowExploration();
}

void frmExplore::txtValue_Cancel(int index)
{
    if (m_typing == index)
        m_typing.reset();
    lblValueFault[index]->clear();
    ShowExploration();
}

void frmExplore::Range_Commit(int index)
{
    const std::optional<graph::BoxFault> fault = exploration().setRangeTexts(
        static_cast<std::size_t>(index), txtFrom[index]->text(), txtTo[index]->text(), txtStep[index]->text());
    lblRangeFault[index]->setText(fault ? fault->message : QString());
}

// The range boxes show the range in force.
void frmExplore::Range_Cancel(int index)
{
    const std::vector<graph::ExploredCoefficient> &coefficients = exploration().coefficients();
    lblRangeFault[index]->clear();
    if (static_cast<std::size_t>(index) >= coefficients.size())
        return;
    const graph::ExploreRange &range = coefficients[static_cast<std::size_t>(index)].range;
    txtFrom[index]->setText(DoubleToText(range.from));
    txtTo[index]->setText(DoubleToText(range.to));
    txtStep[index]->setText(DoubleToText(range.step));
}

void frmExplore::cmdPlay_Click(int index)
{
    m_document.sweep().toggle(static_cast<std::size_t>(index));
}

void frmExplore::cmdDraw_Click()
{
    m_document.drawExploredCurve();
}

void frmExplore::cmdReplace_Click()
{
    m_document.replaceExploredCurve();
}

void frmExplore::Form_Unload()
{
    m_document.endExploration();
}

void frmExplore::cmdExit_Click()
{
    Unload(*this);
}
