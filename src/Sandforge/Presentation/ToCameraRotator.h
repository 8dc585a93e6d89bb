#pragma once
// Turns its object to face the same way as the main camera, after every frame's updates,
// so an in-world label or canvas always shows its face to the player. It turns only when the
// camera's facing has changed or the label (or what carries it) has moved since it last turned. A label
// switched off (a pooled popup) is left alone and turned again as it comes back.

#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/PoseWatch.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Sandforge {

class ToCameraRotator final : public Platform::Component {
public:
    void Start() override;
    void OnEnable() override;
    /// Sets the forward direction to the camera's, while the label is active.
    void RefreshRotation();

private:
    Platform::Ref<Platform::Camera> _camera;
    Platform::Transform* _transform = nullptr;
    glm::quat turnedTo_{0.0f, 0.0f, 0.0f, 0.0f};  // the camera's facing at the last turn
    Platform::PoseWatch placed_;                  // the label's transforms since the last turn
};

}  // namespace Sandforge
