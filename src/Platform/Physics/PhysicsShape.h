#pragma once
// A collider's volume in world space, as the physics step sees it: a sphere, a capsule
// (a segment swept by a radius; a sphere is the capsule whose segment is a point) or an
// oriented box. Answers the narrow-phase questions: bounds, overlap, ray entry.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Platform {

class PhysicsShape {
public:
    /// An axis-aligned box in world space.
    struct Aabb {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        bool Overlaps(const Aabb& other) const {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
                   min.z <= other.max.z && other.min.z <= max.z;
        }
    };

    PhysicsShape() = default;
    static PhysicsShape Sphere(glm::vec3 center, float radius) { return Capsule(center, center, radius); }
    static PhysicsShape Capsule(glm::vec3 a, glm::vec3 b, float radius) {
        PhysicsShape shape;
        shape.a_ = a;
        shape.b_ = b;
        shape.radius_ = radius;
        return shape;
    }
    /// `halfExtents` along the box's own axes, which `rotation` turns into world space.
    static PhysicsShape Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);

    Aabb Bounds() const;
    /// True when the volumes touch or intersect.
    bool Overlaps(const PhysicsShape& other) const;
    /// Where a ray from `origin` along the unit `direction` first enters the shape, within
    /// `maxDistance`. A ray that starts inside the shape does not hit it.
    bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, float* distance, glm::vec3* normal) const;

private:
    enum class Kind : unsigned char { Round, Box };

    // Round: the segment a..b and radius. Box: center in a, half extents in b, axes as columns.
    Kind kind_ = Kind::Round;
    glm::vec3 a_{0.0f};
    glm::vec3 b_{0.0f};
    float radius_ = 0.0f;
    glm::mat3 axes_{1.0f};
};

}  // namespace Platform
