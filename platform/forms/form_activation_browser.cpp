#include "form_activation.h"

#include "form.h"

#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The forms in the order they were last brought forward, the latest last.
std::vector<QPointer<Form>> &BroughtForward()
{
    static std::vector<QPointer<Form>> order;
    return order;
}

} // namespace

void NoteBroughtForward(Form &form)
{
    std::vector<QPointer<Form>> &order = BroughtForward();
    std::erase_if(order, [&form](const QPointer<Form> &other) { return !other || other == &form; });
    order.emplace_back(&form);
    // The page's window system queues the activation asked for, and the
    // browser may draw the next frame before the queue is read: the window
    // would show inactive for that frame.
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
}

void PassActivationOn(Form &form)
{
    std::vector<QPointer<Form>> &order = BroughtForward();
    std::erase_if(order, [&form](const QPointer<Form> &other) { return !other || other == &form; });
    const auto shown = std::find_if(order.rbegin(), order.rend(),
                                    [](const QPointer<Form> &other) { return other && other->isVisible(); });
    if (shown != order.rend())
        QObject::connect(&form, &QObject::destroyed, *shown, [active = *shown] {
            if (QWindow *window = active->windowHandle(); window && active->isVisible())
                window->requestActivate();
        });
}

} // namespace platform
