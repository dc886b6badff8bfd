#pragma once

#include <QColor>

#include <functional>

namespace platform {

// Asks for a colour in Qt's colour dialog, modal over the active window.
// answer gets the colour chosen, or an invalid colour when the user cancels:
// at once on the desktops, and in a page, which cannot wait, once the
// dialog has closed (never, if the active window closes first).
void AskColor(const QColor &initial, const std::function<void(const QColor &chosen)> &answer);

} // namespace platform
