#pragma once
// Draws one whole frame of an engine: the 3D scene from the main camera (or an overview
// when the scene has none), then the HUD over it. This is all the app calls.
/// Reads game state only. Make it after the window's GL context is current and destroy
/// it before the context goes.

#include "Render/FrameStats.h"
#include "Render/HudRenderer.h"
#include "Render/RenderSettings.h"
#include "Render/ScalePoses.h"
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

    /// The last frame's draw calls and items, and the times the app gave.
    const FrameStats& Stats() const { return stats_; }
    /// The app's measure of the frame before the next one is drawn.
    void SetFrameTimes(double frameMs, double logicMs);
    /// Shows or hides the small readout of Stats() in a corner.
    void ToggleReadout() { readout_ = !readout_; }

private:
    SceneRenderer scene_;
    HudRenderer hud_;
    ScalePoses scales_;
    FrameStats stats_;
    int hudCalls_ = 0;
    bool readout_ = false;
};

}  // namespace Render
