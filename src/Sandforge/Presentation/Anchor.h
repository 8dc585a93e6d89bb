#pragma once
// Pins a screen-space element over a world object: every frame it moves its own transform
// to the screen point of the object's position raised by `_anchorDistanceY` along the
// world up axis and moved by `_anchorDistanceX` along the world forward axis.
/// The per-frame placement runs while the component is enabled.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Sandforge {

class Anchor final : public Platform::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { disposables_.Clear(); }
    void OnDestroy() override { disposables_.Dispose(); }
    /// One frame of placement: x and y in pixels, z the depth in front of the camera.
    void Looking();

    static void Describe(Platform::TypeBuilder<Anchor>& b);

private:
    Platform::Ref<Platform::Transform> _anchorPoint;
    /// World units.
    float _anchorDistanceY = 1.0f;
    float _anchorDistanceX = 0.0f;
    Platform::SubscriptionBag disposables_;
    Platform::Ref<Platform::Camera> _camera;
    Platform::Transform* _transform = nullptr;
};

}  // namespace Sandforge
