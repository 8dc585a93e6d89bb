#pragma once
// Holds the on-screen joystick the player steers with; the player's movement copies this
// object when the game starts and reads the copy's axes.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/Joystick.h"

namespace Sandforge {

class JoystickController final : public Platform::Component {
public:
    Platform::Joystick* Joystick() const { return _joystick.Get(); }

    static void Describe(Platform::TypeBuilder<JoystickController>& b);

private:
    Platform::Ref<Platform::Joystick> _joystick;
};

}  // namespace Sandforge
