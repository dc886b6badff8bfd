#include "page_typing.h"

// A desktop's boxes take an on-screen keyboard's and an input method's text
// through Qt's own input methods.
namespace platform {

void AcceptPageTyping() {}

} // namespace platform
