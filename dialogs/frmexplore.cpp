#include "frmexplore.h"

#include "platform/core/values.h"
#include "platform/forms/page.h"
#include "platform/forms/step_slider.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <array>
#include <utility>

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

// Play's speeds, slow to fast: a sweep in eight, four or two seconds.
constexpr std::array SweepSpeeds{0.5, 1.0, 2.0};
constexpr int NormalSpeed = 1;

QComboBox *PlaceSpeedList(QWidget *client)
{
    auto *list = new QComboBox(client);
    list->setObjectName(QStringLiteral("cboSpeed"));
    list->setGeometry(TwipsToPixels(4680, 4860, 1095, 375));
    //: In the list of play's speeds in Explore Curve: a sweep in eight seconds.
    list->addItem(frmExplore::tr("ช้า"));
    //: In the list of play's speeds in Explore Curve: a sweep in four seconds.
    list->addItem(frmExplore::tr("ปกติ"));
    //: In the list of play's speeds in Explore Curve: a sweep in two seconds.
    list->addItem(frmExplore::tr("เร็ว"));
    list->setCurrentIndex(NormalSpeed);
    //: The accessible name of the list of play's speeds in Explore Curve.
    list->setAccessibleName(frmExplore::tr("ความเร็วในการเล่น"));
    return list;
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
      cmdExit(bind<QPushButton>("cmdExit")), tmrSweep(new platform::FrameTicker(this))
{
    tmrSweep->setObjectName(QStringLiteral("tmrSweep"));
    handle(tmrSweep, &platform::FrameTicker::timeout, &frmExplore::tmrSweep_Timer);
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
        for (QLineEdit *box : {txtFrom[index], txtTo[index], txtStep[index]})
            handle(box, &QLineEdit::textEdited, &frmExplore::Range_Change, index);
    }
    for (QWidget *control : {static_cast<QWidget *>(cmdDraw), static_cast<QWidget *>(cmdReplace),
                             static_cast<QWidget *>(cboSpeed), static_cast<QWidget *>(cmdExit)})
        chain(control);
    handle(cmdDraw, &QPushButton::clicked, &frmExplore::cmdDraw_Click);
    handle(cmdReplace, &QPushButton::clicked, &frmExplore::cmdReplace_Click);
    handle(cmdExit, &QPushButton::clicked, &frmExplore::cmdExit_Click);
    connect(&m_exploration, &graph::Exploration::changed, this, &frmExplore::StopSweepOnChange);
    connect(&m_exploration, &graph::Exploration::changed, this, &frmExplore::ShowExploration);
    const graph::GraphModel *drawing = &m_document.model();
    connect(drawing, &graph::GraphModel::lastCurveRemoved, this, &frmExplore::FollowGraph);
    connect(drawing, &graph::GraphModel::recordReplaced, this, &frmExplore::FollowGraph);
    Explore(std::nullopt);
    // The graph's handles move the same coefficients.
    m_document.overlays().setExploration(&m_exploration);
}

frmExplore::~frmExplore()
{
    if (m_document.overlays().exploration() == &m_exploration)
        m_document.overlays().setExploration(nullptr);
}

void frmExplore::Explore(std::optional<std::size_t> drawn)
{
    const std::vector<graph::RecordedCurve> &curves = m_document.model().record().curves();
    const auto explorable = [&curves](std::size_t index) {
        return index < curves.size() && graph::PolynomialOf(curves[index]).has_value();
    };
    if (!drawn || !explorable(*drawn)) {
        drawn.reset();
        for (std::size_t index = curves.size(); index-- > 0 && !drawn;)
            if (explorable(index))
                drawn = index;
    }
    if (drawn) {
        const graph::RecordedCurve &curve = curves[*drawn];
        const auto kind = std::holds_alternative<graph::RecordedParabola>(curve) ? graph::ExploredKind::Parabola
                                                                                 : graph::ExploredKind::Line;
        m_exploration.start(kind, *graph::PolynomialOf(curve), drawn);
    } else {
        m_exploration.start(graph::ExploredKind::Line, graph::Polynomial{0, 1, 0});
    }
    ShowRows();
}

