/*
 * Projects a point near the anchor through the main camera each frame and moves its own transform
 * there. Start stores the camera and transform that Looking needs; until then a frame call changes
 * nothing.
 */
#include "Sandforge/Presentation/Anchor.h"

#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void Anchor::Describe(Platform::TypeBuilder<Anchor>& b) {
    b.Field("_anchorPoint", &Anchor::_anchorPoint);
    b.Field("_anchorDistanceY", &Anchor::_anchorDistanceY);
    b.Field("_anchorDistanceX", &Anchor::_anchorDistanceX);
}

void Anchor::Start() {
    _camera.Reset(Platform::Camera::Main(GetWorld()));
    _transform = &transform();
}

// OnDisable clears the bag, so switching on again does not leave two frame calls running.
void Anchor::OnEnable() {
    disposables_.Add(GetWorld().Ticker().EveryFrame([this] { Looking(); }));
}

void Anchor::Looking() {
    const Platform::Transform* anchor = _anchorPoint.Get();
    const Platform::Camera* camera = _camera.Get();
    if (anchor == nullptr || camera == nullptr || _transform == nullptr) return;
    // With the default distances an anchor at (2, 0, 5) gives (2, 1, 5); `_anchorDistanceX` shifts
    // z, not x.
    const glm::vec3 world = anchor->Position() + glm::vec3(0.0f, 1.0f, 0.0f) * _anchorDistanceY +
                            glm::vec3(0.0f, 0.0f, 1.0f) * _anchorDistanceX;
    _transform->SetPosition(camera->WorldToScreenPoint(world));
}

}  // namespace Sandforge
