#include "Render/Renderer.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Graphics/Camera.h"
#include "Render/SceneView.h"

namespace Render {

Renderer::Renderer(SDL_Window* window, RenderSettings settings) : scene_(settings), hud_(window) {}

void Renderer::DrawFrame(const Platform::Engine& engine, int width, int height) {
    const Platform::Camera* camera = Platform::Camera::Main(engine);
    const SceneView view = camera != nullptr
                               ? SceneView::FromCamera(*camera)
                               : SceneView::Overview(engine.GetScreen().Aspect(), scene_.Settings().emptySkyColor);
    scales_.Collect(engine);
    const FrameStats scene = scene_.Draw(engine, view, scales_, width, height);
    // The readout shows this frame's scene with the HUD's calls of the frame before: the
    // HUD's own are known only once it is drawn.
    stats_.drawCalls = scene.drawCalls + hudCalls_;
    stats_.itemsDrawn = scene.itemsDrawn;
    hudCalls_ = hud_.Draw(engine, scales_, readout_ ? &stats_ : nullptr);
    stats_.drawCalls = scene.drawCalls + hudCalls_;
}

void Renderer::SetFrameTimes(double frameMs, double logicMs) {
    stats_.frameMs = frameMs;
    stats_.logicMs = logicMs;
}

}  // namespace Render
