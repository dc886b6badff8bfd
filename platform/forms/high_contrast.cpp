#include "high_contrast.h"

namespace platform {

// Elsewhere Qt 6.4 tells of no high-contrast setting: the marks keep their own colors.
std::optional<QColor> HighContrastHighlight()
{
    return std::nullopt;
}

} // namespace platform
