/*
 * Start saves the local scale, and Update multiplies that saved value by a sine of the accumulated
 * age, so the breath never compounds, while the turn builds on the current rotation.
 */
#include "Sandforge/Presentation/IdleMotion.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void IdleMotion::Describe(Platform::TypeBuilder<IdleMotion>& b) {
    b.Field("_turnSpeed", &IdleMotion::_turnSpeed)
        .Field("_breathPeriod", &IdleMotion::_breathPeriod)
        .Range(0.05, 100)
        .Field("_breathAmplitude", &IdleMotion::_breathAmplitude)
        .Range(0, 1);
}

void IdleMotion::Start() { rest_ = transform().LocalScale(); }

void IdleMotion::Update() {
    const float dt = GetWorld().GetTime().DeltaTime();
    age_ += dt;
    Platform::Transform& t = transform();
    if (_turnSpeed != 0.0f) {
        // Multiplying on the left turns about the world's axis even when the object is tilted.
        t.SetRotation(glm::angleAxis(glm::radians(_turnSpeed * dt), glm::vec3(0.0f, 1.0f, 0.0f)) * t.Rotation());
    }
    if (_breathAmplitude > 0.0f) {
        // With a 1.2 s period, age 0.3 is a quarter cycle: the sine peaks and amplitude 0.1 gives
        // 1.1 times the rest scale.
        const double phase = glm::two_pi<double>() * age_ / static_cast<double>(_breathPeriod);
        t.SetLocalScale(rest_ * (1.0f + _breathAmplitude * static_cast<float>(std::sin(phase))));
    }
}

}  // namespace Sandforge