void frmExplore::Explore(const graph::ExplorationState &state)
{
    m_exploration.restore(state);
    ShowRows();
}

// Each row as the exploration starts it: its name, its range, its value.
void frmExplore::ShowRows()
{
    const std::vector<graph::ExploredCoefficient> &coefficients = m_exploration.coefficients();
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
        lblRangeFault[index]->clear();
        if (!used)
            continue;
        const graph::ExploredCoefficient &coefficient = coefficients[static_cast<std::size_t>(index)];
        lblName[index]->setText(coefficient.name + QStringLiteral(" :"));
        sldValue[index]->setAccessibleName(coefficient.name);
        //: The accessible name of the button that sweeps a coefficient in Explore Curve: %1 is its letter.
        cmdPlay[index]->setAccessibleName(tr("เล่นค่า %1").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's value in Explore Curve: %1 is its letter.
        txtValue[index]->setAccessibleName(tr("ค่า %1").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's smallest value: %1 is its letter.
        txtFrom[index]->setAccessibleName(tr("%1 จาก").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's largest value: %1 is its letter.
        txtTo[index]->setAccessibleName(tr("%1 ถึง").arg(coefficient.name));
        //: The accessible name of the box of a coefficient's step: %1 is its letter.
        txtStep[index]->setAccessibleName(tr("ช่วงห่างของ %1").arg(coefficient.name));
        txtFrom[index]->setText(DoubleToText(coefficient.range.from));
        txtTo[index]->setText(DoubleToText(coefficient.range.to));
        txtStep[index]->setText(DoubleToText(coefficient.range.step));
    }
    m_typing.reset();
    ShowExploration();
}

// The sliders, the boxes not being typed in, the equation and the curve over
// the graph follow the exploration.
void frmExplore::ShowExploration()
{
    const std::vector<graph::ExploredCoefficient> &coefficients = m_exploration.coefficients();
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
    lblEquation->setText(m_exploration.equation());
    {
        const QSignalBlocker quiet(cboKind);
        cboKind->setCurrentIndex(m_exploration.kind() == graph::ExploredKind::Parabola ? 1 : 0);
    }
    m_document.overlays().setExploredCurve(m_exploration.curve());
    cmdReplace->setEnabled(m_exploration.drawn().has_value());
}

// The curve explored stays the drawn one it started from while that is
// drawn at its place; undone or cleared, there is nothing to replace.
void frmExplore::FollowGraph()
{
    const std::optional<std::size_t> &drawn = m_exploration.drawn();
    if (!drawn)
        return;
    const std::vector<graph::RecordedCurve> &curves = m_document.model().record().curves();
    const bool parabola = m_exploration.kind() == graph::ExploredKind::Parabola;
    const bool same =
        *drawn < curves.size() && (parabola ? std::holds_alternative<graph::RecordedParabola>(curves[*drawn])
                                            : std::holds_alternative<graph::RecordedLinear>(curves[*drawn]));
    if (!same)
        m_exploration.setDrawn(std::nullopt);
    cmdReplace->setEnabled(m_exploration.drawn().has_value());
}

// A new curve of the kind chosen, keeping the slope (as b) and c; a new
// parabola starts with a = 1.
void frmExplore::cboKind_Click()
{
    const auto kind = cboKind->currentIndex() == 1 ? graph::ExploredKind::Parabola : graph::ExploredKind::Line;
    if (kind == m_exploration.kind())
        return;
    const graph::Polynomial curve = m_exploration.curve();
    m_exploration.start(kind, {kind == graph::ExploredKind::Parabola ? 1.0 : 0.0, curve.b, curve.c});
    ShowRows();
}

void frmExplore::sldValue_Change(int index)
{
    const auto row = static_cast<std::size_t>(index);
    m_typing.reset();
    lblValueFault[index]->clear();
    m_exploration.setValue(row, sldValue[index]->value() * m_exploration.coefficients().at(row).range.step);
}

// A bad entry says so beside its box and changes nothing.
void frmExplore::txtValue_Change(int index)
{
    m_typing = index;
    const std::optional<graph::ExploreFault> fault =
        m_exploration.setValueText(static_cast<std::size_t>(index), txtValue[index]->text());
    lblValueFault[index]->setText(fault ? fault->message : QString());
}

void frmExplore::Range_Change(int index)
{
    m_typing.reset();
    const std::optional<graph::ExploreFault> fault = m_exploration.setRangeTexts(
        static_cast<std::size_t>(index), txtFrom[index]->text(), txtTo[index]->text(), txtStep[index]->text());
    lblRangeFault[index]->setText(fault ? fault->message : QString());
}

// Play on a row sweeps its value from where it is, up first unless at the
// top; play on the row sweeping pauses it.
void frmExplore::cmdPlay_Click(int index)
{
    const bool pausing = m_sweeping == index;
    StopSweep();
    if (pausing)
        return;
    const graph::ExploredCoefficient &coefficient = m_exploration.coefficients().at(static_cast<std::size_t>(index));
    m_sweep = {coefficient.value, coefficient.value >= coefficient.range.to ? -1 : 1};
    m_sweeping = index;
    //: The play button of Explore Curve while its coefficient is swept; at most 48 pixels.
    cmdPlay[index]->setText(tr("หยุด"));
    m_sweepClock.start();
    tmrSweep->start();
}

void frmExplore::tmrSweep_Timer()
{
    if (!m_sweeping)
        return;
    // A hidden page shows nothing moving: play stops rather than run unseen.
    if (PageIsHidden()) {
        StopSweep();
        return;
    }
    const auto row = static_cast<std::size_t>(*m_sweeping);
    // From the clock, not the ticks: as fast as the screen shows it, whatever
    // the pace of its frames.
    const double speed = SweepSpeeds.at(static_cast<std::size_t>(std::max(cboSpeed->currentIndex(), 0)));
    m_sweep = graph::SweptOn(m_exploration.coefficients().at(row).range, m_sweep,
                             speed * static_cast<double>(m_sweepClock.restart()));
    m_sweepMoving = true;
    m_exploration.setValue(row, m_sweep.value);
    m_sweepMoving = false;
}

void frmExplore::StopSweep()
{
    tmrSweep->stop();
    if (m_sweeping)
        //: The button that sweeps a coefficient back and forth over its range in Explore Curve; at most 48 pixels.
        cmdPlay[*m_sweeping]->setText(tr("เล่น"));
    m_sweeping.reset();
}

// Anything but the sweep that moves the curve stops it: a slider, a box, a
// handle, another curve to explore.
void frmExplore::StopSweepOnChange()
{
    if (!m_sweepMoving)
        StopSweep();
}

void frmExplore::cmdDraw_Click()
{
    const graph::Polynomial curve = m_exploration.curve();
    const std::size_t before = m_document.model().record().curves().size();
    if (m_exploration.kind() == graph::ExploredKind::Line)
        m_document.plotLinear(static_cast<Single>(curve.b), static_cast<Single>(curve.c));
    else
        m_document.plotParabola(static_cast<Single>(curve.a), static_cast<Single>(curve.b),
                                static_cast<Single>(curve.c));
    // What is replaced from now on is the curve just drawn.
    const std::size_t after = m_document.model().record().curves().size();
    if (after > before)
        m_exploration.setDrawn(after - 1);
    cmdReplace->setEnabled(m_exploration.drawn().has_value());
}

void frmExplore::cmdReplace_Click()
{
    const std::optional<std::size_t> drawn = m_exploration.drawn();
    if (!drawn)
        return;
    const graph::Polynomial curve = m_exploration.curve();
    if (m_exploration.kind() == graph::ExploredKind::Line)
        m_document.model().replaceCurve(
            *drawn, graph::RecordedLinear{static_cast<Single>(curve.b), static_cast<Single>(curve.c), {}});
    else
        m_document.model().replaceCurve(
            *drawn,
            graph::RecordedParabola{
                static_cast<Single>(curve.a), static_cast<Single>(curve.b), static_cast<Single>(curve.c), {}, 0});
}

void frmExplore::Form_Unload()
{
    StopSweep();
    m_document.overlays().setExploredCurve(std::nullopt);
    m_document.overlays().setExploration(nullptr);
}

void frmExplore::cmdExit_Click()
{
    Unload(*this);
}
