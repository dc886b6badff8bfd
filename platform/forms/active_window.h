#pragma once

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

class QDialog;

namespace platform {

// A window manager does not always give the activation back to a tool
// window when a modal window over it closes.
inline void GiveActivationBack(const QPointer<QWidget> &owner)
{
    if (owner && owner->isVisible()) {
        owner->raise();
        owner->activateWindow();
    }
}

// Runs a modal window (a message, a picker) over the active window, then
// makes that window active again.
template <class ShowModal> auto OverActiveWindow(ShowModal &&showModal)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const auto giveBack = qScopeGuard([&owner] { GiveActivationBack(owner); });
    return showModal(owner.data());
}

// A page cannot wait for a modal window inside the handler that opens it:
// this shows the dialog modal over the active window, which owns it, and
// returns; the caller goes on from the dialog's signals. Closing the dialog
// deletes it and makes that window active again.
void ShowModalOverActiveWindow(QDialog *dialog);

} // namespace platform
