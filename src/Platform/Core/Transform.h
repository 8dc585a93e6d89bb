#pragma once
// Position, rotation and scale of a scene object relative to its parent, with ordered
// children. World values are computed from the parent chain when asked.
/// Owned by its GameObject; children are referenced, not owned.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Platform/Core/Object.h"

namespace Platform {

class GameObject;

class Transform final : public Object {
public:
    /// Joins the owner's world (the owner's scene is set before its transform is made).
    explicit Transform(GameObject& owner);

    GameObject& gameObject() { return owner_; }
    const GameObject& gameObject() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    glm::quat LocalRotation() const { return localRotation_; }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        ++poseVersion_;
    }
    void SetLocalRotation(glm::quat r) {
        localRotation_ = r;
        UpdatePlain();
    }
    void SetLocalScale(glm::vec3 s) {
        localScale_ = s;
        UpdatePlain();
    }

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 worldPosition);
    void SetRotation(glm::quat worldRotation);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    /// Each point from local to world space as TransformPoint takes it, in one walk up the chain.
    void TransformPoints(std::span<glm::vec3> points) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    Transform* Parent() { return parent_; }
    const Transform* Parent() const { return parent_; }
    /// Re-parents (null: to the scene root), keeping the world position, rotation and
    /// scale when `keepWorld` is set. A parent inside this object's own subtree is refused.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) { return children_[static_cast<std::size_t>(index)]; }
    const Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& Children() { return children_; }
    std::span<const Transform* const> Children() const { return {children_.data(), children_.size()}; }
    bool IsChildOf(const Transform& ancestor) const;
    /// Changes whenever an object of this subtree gains or loses a child or a component,
    /// so that a cache of the subtree (a canvas's widget list) knows to rebuild.
    std::uint32_t StructureVersion() const { return structureVersion_; }
    /// Changes whenever this transform's own position, rotation, scale or parent is set (to any
    /// value), so that a cache of its world pose knows to look again: the pose is unchanged
    /// while this and every ancestor's version are.
    std::uint32_t PoseVersion() const { return poseVersion_; }

private:
    friend class World;
    friend class GameObject;
    friend class Scene;
    void DetachChild(Transform* child);
    void AttachChild(Transform* child);
    /// Counts a change of this subtree's shape here and in every ancestor.
    void MarkStructureChanged();
    /// This transform and all its ancestors are unrotated and unscaled.
    bool ChainIsPlain() const;
    /// Most objects are neither rotated nor scaled; their points just shift.
    void UpdatePlain() {
        plain_ = localRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && localScale_ == glm::vec3(1.0f);
        ++poseVersion_;
    }

    // What a walk up the chain reads comes first, so that it mostly reads one cache line.
    Transform* parent_ = nullptr;
    std::uint32_t poseVersion_ = 0;
    bool plain_ = true;  // identity rotation and unit scale
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    GameObject& owner_;
    std::vector<Transform*> children_;
    std::uint32_t structureVersion_ = 0;
};

/// The rotation that looks along `forward` with `up` as up; identity for a zero vector.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
/// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

}  // namespace Platform
