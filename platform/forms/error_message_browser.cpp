#include "error_message.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace platform {

void ShowErrorMessage(const RuntimeError &error)
{
    // A page cannot wait for the message inside the handler of the key that
    // raised the error: the message is shown modal, the handler returns, and
    // closing the message gives the activation back.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    auto *box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), ReportText(error),
                                QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, [owner] {
        if (owner && owner->isVisible()) {
            owner->raise();
            owner->activateWindow();
        }
    });
    // The browser activates windows as it gets to them: one that comes after
    // the message, as the panel does at start-up, would take its keys.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, box, [box](const QWindow *focus) {
        if (focus && focus != box->windowHandle() && QApplication::activeModalWidget() == box)
            box->activateWindow();
    });
    box->show();
}

} // namespace platform
