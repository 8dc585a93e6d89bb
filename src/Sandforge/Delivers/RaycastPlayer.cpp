/*
 * Casts a short ray each frame to find what the player faces. The result drives the swing
 * animation and is kept in faced_, from which FacedStation answers later questions without a new
 * ray.
 */
#include "Sandforge/Delivers/RaycastPlayer.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/DeliverAnimatorController.h"
#include "Sandforge/Stack/Stations/Table.h"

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
    const Platform::Transform* rayPoint = _rayPoint.Get();
    Platform::RaycastHit hit;
    // The ray starts at _rayPoint but points along this object's own forward direction; without a
    // ray point nothing is seen.
    const bool sees = rayPoint != nullptr &&
                      GetWorld().Physics().Raycast(rayPoint->Position(), transform().Forward(), _distance, _mask, &hit);
    // Stored before the animation check, so FacedStation works without an animation controller.
    faced_.Reset(sees ? hit.collider : nullptr);
    DeliverAnimatorController* animation = _animation.Get();
    if (animation == nullptr) return;
    if (sees) {
        // Called on every frame with a hit; a routine already running makes the repeats harmless.
        animation->StartHitAnimation();
    } else {
        animation->StopHitAnimation();
    }
}

Table* RaycastPlayer::FacedStation() const {
    Platform::Collider* collider = faced_.Get();
    return collider != nullptr ? collider->gameObject().GetComponent<Table>() : nullptr;
}

}  // namespace Sandforge
