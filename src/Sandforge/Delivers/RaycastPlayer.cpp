/*
 * Switches the hit animation on or off by one raycast per frame, from Start until the component's
 * lifetime ends.
 */
#include "Sandforge/Delivers/RaycastPlayer.h"

#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/DeliverAnimatorController.h"

namespace Sandforge {

void RaycastPlayer::Describe(Platform::TypeBuilder<RaycastPlayer>& b) {
    b.Field("_mask", &RaycastPlayer::_mask)
        .Field("_rayPoint", &RaycastPlayer::_rayPoint)
        .Field("_distance", &RaycastPlayer::_distance)
        .Range(0, 3)
        .Field("_animation", &RaycastPlayer::_animation);
}

void RaycastPlayer::Start() {
    Lifetime().Add(GetWorld().Ticker().EveryFrame([this] { CheckForRock(); }));
}

void RaycastPlayer::CheckForRock() {
    DeliverAnimatorController* animation = _animation.Get();
    const Platform::Transform* rayPoint = _rayPoint.Get();
    // With either reference missing, the animation keeps the state it had.
    if (animation == nullptr || rayPoint == nullptr) return;
    // The origin comes from the ray point but the direction from this component's own transform,
    // so turning the ray point alone does not turn the ray.
    if (GetWorld().Physics().Raycast(rayPoint->Position(), transform().Forward(), _distance, _mask)) {
        animation->StartHitAnimation();
    } else {
        animation->StopHitAnimation();
    }
}

}  // namespace Sandforge
