#pragma once

namespace platform {

// In a browser, text that a phone's on-screen keyboard or an input method
// commits reaches the focused box as typed keys do, and the on-screen
// keyboard is offered only while a box has the focus. Elsewhere nothing.
void AcceptPageTyping();

} // namespace platform
