/*
 * Halves the local edge lengths and scales them per axis, since the shape takes half extents
 * before rotation.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

PhysicsShape BoxCollider::WorldShape() const {
    const WorldPose pose = Pose();
    return PhysicsShape::Box(pose.center, pose.rotation, 0.5f * size_ * pose.scale);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& b) { b.Field("size", &BoxCollider::size_).Range(0, 1000); }

}  // namespace Platform
