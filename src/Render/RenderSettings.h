#pragma once
// The look of the world that is not scene data: one sun, a sky-to-ground ambient, the
// ground the site stands on, the soft shadows under objects and distance haze. The sky
// colour itself is the main camera's background colour.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Render {

struct RenderSettings {
    /// Towards the sun; normalised when used.
    glm::vec3 sunDirection{0.35f, 1.0f, -0.55f};
    glm::vec3 sunColor{0.78f, 0.75f, 0.68f};
    /// Ambient light on faces pointing up and down; in between they blend.
    glm::vec3 skyAmbient{0.36f, 0.40f, 0.48f};
    glm::vec3 groundAmbient{0.26f, 0.23f, 0.19f};

    bool drawGround = true;
    glm::vec4 groundColor{0.87f, 0.77f, 0.56f, 1.0f};
    /// Slightly below zero so that level floors at y = 0 win the depth test.
    float groundHeight = -0.02f;
    float groundHalfSize = 800.0f;

    /// Objects cast flat shadows along the sun onto the ground plane (not planes themselves).
    bool drawShadows = true;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.22f};

    /// Haze towards the sky colour: 1 - exp(-density * distance).
    float fogDensity = 0.006f;
    /// The clear colour when the scene has no camera.
    glm::vec4 emptySkyColor{0.53f, 0.76f, 0.92f, 1.0f};
};

}  // namespace Render
