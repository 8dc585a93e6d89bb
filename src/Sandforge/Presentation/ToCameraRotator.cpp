#include "Sandforge/Presentation/ToCameraRotator.h"

#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"

namespace Sandforge {

void ToCameraRotator::Start() {
    _camera.Reset(Platform::Camera::Main(GetWorld()));
    _transform = &transform();
    Lifetime().Add(GetWorld().Ticker().AfterFrame([this] { RefreshRotation(); }));
}

void ToCameraRotator::OnEnable() { RefreshRotation(); }

void ToCameraRotator::RefreshRotation() {
    if (!IsActiveAndEnabled()) return;
    const Platform::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    // The facing follows from the camera's rotation alone: while it stays, a turn would set
    // the rotation the label already has.
    const glm::quat facing = camera->FacingRotation();
    if (facing == turnedTo_ && !placed_.Changed(*_transform)) return;
    _transform->SetRotation(facing);
    turnedTo_ = facing;
    placed_.Take(*_transform);
}

}  // namespace Sandforge
