/*
 * Answers with the blocking dialog's colour, invalid on cancel, once activation is back with the
 * asking window.
 */
#include "color_dialog.h"

#include "active_window.h"

#include <QColorDialog>

namespace platform {

void AskColor(const QColor &initial, const std::function<void(const QColor &chosen)> &answer)
{
    answer(OverActiveWindow([&initial](QWidget *owner) { return QColorDialog::getColor(initial, owner); }));
}

} // namespace platform
