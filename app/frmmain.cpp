#include "frmmain.h"

#include "app/frmcontrol.h"
#include "app/pictures.h"
#include "graph/window/frmgraph.h"
#include "platform/forms/page.h"
#include "platform/forms/system_colors.h"

#include <QTimer>

#include <algorithm>
#include <utility>

using namespace platform;

namespace {

constexpr int SplashMilliseconds = 1000;

FormDesign Design()
{
    using enum ControlKind;
    const ControlLook underBanner{.backColor = vbTitleBarText};
    return {
        .titleBar = false,
        .closeBox = false,
        .clientWidth = 6945,
        .clientHeight = 2700,
        .placement = Placement::CenterScreen,
        .showInTaskbar = true,
        .backColor = vbTitleBarText,
        .icon = ProgramIcon,
        // clang-format off
        .controls = {
            // name     kind   left   top  width height  tab         caption
            {"Image1", Image,     0,    0, 6960,  2250, NoTabIndex, {},                                    {.picture = SplashBanner, .description = QStringLiteral("Curvista 1.0, Brisvane")}},
            //: Under the splash window's banner, at the right; one line of at most 81 pixels.
            {"Label1", Label,  5640, 2280, 1215,   255, 0,          frmMain::tr("Version 1.00"),            underBanner},
            //: Under the splash window's banner, at the left; one line of at most 329 pixels.
            {"Label2", Label,   120, 2280, 4935,   255, 1,          frmMain::tr("Developer : Orvandel"),    underBanner},
        },
        // clang-format on
    };
}

// A page shows the splash's picture from the moment it begins to open: the
// program's own splash keeps what remains of the second, none if it came late.
int SplashRemaining()
{
    const double shownFor = platform::PageAgeMilliseconds().value_or(0);
    return static_cast<int>(std::clamp(SplashMilliseconds - shownFor, 0.0, static_cast<double>(SplashMilliseconds)));
}

} // namespace

frmMain::frmMain() : Form(Design()), m_timer1(new QTimer(this))
{
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The designed second, not a coarse timer's second give or take 5 %.
    m_timer1->setTimerType(Qt::PreciseTimer);
    m_timer1->setInterval(SplashRemaining());
    handle(m_timer1, &QTimer::timeout, &frmMain::Timer1_Timer);
    m_timer1->start();
}

void frmMain::paintEvent(QPaintEvent *event)
{
    Form::paintEvent(event);
    // After the splash is on the screen, not before it.
    if (!std::exchange(m_followingWindowsAsked, true))
        QTimer::singleShot(0, this, [this] { RunHandler([this] { loadTheWindowsThatFollow(); }); });
}

void frmMain::loadTheWindowsThatFollow()
{
    Instance<frmControl>();
    Instance<frmGraph>();
}

void frmMain::Timer1_Timer()
{
    TickCount = AddInteger(TickCount, 1);
    if (TickCount != 1)
        return;
    Instance<frmControl>().Show();
    Instance<frmGraph>().Show();
    Unload(*this);
}
