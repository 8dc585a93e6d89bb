/*
 * Describes the ball to physics and scene files; its radius travels in x of the volume's last
 * vector.
 */
#include "Platform/Physics/SphereCollider.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

Collider::Volume SphereCollider::LocalVolume() const {
    return {Volume::Form::Sphere, 1, Center(), glm::vec3(radius_, 0.0f, 0.0f)};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& b) {
    b.Field("radius", &SphereCollider::radius_).Range(0, 500);
}

}  // namespace Platform
