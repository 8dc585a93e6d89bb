#include "Platform/Physics/Collider.h"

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

Collider::WorldPose Collider::Pose() const {
    const Transform& t = transform();
    const glm::quat rotation = t.Rotation();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const glm::vec3 position = t.Position();
    const bool centered = center_ == glm::vec3(0.0f);  // the usual case: no rotation needed
    return {centered ? position : position + rotation * (scale * center_), rotation, scale};
}

void Collider::Describe(TypeBuilder<Collider>& b) {
    b.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
}

}  // namespace Platform
