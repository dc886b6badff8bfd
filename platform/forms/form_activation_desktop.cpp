#include "form_activation.h"

namespace platform {

void NoteBroughtForward(Form & /*form*/) {}

void PassActivationOn(Form & /*form*/) {}

} // namespace platform
