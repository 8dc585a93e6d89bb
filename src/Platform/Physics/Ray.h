#pragma once
// A half-line from an origin along a unit direction: what a screen point picks in the
// world (Camera::ScreenPointToRay) and what ray casts test.

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    /// The direction is normalised here, so distances along the ray are in world units.
    Ray(glm::vec3 from, glm::vec3 along) : origin(from), direction(glm::normalize(along)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
