#pragma once
// Keeps its object floating over a target at a fixed offset along the world's axes, after
// the frame's moves: a purchase spot's popup rides over the player's head while the player
// stands in the spot, so it never covers the player.
/// Without a target the object stays where it is.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class FloatAbove final : public Platform::Component {
public:
    void SetTarget(Platform::Transform* target) {
        _target.Reset(target);
        LateUpdate();
    }
    void LateUpdate() override;

    static void Describe(Platform::TypeBuilder<FloatAbove>& b);

private:
    glm::vec3 _offset{0.0f, 2.5f, 0.0f};
    Platform::Ref<Platform::Transform> _target;
};

}  // namespace Sandforge
