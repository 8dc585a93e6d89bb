#pragma once
// The pickaxe of a carrier: it plays the hit effect and its sound at its tip when a swing
// lands, so a hit on a rock shows where the sand comes from.
/// The effect object is detached from the carrier when the pickaxe starts, so that it
/// stays where it was placed while the carrier walks on.

#include "Platform/Audio/SoundId.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Sandforge {

class Pickaxe final : public Platform::Component {
public:
    /// Restarts the effect at the hit point.
    void ShowFx();

    void Start() override;

    static void Describe(Platform::TypeBuilder<Pickaxe>& b);

private:
    Platform::Ref<Platform::GameObject> _fx;
    Platform::Ref<Platform::Transform> _hitPoint;
    Platform::SoundId hitSound_ = Platform::kNoSound;
};

}  // namespace Sandforge
