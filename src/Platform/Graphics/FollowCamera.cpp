/*
 * Moves its object toward the target's position plus an offset late in each frame, then turns it
 * to the look-at target if there is one. The placed_ flag chooses between jumping and easing;
 * enabling and SetTarget clear it.
 */
#include "Platform/Graphics/FollowCamera.h"

#include <cmath>

#include <glm/common.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void FollowCamera::SetTarget(Transform* target) {
    target_.Reset(target);
    placed_ = false;
}

void FollowCamera::LateUpdate() {
    const Transform* target = target_.Get();
    if (target == nullptr) return;
    Transform& own = transform();
    const glm::vec3 goal = target->Position() + offset_;
    glm::vec3 position = goal;
    if (placed_ && damping_ > 0.0f) {
        // Exponential approach: the same path whatever the frame rate.
        const float dt = GetWorld().GetTime().DeltaTime();
        // With damping 0.25, a frame of 0.25 s closes 1 - 1/e, about 63%, of the gap; two of 0.125
        // s close the same for a still target.
        position = glm::mix(own.Position(), goal, 1.0f - std::exp(-dt / damping_));
    }
    placed_ = true;
    own.SetPosition(position);
    // Aims from the position just set, so the turn matches this frame's move.
    if (const Transform* look = lookAt_.Get()) own.SetRotation(LookRotation(look->Position() - position));
}

void FollowCamera::Describe(TypeBuilder<FollowCamera>& b) {
    b.Field("target", &FollowCamera::target_)
        .Field("lookAt", &FollowCamera::lookAt_)
        .Field("offset", &FollowCamera::offset_)
        .Field("damping", &FollowCamera::damping_);
}

}  // namespace Platform
