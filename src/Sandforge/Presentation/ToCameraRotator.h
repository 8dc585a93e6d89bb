#pragma once
// Turns its object to face the same way as the main camera, after every frame's updates,
// so an in-world label or canvas always shows its face to the player.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Sandforge {

class ToCameraRotator final : public Platform::Component {
public:
    void Start() override;
    /// Sets the forward direction to the camera's.
    void RefreshRotation();

private:
    Platform::Ref<Platform::Camera> _camera;
    Platform::Transform* _transform = nullptr;
};

}  // namespace Sandforge
