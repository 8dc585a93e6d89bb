#pragma once
// Module UI. Owns canvases and widgets: rects, text, images, buttons, 3D text, the on-screen
// joystick.
// Uses Core, Input, Scene, Graphics, Audio.
//
// The root of a group of widgets (UIRect, Text, Image, Button): over the screen or placed
// in the world. Its enabled flag shows or hides the whole group and stops its buttons;
// a world-space canvas is seen through its world camera (the main camera if unset). A modal
// canvas (a panel over the game) takes every press while it is enabled: buttons of other
// canvases do not click and the joystick does not start.
/// A screen-space canvas lays its widgets out again when the screen size changes. Its
/// widget list is a cache of its subtree, rebuilt on read after the subtree changed shape.
/// With a reference resolution a screen-space canvas scales itself with the screen (its
/// transform's scale is the factor), so sizes, fonts and anchored offsets are reference
/// pixels; without one they are screen pixels. A screen-space canvas that blocks world
/// labels keeps the labels of the 3D world (world-space canvases, 3D text) off its widgets.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/CanvasRenderMode.h"
#include "Platform/UI/CanvasWidget.h"

namespace Platform {

class Camera;
class Transform;

class Canvas final : public Component {
public:
    Canvas() = default;
    ~Canvas() override;

    /// The enabled canvases of `world`, in enabling order.
    static std::span<const Canvas* const> AllEnabled(const World& world);

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    bool IsScreenSpace() const { return renderMode_ == CanvasRenderMode::ScreenSpace; }
    /// The camera a world-space canvas is seen through: its own, or the main camera.
    const Camera* ViewCamera() const;
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    /// Screen-space canvases with a higher order draw over those with a lower one.
    int SortOrder() const { return sortOrder_; }
    bool IsModal() const { return modal_; }
    /// The enabled modal canvas of `world` drawn over the others (highest sort order, the
    /// later enabled of equals); null when none is on show.
    static const Canvas* TopModal(const World& world);
    bool BlocksWorldLabels() const { return blocksWorldLabels_; }
    void SetBlocksWorldLabels(bool blocks) { blocksWorldLabels_ = blocks; }
    /// Where the frame's label layout put a world-space canvas: the shift of its projected
    /// widgets in pixels, and whether it shows at all.
    glm::vec2 PlacedShift() const { return placedShift_; }
    bool IsPlacedOnScreen() const { return placedOnScreen_; }
    /// For the engine's label layout.
    void SetPlacement(glm::vec2 shift, bool onScreen) {
        placedShift_ = shift;
        placedOnScreen_ = onScreen;
    }
    /// Screen pixels per reference pixel: 1 for a world-space canvas or without a reference.
    float ScaleFactor() const;
    void SetReferenceResolution(glm::vec2 reference, float matchWidthOrHeight);

    /// Lays out every UIRect below the canvas again, parents before children.
    void LayOut();
    /// The canvas's object and every object below it, parents before children, except
    /// nested canvases and what is below them (they draw themselves).
    std::span<const CanvasWidget> Widgets() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<Canvas>& b);

private:
    /// Sets the transform's scale to the factor for the current screen.
    void ApplyScale();
    static void LayOutTree(Transform& transform);
    void CollectWidgets(const Transform& node) const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpace;
    Ref<Camera> worldCamera_;
    int sortOrder_ = 0;
    bool modal_ = false;
    glm::vec2 referenceResolution_{0.0f};
    float matchWidthOrHeight_ = 0.5f;
    bool blocksWorldLabels_ = false;
    glm::vec2 placedShift_{0.0f};
    bool placedOnScreen_ = true;
    glm::vec2 laidOutFor_{0.0f};
    // The widget cache and the subtree version it was built from.
    mutable std::vector<CanvasWidget> widgets_;
    mutable std::uint32_t widgetsVersion_ = 0;
    mutable bool widgetsBuilt_ = false;
};

}  // namespace Platform
