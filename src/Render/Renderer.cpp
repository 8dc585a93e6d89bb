#include "Render/Renderer.h"

#include "Platform/Graphics/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Render/SceneView.h"

namespace Render {

Renderer::Renderer(SDL_Window* window, RenderSettings settings) : scene_(settings), hud_(window) {}

void Renderer::DrawFrame(const Platform::Engine& engine, int width, int height) {
    const Platform::Camera* camera = Platform::Camera::Main(engine);
    const SceneView view = camera != nullptr
                               ? SceneView::FromCamera(*camera)
                               : SceneView::Overview(engine.GetScreen().Aspect(), scene_.Settings().emptySkyColor);
    scene_.Draw(engine, view, width, height);
    hud_.Draw(engine);
}

}  // namespace Render
