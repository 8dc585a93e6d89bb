#pragma once
// An axis-aligned rectangle: a widget's extent in pixels or in its local units. Half-open,
// so an empty rectangle contains nothing and two touching rectangles share no point.

#include <glm/vec2.hpp>

namespace Platform {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

}  // namespace Platform
