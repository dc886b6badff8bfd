#pragma once

#include <QString>

namespace platform {

// In a browser, the page hosting the program learns of its milestones by
// functions of the page's own, called if it has them; elsewhere nothing.
void TellPage(const char *hook);

// A page has no system font for menus and messages: there the design's font
// becomes the program's. Elsewhere nothing.
void UsePageFont();

// The address of the page hosting the program, without its fragment; empty
// outside a browser.
QString PageAddress();
// The part of the page's address after "#"; empty where it has none, and
// outside a browser.
QString PageFragment();

} // namespace platform
