#include "color_dialog.h"

#include "active_window.h"

#include <QColorDialog>

namespace platform {

void AskColor(const QColor &initial, const std::function<void(const QColor &chosen)> &answer)
{
    auto *dialog = new QColorDialog(initial);
    ShowModalOverActiveWindow(dialog);
    // After the activation has gone back to the window that asked.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, answer](int result) {
        answer(result == QDialog::Accepted ? dialog->selectedColor() : QColor());
    });
}

} // namespace platform
