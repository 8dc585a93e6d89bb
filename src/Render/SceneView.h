#pragma once
// Where the world is seen from for one frame: the view and projection matrices, the eye
// and the sky colour. Usually the main camera's; a scene without a camera is shown from
// a fixed overview so that an empty or broken level still shows its ground.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Platform {
class Camera;
}  // namespace Platform

namespace Render {

struct SceneView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec4 sky{0.0f, 0.0f, 0.0f, 1.0f};

    static SceneView FromCamera(const Platform::Camera& camera);
    /// High above the origin, looking down at it from the -Z side, with the given sky.
    static SceneView Overview(float aspect, glm::vec4 sky);
};

}  // namespace Render
