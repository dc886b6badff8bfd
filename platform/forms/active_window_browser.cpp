#include "active_window.h"

#include <QDialog>
#include <QWindow>

namespace platform {

void ShowModalOverActiveWindow(QDialog *dialog)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    dialog->setParent(owner, dialog->windowFlags());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(dialog, &QDialog::finished, [owner] { GiveActivationBack(owner); });
    // The browser activates windows as it gets to them: one that comes after
    // the dialog, as the panel does at start-up, would take its keys.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, dialog, [dialog](const QWindow *focus) {
        if (focus && focus != dialog->windowHandle() && QApplication::activeModalWidget() == dialog)
            dialog->activateWindow();
    });
    dialog->show();
}

} // namespace platform
