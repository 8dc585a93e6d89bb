#pragma once
// A carrier's look-ahead: every frame a ray from the ray point along the carrier's forward
// starts the pickaxe swings when it meets a collider on one of the masked layers (a rock
// with sand) and stops them otherwise. What it met is the station a swing lands on.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Collider;
class Transform;
}  // namespace Platform

namespace Sandforge {

class DeliverAnimatorController;
class Table;

class RaycastPlayer final : public Platform::Component {
public:
    void CheckForRock();
    /// The station whose volume the ray met in the last look, or null: the rock the carrier faces.
    Table* FacedStation() const;

    void Start() override;

    static void Describe(Platform::TypeBuilder<RaycastPlayer>& b);

private:
    /// Bit 1 << layer for each layer the ray sees; it must leave out the default layer 0.
    int _mask = 0;
    Platform::Ref<Platform::Transform> _rayPoint;
    float _distance = 1.0f;
    Platform::Ref<DeliverAnimatorController> _animation;
    Platform::Ref<Platform::Collider> faced_;
};

}  // namespace Sandforge
