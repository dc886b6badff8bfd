#pragma once

namespace platform {

class Form;

// The browser's window system activates its topmost window when one is
// destroyed, even one that was not active, and nothing when the active one
// goes. There the forms remember the order the user brought them forward in,
// so that, as on the desktops, the one brought forward last keeps the keys or,
// when it goes, the one before it takes them. The desktops' window managers
// do so themselves: elsewhere these do nothing.
void NoteBroughtForward(Form &form);
// As the form is unloaded: once it is deleted, the shown form brought forward
// last before it takes the keys.
void PassActivationOn(Form &form);

} // namespace platform
