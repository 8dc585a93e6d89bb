/*
 * Connects a collider to the physics world and turns its local volume into a world shape. Enabling
 * registers it; disabling, destruction and shape changes reach the world through world_, and are
 * skipped while that is null. Derived classes supply only LocalVolume, which Place combines with
 * the transform's position, rotation and scale.
 */
#include "Platform/Physics/Collider.h"

#include <algorithm>

#include <glm/common.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

Collider::~Collider() {
    // Only an engine being torn down frees a collider that was never disabled.
    if (world_ != nullptr) world_->Forget(*this);
}

void Collider::OnEnable() { GetWorld().Physics().Register(*this); }

void Collider::ShapeChanged() {
    if (world_ != nullptr) world_->MarkChanged(*this);
}

void Collider::OnDisable() {
    if (world_ != nullptr) world_->Unregister(*this);
}

PhysicsShape Collider::WorldShape() const { return LocalVolume().Place(transform()); }

PhysicsShape Collider::Volume::Place(const Transform& transform) const {
    const glm::quat rotation = transform.Rotation();
    const glm::vec3 scale = glm::abs(transform.LossyScale());  // made positive
    const glm::vec3 position = transform.Position();
    const bool centered = center == glm::vec3(0.0f);  // the usual case: no rotation needed
    const glm::vec3 at = centered ? position : position + rotation * (scale * center);
    if (form == Form::Sphere) {
        // Under a non-uniform scale the radius follows the largest axis.
        return PhysicsShape::Sphere(at, size.x * std::max({scale.x, scale.y, scale.z}));
    }
    if (form == Form::Capsule) {
        glm::vec3 localAxis(0.0f);
        localAxis[axis] = 1.0f;
        // The two modulo indices pick the axes across the capsule: for axis 1 they are 2 and 0.
        const float radius = size.x * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        // Radius 0.5 and height 2 at unit scale leave a half segment of 0.5. Doubling only x makes
        // the radius 1 and the segment 0, a ball; the clamp stops the ends from crossing.
        const float halfSegment = std::max(0.5f * size.y * scale[axis] - radius, 0.0f);
        const glm::vec3 offset = rotation * localAxis * halfSegment;
        return PhysicsShape::Capsule(at - offset, at + offset, radius);
    }
    return PhysicsShape::Box(at, rotation, 0.5f * size * scale);
}

void Collider::Describe(TypeBuilder<Collider>& b) {
    b.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
}

}  // namespace Platform
