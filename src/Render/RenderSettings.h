#pragma once
// The look of the world that is not scene data: one sun, a sky-to-ground ambient, the
// ground the site stands on, the soft round shadows under objects and distance haze. The
// sky colour itself is the main camera's background colour.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Render {

struct RenderSettings {
    /// Towards the sun; normalised when used.
    glm::vec3 sunDirection{0.35f, 1.0f, -0.55f};
    glm::vec3 sunColor{0.8f, 0.76f, 0.68f};
    /// Ambient light on faces pointing up and down; in between they blend.
    glm::vec3 skyAmbient{0.4f, 0.44f, 0.52f};
    glm::vec3 groundAmbient{0.26f, 0.23f, 0.19f};

    bool drawGround = true;
    glm::vec4 groundColor{0.87f, 0.77f, 0.56f, 1.0f};
    /// Slightly below zero so that level floors at y = 0 win the depth test.
    float groundHeight = -0.02f;
    float groundHalfSize = 400.0f;

    /// Soft round shadows on the ground under objects no wider than `shadowMaxRadius`
    /// metres, fading as they rise up to `shadowFadeHeight`.
    bool drawShadows = true;
    glm::vec4 shadowColor{0.1f, 0.08f, 0.05f, 0.38f};
    float shadowMaxRadius = 1.6f;
    float shadowFadeHeight = 2.5f;

    /// Haze towards the sky colour: 1 - exp(-density * distance).
    float fogDensity = 0.006f;
    /// The clear colour when the scene has no camera.
    glm::vec4 emptySkyColor{0.53f, 0.76f, 0.92f, 1.0f};
};

}  // namespace Render
