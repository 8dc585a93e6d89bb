#pragma once
// Where the labels of the 3D world land on the screen each frame: every world-space
// canvas (pile counters, popups, bubbles) and every 3D text is moved whole into the
// screen's safe area and off the widgets of the screen canvases that block world labels
// (the HUD's panels and the tutorial's text), so no label is cut at an edge or runs under
// a panel. A label whose anchor lies off the screen or under a blocking widget, or that
// finds no free place near it, is not shown (a canvas anchored off the screen is not even
// measured). Its placement is what the renderer draws and what a finger hits.
/// Owned by the Engine, which runs it after the frame's late work and before drawing.
/// Text widths are estimated from the character count (fonts are the renderer's), a
/// little wider than the HUD's bold face draws them. A steady frame allocates nothing.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Graphics/ScreenProjection.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class Camera;
class Canvas;
class Text;
class Text3D;
class World;

class WorldLabelLayout {
public:
    /// Of the shorter screen side: the safe area's margin inside the screen's edge.
    static constexpr float kMarginShare = 0.015f;
    /// Pixels kept free between a label and a blocking widget, of the shorter screen side.
    static constexpr float kGapShare = 0.008f;
    /// Estimated advance of one character, of the line height.
    static constexpr float kAdvance = 0.72f;

    WorldLabelLayout();

    /// Places every enabled world-space canvas and 3D text of `world` for this frame.
    void Run(World& world);

    /// This frame's safe area and the blocking widgets' rectangles.
    const Rect& SafeArea() const { return safeArea_; }
    const std::vector<Rect>& KeepOuts() const { return keepOuts_; }

    /// The shift that moves `bounds`, a label anchored at `anchor`, into the safe area and
    /// off every keep-out; false when it is not to be shown.
    bool Place(const Rect& bounds, glm::vec2 anchor, glm::vec2* shift) const;

    /// The lines of `text` at `pixels` line height as the estimate sees them.
    static glm::vec2 EstimateBlock(std::string_view text, float pixels);
    /// Where the lines of `text` sit inside `rect` by its alignment (estimated), with its
    /// plate when it has a backing colour.
    static Rect InkRect(const Text& text, const Rect& rect, float pixels);
    /// The screen bounds of a world-space canvas's shown widgets before placement, seen
    /// through `projection`; empty when none shows.
    static Rect CanvasBounds(const Canvas& canvas, const ScreenProjection& projection);

private:
    // A camera as this frame sees it: labels and widgets are projected with one projection.
    struct View {
        const Camera* camera = nullptr;
        ScreenProjection projection;
        float focalPixels = 0.0f;  // pixels per world unit at distance 1
    };

    void Begin(const World& world);
    /// The view through `camera`, worked out at its first use in a frame.
    const View& ViewThrough(const Camera& camera);
    void PlaceCanvas(Canvas& canvas);
    /// A 3D label and the 3D labels right below it, moved as one.
    void PlaceText(Text3D& label);
    /// The label's screen point and line height; false behind the camera or without text.
    static bool Project(const Text3D& label, const View& view, glm::vec2* centre, float* pixels);
    bool FindOverlap(const Rect& rect, Rect* keepOut) const;

    Rect screen_;
    Rect safeArea_;
    float gap_ = 0.0f;
    std::vector<Rect> keepOuts_;
    const Camera* mainCamera_ = nullptr;  // this frame's
    View view_;                           // of the camera last asked for this frame
};

}  // namespace Platform
