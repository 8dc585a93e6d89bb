#pragma once
// The rectangle of a widget, for drawing and for hit tests. The transform holds the
// widget's pivot point; the rectangle spans `size` around it (scaled by the transform),
// `pivot` being where that point lies inside it (0,0 bottom-left, 1,1 top-right).
/// In a screen-space canvas world x and y are pixels from the screen's bottom-left corner,
/// and LayOut() (on enabling, on SetAnchor/SetAnchoredPosition, and when the screen size
/// changes) moves the transform to `anchor` of the parent widget's rectangle (the screen
/// when the parent has none) plus `anchoredPosition` pixels of the canvas (scaled by its
/// ScaleFactor); between layouts game code may
/// move the transform freely. In a world-space canvas there is no layout and sizes are in
/// the transform's local units.

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/PoseWatch.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/Rect.h"

namespace Platform {

class Canvas;
struct ScreenProjection;

class UIRect final : public Component {
public:
    glm::vec2 Anchor() const { return anchor_; }
    void SetAnchor(glm::vec2 anchor) {
        anchor_ = anchor;
        LayOut();
    }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 position) {
        anchoredPosition_ = position;
        LayOut();
    }
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }

    /// The rectangle in the transform's local units, around the pivot point.
    Rect LocalRect() const;
    /// The screen pixels the rectangle covers (its bounding box, for a world-space canvas
    /// through the canvas's camera, where the frame's label layout put the canvas); empty
    /// outside a canvas, behind the camera, or when the layout shows the canvas nowhere.
    Rect ScreenRect() const;
    /// The rectangle's corners on the screen in pixels, from the local bottom-left corner
    /// counter-clockwise, so a turned widget keeps its shape; false outside a canvas,
    /// behind the camera or not shown.
    bool ScreenCorners(std::array<glm::vec2, 4>& corners) const;
    /// The bounding box as the camera projects it, before the label layout moves it.
    Rect ProjectedRect() const;
    /// The same through `projection`, this frame's projection of the canvas's camera (the
    /// label layout projects all of a frame's widgets with one); empty outside a canvas or
    /// behind the camera.
    Rect ProjectedRect(const ScreenProjection& projection) const;

    /// Places the transform by the anchor; does nothing outside a screen-space canvas.
    void LayOut();

    void OnEnable() override;

    static void Describe(TypeBuilder<UIRect>& b);

private:
    bool ProjectCorners(std::array<glm::vec2, 4>& corners) const;
    /// Works the corners in the world out again when the widget moved or changed its size.
    void PlaceCorners() const;
    static bool ProjectCorners(const std::array<glm::vec3, 4>& world, const ScreenProjection& projection,
                               std::array<glm::vec2, 4>& corners);
    static Rect Bounds(const std::array<glm::vec2, 4>& corners);

    glm::vec2 anchor_{0.0f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 pivot_{0.5f, 0.5f};
    Ref<Canvas> canvas_;

    // The rectangle's corners in the world as last worked out, their bounding box in x and y
    // (a screen-space widget's screen rectangle), and what they were made from: a widget that
    // has not moved is not transformed again (the HUD and its labels ask every frame).
    struct Placed {
        PoseWatch pose;
        Rect local;
        std::array<glm::vec3, 4> corners{};
        Rect bounds;
    };
    mutable Placed placed_;
};

}  // namespace Platform
