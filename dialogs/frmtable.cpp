#include "frmtable.h"

#include "graph/engine/key_points.h"
#include "platform/forms/actions_menu.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

using namespace platform;

namespace {

FormDesign Design()
{
    using enum ControlKind;
    const ControlLook fault{.foreColor = RGB(192, 0, 0), .wordWrap = true};
    const ControlLook plotButton{.isDefault = true};
    return {
        //: Title of the table of values.
        .caption = frmTable::tr("ตารางค่า"),
        .border = BorderStyle::FixedToolWindow,
        .clientWidth = 4800,
        .clientHeight = 6840,
        .showInTaskbar = false,
        // clang-format off
        .controls = {
            // name           kind          left   top  width height tab caption
            //: Before the list of the drawn curves; at most 78 pixels.
            {"lblCurve",      Label,         120,  150, 1170,   315,  0, frmTable::tr("เส้นกราฟ :")},
            //: Before the box for the first x of the table; at most 78 pixels.
            {"lblFrom",       Label,         120,  660, 1170,   315,  2, frmTable::tr("x ตั้งแต่ :")},
            {"txtFrom",       TextBox,      1320,  630, 1095,   375,  3, QStringLiteral("-5")},
            {"lblFromFault",  Label,        2520,  570, 2160,   495,  4, {}, fault},
            //: Before the box for the last x of the table; at most 78 pixels.
            {"lblTo",         Label,         120, 1140, 1170,   315,  5, frmTable::tr("x ถึง :")},
            {"txtTo",         TextBox,      1320, 1110, 1095,   375,  6, QStringLiteral("5")},
            {"lblToFault",    Label,        2520, 1050, 2160,   495,  7, {}, fault},
            //: Before the box for the step between the table's x values; at most 78 pixels.
            {"lblStep",       Label,         120, 1620, 1170,   315,  8, frmTable::tr("ช่วงห่าง :")},
            {"txtStep",       TextBox,      1320, 1590, 1095,   375,  9, QStringLiteral("1")},
            {"lblStepFault",  Label,        2520, 1530, 2160,   495, 10, {}, fault},
            //: The button that marks the table's points on the graph; at most 96 pixels.
            {"cmdPlot",       CommandButton, 120, 6240, 1440,   495, 12, frmTable::tr("เขียนจุด"), plotButton},
            //: The button that copies the table as text; at most 96 pixels.
            {"cmdCopy",       CommandButton,1680, 6240, 1440,   495, 13, frmTable::tr("คัดลอกตาราง")},
            //: The button that closes the table; at most 96 pixels.
            {"cmdExit",       CommandButton,3240, 6240, 1440,   495, 14, frmTable::tr("ปิดหน้าต่างนี้")},
        },
        // clang-format on
    };
}

// The controls the design's kinds lack, placed in its twips, named like the
// rest, and put in the tab order after the control before them.
template <class W> W *Place(QWidget *client, const char *name, QRect twips, QWidget *after)
{
    auto *control = new W(client);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(TwipsToPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    QWidget::setTabOrder(after, control);
    return control;
}

} // namespace

frmTable::frmTable(graph::GraphDocument &document)
    : Form(Design()), m_document(document),
      cboCurve(Place<QComboBox>(client(), "cboCurve", {1320, 90, 3360, 375}, bind<QLabel>("lblCurve"))),
      txtFrom(bind<QLineEdit>("txtFrom")), txtTo(bind<QLineEdit>("txtTo")), txtStep(bind<QLineEdit>("txtStep")),
      lblFromFault(bind<QLabel>("lblFromFault")), lblToFault(bind<QLabel>("lblToFault")),
      lblStepFault(bind<QLabel>("lblStepFault")),
      grdValues(Place<QTableView>(client(), "grdValues", {120, 2100, 4560, 3960}, txtStep)),
      cmdPlot(bind<QPushButton>("cmdPlot")), cmdCopy(bind<QPushButton>("cmdCopy")),
      cmdExit(bind<QPushButton>("cmdExit")),
      //: The table's context-menu command that opens Explore Curve on the chosen curve.
      mnuExplore(new QAction(tr("สำรวจเส้นกราฟนี้…"), this))
{
    // From the keyboard anywhere in the window, and from the list's and the
    // table's context menus: the window's pixels stay as they are.
    mnuExplore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuExplore->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuExplore);
    for (QWidget *offering : {static_cast<QWidget *>(cboCurve), static_cast<QWidget *>(grdValues)}) {
        offering->addAction(mnuExplore);
        OfferActionsInContextMenu(offering);
    }
    handle(mnuExplore, &QAction::triggered, &frmTable::mnuExplore_Click);
    QWidget::setTabOrder(grdValues, cmdPlot);
    //: Shown in the list of curves while none is drawn.
    cboCurve->setPlaceholderText(tr("ยังไม่ได้เขียนกราฟ"));
    //: The accessible name of the list of drawn curves.
    cboCurve->setAccessibleName(tr("เส้นกราฟ"));
    //: The accessible name of the table of x and y values.
    grdValues->setAccessibleName(tr("ตารางค่า x และ y"));
    grdValues->setModel(&m_values);
    grdValues->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdValues->verticalHeader()->hide();
    // Rows as tall as the boxes' text needs: more of the table in view.
    grdValues->verticalHeader()->setDefaultSectionSize(grdValues->fontMetrics().height() + 6);
    grdValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons; the arrows move within the table.
    grdValues->setTabKeyNavigation(false);
    //: The accessible name of the box for the first x of the table.
    txtFrom->setAccessibleName(tr("x ตั้งแต่"));
    //: The accessible name of the box for the last x of the table.
    txtTo->setAccessibleName(tr("x ถึง"));
    //: The accessible name of the box for the step between x values.
    txtStep->setAccessibleName(tr("ช่วงห่าง"));
    handle(cboCurve, &QComboBox::activated, &frmTable::cboCurve_Click);
    for (QLineEdit *box : {txtFrom, txtTo, txtStep}) {
        handle(box, &QLineEdit::textChanged, &frmTable::Range_Change);
        box->installEventFilter(this);
    }
    handle(cmdPlot, &QPushButton::clicked, &frmTable::cmdPlot_Click);
    handle(cmdCopy, &QPushButton::clicked, &frmTable::cmdCopy_Click);
    handle(cmdExit, &QPushButton::clicked, &frmTable::cmdExit_Click);
    const graph::GraphModel *drawing = &m_document.model();
    connect(drawing, &graph::GraphModel::curveAdded, this, &frmTable::CurveAdded);
    connect(drawing, &graph::GraphModel::lastCurveRemoved, this, &frmTable::LastCurveRemoved);
    connect(drawing, &graph::GraphModel::recordReplaced, this, &frmTable::ListCurves);
}

