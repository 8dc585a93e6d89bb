#include "Platform/Physics/SphereCollider.h"

#include <algorithm>

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

PhysicsShape SphereCollider::WorldShape() const {
    const WorldPose pose = Pose();
    const float scale = std::max({pose.scale.x, pose.scale.y, pose.scale.z});
    return PhysicsShape::Sphere(pose.center, radius_ * scale);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& b) {
    b.Field("radius", &SphereCollider::radius_).Range(0, 500);
}

}  // namespace Platform
