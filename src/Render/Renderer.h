#pragma once
// Draws one whole frame of an engine: the 3D scene from the main camera (or an overview
// when the scene has none), then the HUD over it. This is all the app calls.
/// Reads game state only. Make it after the window's GL context is current and destroy
/// it before the context goes.

#include "Render/HudRenderer.h"
#include "Render/RenderSettings.h"
#include "Render/SceneRenderer.h"

struct SDL_Window;

namespace Platform {
class Engine;
}  // namespace Platform

namespace Render {

class Renderer {
public:
    explicit Renderer(SDL_Window* window, RenderSettings settings = {});

    /// False when the shaders did not build (the log says why).
    bool IsReady() const { return scene_.IsReady(); }

    /// Draws into the bound framebuffer, `width` x `height` pixels (the engine's screen).
    void DrawFrame(const Platform::Engine& engine, int width, int height);

private:
    SceneRenderer scene_;
    HudRenderer hud_;
};

}  // namespace Render
