#pragma once
// Drives a carrier's animator: the run speed from its movement, the carrying pose from its
// hand stack, the vacuum gear from its vacuum flag, and the pickaxe swing. The hit routine
// swings at most once per `_cooldownHit` while the carrier stands still in front of a rock;
// IsHit is true in exactly the frames in which a swing fires.
/// Refers to the carrier's movement, animator and Deliver on the same character; its
/// subscriptions and the hit routine end with its object.

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Sandforge {

class Deliver;
class Movable;

class DeliverAnimatorController final : public Platform::Component {
public:
    static constexpr int _speed = Platform::Animator::StringToHash("Speed");
    static constexpr int kHolding = Platform::Animator::StringToHash("Hold");
    static constexpr int kVacuum = Platform::Animator::StringToHash("Vacuum");
    static constexpr int kHit = Platform::Animator::StringToHash("Hit");

    /// True only in a frame in which a swing fires.
    Platform::ObservableBool IsHit{false};

    void Run();
    /// "Hold" follows whether the hands carry anything; the backpack does not count.
    void CheckForSetAnimState(int amount);
    void SetVacuum(bool value);
    /// Starts the hit routine unless one is running.
    void StartHitAnimation();
    /// The running hit routine ends at its next step.
    void StopHitAnimation() { _isRock = false; }
    void SetBoolValue(int id, bool value);
    bool IsHitting() const { return _isRock; }

    void Start() override;

    static void Describe(Platform::TypeBuilder<DeliverAnimatorController>& b);

private:
    Platform::Routine HitAnimation();

    bool _isHold = false;
    bool _isRock = false;
    Platform::Ref<Movable> _movable;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Deliver> _deliver;
    Platform::Ref<Platform::GameObject> _vacuumObject;
    /// A second object shown while vacuuming; may be empty.
    Platform::Ref<Platform::GameObject> _extraVacuumObject;
    float _cooldownHit = 1.0f;
    Platform::SubscriptionBag disposobles_;
};

}  // namespace Sandforge
