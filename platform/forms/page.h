#pragma once

namespace platform {

// In a browser, the page hosting the program learns of its milestones by
// functions of the page's own, called if it has them; elsewhere nothing.
void TellPage(const char *hook);

// A page has no system font for menus and messages: there the design's font
// becomes the program's. Elsewhere nothing.
void UsePageFont();

} // namespace platform
