/*
 * Packs the capsule's radius, height and axis into the base's volume and describes those same
 * fields.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

Collider::Volume CapsuleCollider::LocalVolume() const {
    // The cast makes Y axis 1, an index Place uses directly on vectors.
    return {Volume::Form::Capsule, static_cast<int>(direction_), Center(), glm::vec3(radius_, height_, 0.0f)};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& b) {
    b.Field("radius", &CapsuleCollider::radius_)
        .Range(0, 500)
        .Field("height", &CapsuleCollider::height_)
        .Range(0, 1000)
        .Field("direction", &CapsuleCollider::direction_);
}

}  // namespace Platform