void frmTable::Form_Load()
{
    ListCurves();
}

void frmTable::Form_Unload()
{
    m_document.overlays().setTable(std::nullopt);
}

// A box, asked before the window's shortcuts, keeps Ctrl+E for the end of its
// line on X11: Explore's shortcut goes first while a curve is chosen, and the
// box has the key back while none is.
bool frmTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && mnuExplore->isEnabled() &&
        QKeySequence(static_cast<QKeyEvent *>(event)->keyCombination()) == mnuExplore->shortcut())
        return true;
    return Form::eventFilter(watched, event);
}

// The record's curve at that place as the list offers it: lines and parabolas.
std::optional<frmTable::Listed> frmTable::ListedOf(const graph::DrawingRecord &record, std::size_t index)
{
    const graph::RecordedCurve &drawn = record.curves().at(index);
    const std::optional<graph::Polynomial> curve = graph::PolynomialOf(drawn);
    if (!curve)
        return std::nullopt;
    return Listed{index, *curve, std::visit([](const auto &recorded) { return recorded.color; }, drawn)};
}

const frmTable::Listed *frmTable::Chosen() const
{
    const int row = cboCurve->currentIndex();
    return row >= 0 && static_cast<std::size_t>(row) < m_listed.size() ? &m_listed[static_cast<std::size_t>(row)]
                                                                       : nullptr;
}

