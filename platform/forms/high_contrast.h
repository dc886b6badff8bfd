#pragma once

#include <QColor>

#include <optional>

namespace platform {

// The highlight color of the user's high-contrast setting while it is on.
std::optional<QColor> HighContrastHighlight();

} // namespace platform
