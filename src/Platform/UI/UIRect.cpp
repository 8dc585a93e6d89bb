/*
 * Turns a widget's pivot, size and transform into screen rectangles and corners, and moves the
 * transform to its anchor in a screen-space canvas. The screen queries go through `PlaceCorners`,
 * which keeps the world corners and their box in `placed_`; a screen-space widget takes those as
 * pixels, a world-space one projects them through a camera. `ScreenRect` and `ScreenCorners` add
 * the shift of a placed world-space canvas, whereas `ProjectedRect` leaves it out, so the label
 * layout can measure before it places. These answers depend on `canvas_`, which is bound in
 * `OnEnable`.
 */
#include "Platform/UI/UIRect.h"

#include <limits>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Canvas.h"

namespace Platform {

Rect UIRect::LocalRect() const {
    const glm::vec2 min = -pivot_ * size_;
    return Rect{min, min + size_};
}

Rect UIRect::Bounds(const std::array<glm::vec2, 4>& corners) {
    // Starts inside out, so the first corner replaces both ends whatever its sign.
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

Rect UIRect::ScreenRect() const {
    const Canvas* canvas = canvas_.Get();
    if (canvas != nullptr && canvas->IsScreenSpace()) {
        PlaceCorners();
        return placed_.bounds;
    }
    std::array<glm::vec2, 4> corners;
    return ScreenCorners(corners) ? Bounds(corners) : Rect{};
}

Rect UIRect::ProjectedRect() const {
    std::array<glm::vec2, 4> corners;
    return ProjectCorners(corners) ? Bounds(corners) : Rect{};
}

Rect UIRect::ProjectedRect(const ScreenProjection& projection) const {
    const Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return Rect{};
    PlaceCorners();
    if (canvas->IsScreenSpace()) return placed_.bounds;
    std::array<glm::vec2, 4> corners;
    return ProjectCorners(placed_.corners, projection, corners) ? Bounds(corners) : Rect{};
}

bool UIRect::ScreenCorners(std::array<glm::vec2, 4>& corners) const {
    if (!ProjectCorners(corners)) return false;
    const Canvas* canvas = canvas_.Get();
    // The canvas is not null here: `ProjectCorners` has already failed without one.
    if (canvas->IsScreenSpace()) return true;
    if (!canvas->IsPlacedOnScreen()) return false;
    for (glm::vec2& corner : corners) corner += canvas->PlacedShift();
    return true;
}

void UIRect::PlaceCorners() const {
    const Rect local = LocalRect();
    // The local rectangle is compared too, because `SetSize` changes it without touching the
    // transform.
    if (!placed_.pose.Changed(transform()) && local.min == placed_.local.min && local.max == placed_.local.max) return;
    placed_.corners = {glm::vec3(local.min, 0.0f), glm::vec3(local.max.x, local.min.y, 0.0f),
                       glm::vec3(local.max, 0.0f), glm::vec3(local.min.x, local.max.y, 0.0f)};
    transform().TransformPoints(placed_.corners);
    std::array<glm::vec2, 4> flat;
    for (std::size_t i = 0; i < flat.size(); ++i) flat[i] = glm::vec2(placed_.corners[i]);
    placed_.bounds = Bounds(flat);
    placed_.pose.Take(transform());
    placed_.local = local;
}

bool UIRect::ProjectCorners(const std::array<glm::vec3, 4>& world, const ScreenProjection& projection,
                            std::array<glm::vec2, 4>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 projected = projection.Project(world[i]);
        // One corner behind the camera rejects the whole rectangle; corners written before it are
        // then of no use.
        if (projected.z <= 0.0f) return false;
        corners[i] = glm::vec2(projected);
    }
    return true;
}

bool UIRect::ProjectCorners(std::array<glm::vec2, 4>& corners) const {
    const Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return false;
    const Camera* camera = canvas->IsScreenSpace() ? nullptr : canvas->ViewCamera();
    if (!canvas->IsScreenSpace() && camera == nullptr) return false;
    PlaceCorners();
    if (camera != nullptr) return ProjectCorners(placed_.corners, camera->Projection(), corners);
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = glm::vec2(placed_.corners[i]);
    return true;
}

void UIRect::LayOut() {
    const Canvas* canvas = canvas_.Get();
    // On a disabled widget the setters only store their values; `OnEnable` applies them later.
    if (canvas == nullptr || !canvas->IsScreenSpace() || !IsActiveAndEnabled()) return;
    // With a parent from (0, 0) to (1080, 1920), anchor (0.5, 1), position (0, -20) and scale 2,
    // the pivot lands at (540, 1880).
    Rect parent{glm::vec2(0.0f), GetWorld().GetScreen().Size()};
    if (const GameObject* up = gameObject().Parent()) {
        // Read as it stands now, so a parent must be laid out before its children.
        if (const UIRect* rect = up->GetComponent<UIRect>()) parent = rect->ScreenRect();
    }
    // Offsets are in the canvas's reference pixels, as its sizes are.
    const glm::vec2 at = parent.min + anchor_ * parent.Size() + anchoredPosition_ * canvas->ScaleFactor();
    const glm::vec3 position = transform().Position();
    transform().SetPosition(glm::vec3(at, position.z));
}

void UIRect::OnEnable() {
    // Must come before `LayOut`, which does nothing without a canvas. A widget moved under another
    // canvas keeps the old one until it is enabled again.
    canvas_.Reset(gameObject().GetComponentInParent<Canvas>());
    LayOut();
}

void UIRect::Describe(TypeBuilder<UIRect>& b) {
    b.Field("anchor", &UIRect::anchor_)
        .Field("anchoredPosition", &UIRect::anchoredPosition_)
        .Field("size", &UIRect::size_)
        .Field("pivot", &UIRect::pivot_);
}

}  // namespace Platform
