/*
 * Turns radius, height and direction into a world segment swept by a radius, and registers the
 * three fields.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include <algorithm>

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

PhysicsShape CapsuleCollider::WorldShape() const {
    const WorldPose pose = Pose();
    const int axis = static_cast<int>(direction_);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const float radius = radius_ * std::max(pose.scale[(axis + 1) % 3], pose.scale[(axis + 2) % 3]);
    // Each end ball takes one radius off its half: height 2, radius 0.5 and unit scale leave 0.5.
    // Clamping at 0 keeps short capsules a ball.
    const float halfSegment = std::max(0.5f * height_ * pose.scale[axis] - radius, 0.0f);
    const glm::vec3 offset = pose.rotation * localAxis * halfSegment;
    return PhysicsShape::Capsule(pose.center - offset, pose.center + offset, radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& b) {
    b.Field("radius", &CapsuleCollider::radius_)
        .Range(0, 500)
        .Field("height", &CapsuleCollider::height_)
        .Range(0, 1000)
        .Field("direction", &CapsuleCollider::direction_);
}

}  // namespace Platform
