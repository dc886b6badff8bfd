#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace platform {

// How long ago the page hosting the program began to open (its navigation's
// start), in milliseconds; nothing outside a browser.
std::optional<double> PageAgeMilliseconds();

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

// Puts the fragment after "#" in the page's address in place of the one
// there, as no new entry of the browser's history, so that Back still leaves
// the page; an empty one leaves the bare address. Nothing outside a browser.
void ReplacePageFragment(const QString &fragment);
// The tab's own storage, which a reload and a tab reopened keep and no other
// tab shares: the item under the key, empty where there is none (or the
// browser refuses storage, and outside a browser). An empty value removes it.
QString TabStorageItem(const char *key);
void SetTabStorageItem(const char *key, const QString &value);

// Whether the page is out of sight (another tab, a minimised browser, a
// phone's screen off); false outside a browser.
bool PageIsHidden();

// A page smaller than the screen the windows were designed for marks itself
// "fitted" before the program starts: its windows are then laid out for it.
// False outside a browser.
bool PageIsFitted();
// The part of the page the windows may use, in CSS pixels; empty outside a
// browser.
QSizeF PageViewport();
// Shows the program at scale CSS pixels to a logical pixel (a quarter at
// least): first set before the application is made, from its start; set again
// after, at once.
void SetPageScale(double scale);
// The CSS pixels the program shows a logical pixel at: 1 outside a browser.
double PageScale();
// What the page draws around a window with a title bar, in CSS pixels.
QMarginsF PageWindowFrame();

} // namespace platform