// The list holds the drawn lines and parabolas in the order drawn. The chosen
// one stays chosen while it is drawn; a curve drawn since is chosen instead,
// and the last one where the chosen was undone or cleared. The list is made
// anew when the whole record is; otherwise it changes by the curve that did.
void frmTable::ListCurves()
{
    const graph::DrawingRecord &record = m_document.model().record();
    std::vector<Listed> listed;
    for (std::size_t i = 0; i < record.curves().size(); ++i) {
        if (std::optional<Listed> curve = ListedOf(record, i))
            listed.push_back(*curve);
    }
    const Listed *chosen = Chosen();
    const bool same = chosen && std::any_of(listed.begin(), listed.end(),
                                            [chosen](const Listed &curve) { return curve.index == chosen->index; });
    const bool newCurve = !listed.empty() && (m_listed.empty() || listed.back().index > m_listed.back().index);
    std::size_t choice = listed.empty() ? 0 : listed.size() - 1;
    if (same && !newCurve)
        choice = static_cast<std::size_t>(
            std::find_if(listed.begin(), listed.end(),
                         [chosen](const Listed &curve) { return curve.index == chosen->index; }) -
            listed.begin());
    m_listed = std::move(listed);
    {
        const QSignalBlocker quiet(cboCurve);
        cboCurve->clear();
        for (const Listed &curve : m_listed)
            cboCurve->addItem(graph::EquationOf(curve.curve));
    }
    Choose(m_listed.empty() ? -1 : static_cast<int>(choice));
}

void frmTable::CurveAdded(std::size_t index)
{
    const std::optional<Listed> curve = ListedOf(m_document.model().record(), index);
    if (!curve)
        return;
    m_listed.push_back(*curve);
    {
        const QSignalBlocker quiet(cboCurve);
        cboCurve->addItem(graph::EquationOf(curve->curve));
    }
    Choose(static_cast<int>(m_listed.size()) - 1);
}

void frmTable::LastCurveRemoved()
{
    if (m_listed.empty() || m_listed.back().index < m_document.model().record().curves().size())
        return;
    const int removed = static_cast<int>(m_listed.size()) - 1;
    const bool wasChosen = cboCurve->currentIndex() == removed;
    m_listed.pop_back();
    {
        const QSignalBlocker quiet(cboCurve);
        cboCurve->removeItem(removed);
    }
    if (wasChosen)
        Choose(removed - 1);
}

void frmTable::Choose(int row)
{
    {
        const QSignalBlocker quiet(cboCurve);
        cboCurve->setCurrentIndex(row);
    }
    ShowRows();
}

void frmTable::cboCurve_Click()
{
    ShowRows();
}

// A box in fault says so beside it and changes nothing; the others' faults
// go once every box is good.
void frmTable::Range_Change()
{
    const std::variant<graph::TableRange, graph::BoxFault> read =
        graph::ReadTableRange(txtFrom->text(), txtTo->text(), txtStep->text());
    const auto *fault = std::get_if<graph::BoxFault>(&read);
    const std::pair<QLabel *, graph::Box> labels[] = {
        {lblFromFault, graph::Box::From}, {lblToFault, graph::Box::To}, {lblStepFault, graph::Box::Step}};
    for (const auto &[label, box] : labels)
        label->setText(fault && fault->box == box ? fault->message : QString());
    if (fault)
        return;
    m_values.setRange(std::get<graph::TableRange>(read));
    ShowRows();
}

void frmTable::ShowRows()
{
    const Listed *chosen = Chosen();
    m_values.setCurve(chosen ? std::optional(chosen->curve) : std::nullopt);
    m_document.overlays().setTable(chosen ? std::optional(graph::TableShown{chosen->index, m_values.range()})
                                          : std::nullopt);
    cmdPlot->setEnabled(!rows().empty());
    cmdCopy->setEnabled(!rows().empty());
    mnuExplore->setEnabled(Chosen() != nullptr);
}

void frmTable::cmdPlot_Click()
{
    if (const Listed *chosen = Chosen())
        m_document.plotDots(graph::DotsOf(rows()), chosen->color);
}

void frmTable::mnuExplore_Click()
{
    if (const Listed *chosen = Chosen())
        emit exploreWanted(chosen->index);
}

void frmTable::cmdCopy_Click()
{
    QGuiApplication::clipboard()->setText(graph::TableText(rows()));
}

void frmTable::cmdExit_Click()
{
    Unload(*this);
}
