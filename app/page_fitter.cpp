#include "page_fitter.h"

#include "app/frmcontrol.h"
#include "dialogs/frmlinear.h"
#include "dialogs/frmopt.h"
#include "dialogs/frmpara.h"
#include "graph/window/frmgraph.h"
#include "platform/forms/page.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The panel's menu bar, which its design does not count, with room to spare
// for the page's fonts: the layout needs it before any window can be measured.
constexpr int PanelMenuHeight = 26;

} // namespace

page_layout::WindowSizes DesignedWindowSizes()
{
    const QSize dialogs[] = {frmLinear::ClientSize(), frmPara::ClientSize(), frmOpt::ClientSize()};
    QSize largest;
    for (const QSize &dialog : dialogs)
        largest = largest.expandedTo(dialog);
    return {.graph = frmGraph::ClientSize() + QSize(2, 2), // its border
            .panel = frmControl::ClientSize() + QSize(0, PanelMenuHeight),
            .largestDialog = largest};
}

namespace {

page_layout::Fit FitThePage(const page_layout::WindowSizes &sizes, QSize tool = {})
{
    return page_layout::FitPage(platform::PageViewport(), sizes, platform::PageWindowFrame(), tool);
}

} // namespace

void PageFitter::ScaleThePage()
{
    if (platform::PageIsFitted())
        platform::SetPageScale(FitThePage(DesignedWindowSizes()).scale);
}

PageFitter::PageFitter() : m_sizes(DesignedWindowSizes()), m_fit(FitThePage(m_sizes))
{
    // Turning a phone resizes the page: the screen follows it.
    connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, &PageFitter::refit);
}

void PageFitter::place(platform::Form &form, page_layout::Role role)
{
    std::erase_if(m_windows, [&form](const auto &window) { return !window.first || window.first == &form; });
    m_windows.emplace_back(&form, role);
    if (role != page_layout::Role::Tool) {
        put(form, role);
        return;
    }
    // The page makes room for a tool window while it is open.
    connect(&form, &QObject::destroyed, this, [this](const QObject *gone) {
        std::erase_if(m_windows, [gone](const auto &window) { return !window.first || window.first.data() == gone; });
        refit();
    });
    refit();
}

QSize PageFitter::openTool() const
{
    QSize largest;
    for (const auto &[form, role] : m_windows) {
        if (form && role == page_layout::Role::Tool)
            largest = largest.expandedTo(form->size());
    }
    return largest;
}

void PageFitter::refit()
{
    const page_layout::Fit fit = FitThePage(m_sizes, openTool());
    const bool scaled = !qFuzzyCompare(fit.scale, m_fit.scale);
    m_fit = fit;
    // The windows go to their places once the screen has taken the new scale,
    // which changes it again and brings them here.
    if (scaled) {
        platform::SetPageScale(fit.scale);
        return;
    }
    for (const auto &[form, role] : m_windows) {
        if (form)
            put(*form, role);
    }
}

void PageFitter::put(platform::Form &form, page_layout::Role role) const
{
    const QMarginsF cssFrame =
        (form.windowFlags() & Qt::FramelessWindowHint) ? QMarginsF() : platform::PageWindowFrame();
    const QMargins frame = (cssFrame / m_fit.scale).toMargins();
    const QPoint corner = page_layout::FramePlace(m_fit, m_sizes.graph, role, form.size().grownBy(frame));
    const QRect geometry(corner + QPoint(frame.left(), frame.top()), form.size());
    form.setGeometry(geometry);
    // After a new scale the window keeps its old size in the page's pixels,
    // while the widget takes its place as unchanged: the window is told too.
    if (QWindow *window = form.windowHandle()) {
        window->setGeometry(geometry);
        // Qt 6.4 draws a window's widgets and pictures again for a new pixel
        // ratio only as the window changes screens: so it is told.
        emit window->screenChanged(window->screen());
    }
}
