#pragma once
// One drawn copy of a mesh, as the instanced vertex shader reads it: where it is, its
// colour and how its surface takes the light.

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace Render {

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    /// Emission, smoothness, metallic, and 1 for a soft shadow disc (unlit, fading to its rim).
    glm::vec4 surface{0.0f};
};

}  // namespace Render
