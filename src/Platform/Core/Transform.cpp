/*
 * Computes world poses by walking parent links, and keeps those links, the child lists and the
 * scene's root list in step when an object moves in the hierarchy. Nothing computed is stored: the
 * setters turn world values into local ones, and version counters tell outside caches when to look
 * again. The plain flag, true for identity rotation and unit scale, lets the walks skip rotation
 * and scale. Two free functions build and limit rotations.
 */
#include "Platform/Core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/World.h"

namespace Platform {
namespace {

// A zero scale has no inverse; treat it as tiny so points stay finite.
glm::vec3 NonZero(glm::vec3 scale) {
    for (int i = 0; i < 3; ++i) {
        // The sign survives, so a mirrored axis stays mirrored: -1e-9 becomes -1e-6, while 0
        // becomes 1e-6.
        if (std::abs(scale[i]) < 1e-6f) scale[i] = scale[i] < 0.0f ? -1e-6f : 1e-6f;
    }
    return scale;
}

}  // namespace

Transform::Transform(GameObject& owner) : owner_(owner) { Join(owner.GetScene().GetWorld().Generations()); }

glm::mat4 Transform::LocalToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // Read right to left: scale, then rotate, then translate, then the parent's matrix.
    return parent_ != nullptr ? parent_->LocalToWorld() * local : local;
}

// World values are composed from position, rotation and scale down the parent chain
// (no 4x4 matrices): items flying between piles ask for them every frame.
glm::vec3 Transform::Position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::Rotation() const {
    if (parent_ == nullptr) return localRotation_;
    return plain_ ? parent_->Rotation() : parent_->Rotation() * localRotation_;
}

glm::vec3 Transform::LossyScale() const {
    // A product per axis that leaves rotation out, so it cannot express the skew that a turned
    // child gets under an unevenly scaled parent.
    return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    glm::vec3 point = local;
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // Each step takes the point into the next space up. With scale 2, no rotation and position
        // (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0).
        point = (t->plain_ ? point : t->localRotation_ * (t->localScale_ * point)) + t->localPosition_;
    }
    return point;
}

void Transform::TransformPoints(std::span<glm::vec3> points) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // Read once: the points could alias the transform as far as the compiler knows.
        const glm::vec3 position = t->localPosition_;
        if (t->plain_) {
            for (glm::vec3& point : points) point = point + position;
            continue;
        }
        const glm::quat rotation = t->localRotation_;
        const glm::vec3 scale = t->localScale_;
        for (glm::vec3& point : points) point = rotation * (scale * point) + position;
    }
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    // The recursion reaches the root first, so the outermost transform is undone first, the
    // reverse of TransformPoint.
    const glm::vec3 local = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    if (plain_) return local - localPosition_;
    return (glm::inverse(localRotation_) * (local - localPosition_)) / NonZero(localScale_);
}

void Transform::SetPosition(glm::vec3 worldPosition) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(glm::quat worldRotation) {
    if (parent_ == nullptr) {
        SetLocalRotation(worldRotation);
        return;
    }
    // Most parents are unturned (a station, a carrier's label holder): no inverse to take.
    const glm::quat parentRotation = parent_->Rotation();
    const bool unturned = parentRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    SetLocalRotation(unturned ? worldRotation : glm::inverse(parentRotation) * worldRotation);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
    MarkStructureChanged();
}

void Transform::AttachChild(Transform* child) {
    children_.push_back(child);
    // The parent link is written only here; DetachChild leaves it alone, so SetParent clears it
    // between the two calls.
    child->parent_ = this;
    ++child->poseVersion_;
    MarkStructureChanged();
}

void Transform::MarkStructureChanged() {
    // Ancestors are counted too, because a cache may be kept at any level above the change.
    for (Transform* t = this; t != nullptr; t = t->parent_) ++t->structureVersion_;
}

bool Transform::ChainIsPlain() const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (!t->plain_) return false;
    }
    return true;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A parent from this object's own subtree would close a loop, and every walk up the chain
    // would then run forever.
    if (parent != nullptr && parent->IsChildOf(*this)) return;
    // Items hop between unrotated, unscaled piles all the time: then only the position moves.
    const bool wasPlain = ChainIsPlain();
    // The world pose has to be read before detaching, since it is computed through the old parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = wasPlain ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : Rotation();
    const glm::vec3 scale = wasPlain ? glm::vec3(1.0f) : LossyScale();
    if (parent_ != nullptr) {
        parent_->DetachChild(this);
    } else {
        owner_.GetScene().DetachRoot(owner_);
    }
    parent_ = nullptr;
    ++poseVersion_;
    if (parent != nullptr) {
        parent->AttachChild(this);
    } else {
        owner_.GetScene().AttachRoot(owner_);
    }
    if (keepWorld) {
        SetPosition(position);
        // When the old and new chains are both plain, the local rotation and scale are already
        // identity and one, so the position alone restores the pose.
        if (!wasPlain || (parent_ != nullptr && !parent_->ChainIsPlain())) {
            SetRotation(rotation);
            const glm::vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : glm::vec3(1.0f);
            // World scale 2 under a parent of scale 4 gives local scale 0.5.
            SetLocalScale(scale / NonZero(parentScale));
        }
    }
    owner_.OnParentChanged();
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / length;
    // Forward (0, 0, 1) with up (0, 1, 0) gives right (1, 0, 0), and so the identity rotation.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);  // looking straight up or down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the clamp
    // keeps rounding from pushing the dot product outside what acos accepts.
    const float d = std::clamp(std::abs(glm::dot(from, to)), 0.0f, 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(d));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // For rotations 90 degrees apart and a limit of 30, this goes one third of the way.
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace Platform
