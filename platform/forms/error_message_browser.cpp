#include "error_message.h"

#include "active_window.h"

#include <QMessageBox>

namespace platform {

void ShowErrorMessage(const RuntimeError &error)
{
    // Shown, not waited for: the handler of the key that raised the error
    // returns, and closing the message gives the activation back.
    ShowModalOverActiveWindow(new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                              ReportText(error), QMessageBox::Ok));
}

} // namespace platform
