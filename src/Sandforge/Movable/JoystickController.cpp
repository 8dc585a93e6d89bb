/*
 * Exposes the joystick reference to the type description under the name _joystick.
 */
#include "Sandforge/Movable/JoystickController.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void JoystickController::Describe(Platform::TypeBuilder<JoystickController>& b) {
    b.Field("_joystick", &JoystickController::_joystick);
}

}  // namespace Sandforge
