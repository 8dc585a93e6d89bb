#include "Autoplay/JoystickHand.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Platform/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Joystick.h"

namespace Autoplay {

namespace {
// Where the thumb goes down, as a share of the screen's width and height.
constexpr glm::vec2 kPressAt{0.5f, 0.3f};
}  // namespace

const Platform::Joystick* JoystickHand::OnScreen() const {
    const auto enabled = Platform::Joystick::AllEnabled(engine_);
    return enabled.empty() ? nullptr : enabled.front();
}

glm::vec2 JoystickHand::AxesFor(glm::vec3 direction) const {
    const Platform::Camera* camera = Platform::Camera::Main(engine_);
    if (camera == nullptr) return glm::vec2(direction.x, direction.z);
    // The steering maps axes (h, v) to h * right + v * forward of the camera, flattened.
    const glm::vec3 right = camera->transform().Right();
    const glm::vec3 forward = camera->transform().Forward();
    const float det = right.x * forward.z - forward.x * right.z;
    if (std::abs(det) < 1e-6f) return glm::vec2(0.0f);
    return glm::vec2((direction.x * forward.z - forward.x * direction.z) / det,
                     (right.x * direction.z - direction.x * right.z) / det);
}

void JoystickHand::Steer(glm::vec3 direction, float tilt) {
    const Platform::Joystick* joystick = OnScreen();
    if (joystick == nullptr) return;
    Platform::Input& input = engine_.GetInput();
    if (!down_) {
        // A lift and a press between the same two frames would read as a tap that ended at
        // once, whatever the joystick shows: the thumb goes down again a frame later.
        if (engine_.GetTime().FrameCount() == releasedAt_) return;
        // The joystick appears where the thumb lands; the drag follows from the next frame.
        base_ = engine_.GetScreen().Size() * kPressAt;
        input.PointerDown(base_);
        down_ = true;
        return;
    }
    glm::vec2 axes = AxesFor(direction);
    const float length = glm::length(axes);
    if (length < 1e-6f) {
        input.PointerMove(base_);
        return;
    }
    const float reach = joystick->DeadZone() +
                        glm::clamp(tilt, 0.0f, 1.0f) * (joystick->Range() - joystick->DeadZone());
    input.PointerMove(base_ + axes / length * reach);
}

void JoystickHand::Release() {
    if (!down_) return;
    engine_.GetInput().PointerUp();
    down_ = false;
    releasedAt_ = engine_.GetTime().FrameCount();
}

}  // namespace Autoplay
