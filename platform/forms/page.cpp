#include "page.h"

namespace platform {

QMarginsF PageWindowFrame()
{
    // The browser's Qt draws a border of 4 pixels and a title bar of 18.
    return {4, 4 + 18, 4, 4};
}

} // namespace platform
