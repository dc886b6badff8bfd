#include "high_contrast.h"

#include <windows.h>

namespace platform {

// Asked at each call, so a setting changed while the program runs shows at
// the next repaint.
std::optional<QColor> HighContrastHighlight()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) == FALSE ||
        (contrast.dwFlags & HCF_HIGHCONTRASTON) == 0)
        return std::nullopt;
    const COLORREF value = GetSysColor(COLOR_HIGHLIGHT);
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
}

} // namespace platform
