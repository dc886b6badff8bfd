/*
 * Shows a blocking critical message over the active window, then reactivates that window; the
 * button pressed is ignored.
 */
#include "error_message.h"

#include "active_window.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void ShowErrorMessage(const RuntimeError &error)
{
    OverActiveWindow([&error](QWidget *owner) {
        return QMessageBox::critical(owner, QApplication::applicationDisplayName(), ReportText(error));
    });
}

} // namespace platform
