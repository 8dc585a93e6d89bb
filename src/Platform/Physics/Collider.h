#pragma once
// Base of the volumes a scene object can carry for the physics layer (BoxCollider,
// SphereCollider, CapsuleCollider). A collider follows its object's world position,
// rotation and scale at every physics step, uses its object's layer for ray masks, and is
// either solid or a trigger: overlaps with a trigger raise enter, stay and exit events on
// both objects (PhysicsWorld). Solid colliders never push each other.
/// Registered with the engine's PhysicsWorld while active and enabled.

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Physics/PhysicsShape.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class PhysicsWorld;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    /// Takes effect at the next physics step.
    void SetTrigger(bool isTrigger) {
        isTrigger_ = isTrigger;
        ShapeChanged();
    }
    /// The volume's offset from the object's origin, in the object's local space.
    glm::vec3 Center() const { return center_; }
    void SetCenter(glm::vec3 center) {
        center_ = center;
        ShapeChanged();
    }

    /// The volume in world space, from the transform as it is now.
    PhysicsShape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider>& b);

protected:
    Collider() = default;
    /// Setters of the volume call this, so the physics takes the new volume at its next step
    /// even while the object stands still.
    void ShapeChanged();

    /// The volume in its object's space, as the setters left it. The physics keeps a copy
    /// until ShapeChanged, so that following a moving collider reads only its transform.
    struct Volume {
        enum class Form : unsigned char { Sphere, Capsule, Box };
        Form form = Form::Sphere;
        int axis = 1;            // Capsule: the local axis its height runs along
        glm::vec3 center{0.0f};  // Center()
        glm::vec3 size{0.0f};    // Sphere: the radius in x; Capsule: radius, height in x, y; Box: the edges
        /// The volume where `transform` puts it now: moved, turned and scaled with it.
        PhysicsShape Place(const Transform& transform) const;
    };
    virtual Volume LocalVolume() const = 0;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Bookkeeping of the world this collider is registered with.
    PhysicsWorld* world_ = nullptr;
    std::uint32_t serial_ = 0;
    int proxy_ = -1;
};

}  // namespace Platform
