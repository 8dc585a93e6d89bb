#include "Render/SceneView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Graphics/Camera.h"

namespace Render {

SceneView SceneView::FromCamera(const Platform::Camera& camera) {
    return {camera.ViewMatrix(), camera.ProjectionMatrix(), camera.transform().Position(), camera.BackgroundColor()};
}

SceneView SceneView::Overview(float aspect, glm::vec4 sky) {
    const glm::vec3 eye(0.0f, 25.0f, -25.0f);
    // lookAt is right-handed; mirroring x keeps world +X on the screen's right, as cameras do.
    const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
                           glm::lookAt(eye, glm::vec3(0.0f), glm::vec3(0, 1, 0));
    return {view, glm::perspective(glm::radians(50.0f), aspect, 0.3f, 1000.0f), eye, sky};
}

}  // namespace Render
