#pragma once
// Draws the HUD over the 3D frame with Dear ImGui: world-space canvases, 3D labels, then
// screen-space canvases by sort order (their images, texts and buttons, children over
// parents, from each canvas's flat widget list), with the joystick over every canvas of
// sort order 100 or less (overlays such as the marketing hand sort above it). ImGui is
// used for drawing only; buttons and the joystick read Platform::Input, never ImGui's input.
/// One per window, made after the GL context is current, destroyed before it goes.
/// A frame reads the widgets only and, once warmed up, allocates nothing.

#include <vector>

#include <glm/vec2.hpp>

struct ImFont;
struct SDL_Window;

namespace Platform {
class Canvas;
class Engine;
class Transform;
}  // namespace Platform

namespace Render {

struct FrameStats;
class ScalePoses;
class WidgetPainter;

class HudRenderer {
public:
    explicit HudRenderer(SDL_Window* window);
    HudRenderer(const HudRenderer&) = delete;
    HudRenderer& operator=(const HudRenderer&) = delete;
    ~HudRenderer();

    /// Draws into the bound framebuffer, which has the window's size, with the frame
    /// readout in the top-left corner when `readout` is given. Returns its draw calls.
    /// Widgets below an object that grows in or shrinks away (`scales`) scale about it.
    int Draw(const Platform::Engine& engine, const ScalePoses& scales, const FrameStats* readout);

private:
    struct OrderedCanvas {
        int order;
        int index;  // enabling order breaks ties
        const Platform::Canvas* canvas;
    };

    void DrawCanvas(const Platform::Canvas& canvas, const ScalePoses& scales, const WidgetPainter& painter) const;
    /// Where widgets below `root`, an object that grows in or shrinks away, scale about.
    static glm::vec2 ScaleCentre(const Platform::Canvas& canvas, const Platform::Transform& root);
    void DrawLabels(const Platform::Engine& engine, const WidgetPainter& painter) const;
    void DrawReadout(const FrameStats& stats, const WidgetPainter& painter, glm::vec2 screen) const;

    ImFont* font_ = nullptr;
    std::vector<OrderedCanvas> screenCanvases_;
};

}  // namespace Render
