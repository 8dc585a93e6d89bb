#pragma once
// What a ray cast reports for one collider it hits: the collider, the distance along the
// ray, and the point and outward surface normal where the ray enters it.

#include <glm/vec3.hpp>

namespace Platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

}  // namespace Platform
