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
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

Rect UIRect::ScreenRect() const {
    std::array<glm::vec2, 4> corners;
    return ScreenCorners(corners) ? Bounds(corners) : Rect{};
}

Rect UIRect::ProjectedRect() const {
    std::array<glm::vec2, 4> corners;
    return ProjectCorners(corners) ? Bounds(corners) : Rect{};
}

bool UIRect::ScreenCorners(std::array<glm::vec2, 4>& corners) const {
    if (!ProjectCorners(corners)) return false;
    const Canvas* canvas = canvas_.Get();
    if (canvas->IsScreenSpace()) return true;
    if (!canvas->IsPlacedOnScreen()) return false;
    for (glm::vec2& corner : corners) corner += canvas->PlacedShift();
    return true;
}

bool UIRect::ProjectCorners(std::array<glm::vec2, 4>& corners) const {
    const Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) return false;
    const Camera* camera = canvas->IsScreenSpace() ? nullptr : canvas->ViewCamera();
    if (!canvas->IsScreenSpace() && camera == nullptr) return false;

    const Rect local = LocalRect();
    if (placed_.pose.Changed(transform()) || local.min != placed_.local.min || local.max != placed_.local.max) {
        const std::array<glm::vec2, 4> locals{local.min, glm::vec2(local.max.x, local.min.y), local.max,
                                              glm::vec2(local.min.x, local.max.y)};
        for (std::size_t i = 0; i < locals.size(); ++i) {
            placed_.corners[i] = transform().TransformPoint(glm::vec3(locals[i], 0.0f));
        }
        placed_.pose.Take(transform());
        placed_.local = local;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 world = placed_.corners[i];
        corners[i] = glm::vec2(world);
        if (camera != nullptr) {
            const glm::vec3 projected = camera->WorldToScreenPoint(world);
            if (projected.z <= 0.0f) return false;
            corners[i] = glm::vec2(projected);
        }
    }
    return true;
}

void UIRect::LayOut() {
    const Canvas* canvas = canvas_.Get();
    if (canvas == nullptr || !canvas->IsScreenSpace() || !IsActiveAndEnabled()) return;
    Rect parent{glm::vec2(0.0f), GetWorld().GetScreen().Size()};
    if (const GameObject* up = gameObject().Parent()) {
        if (const UIRect* rect = up->GetComponent<UIRect>()) parent = rect->ScreenRect();
    }
    // Offsets are in the canvas's reference pixels, as its sizes are.
    const glm::vec2 at = parent.min + anchor_ * parent.Size() + anchoredPosition_ * canvas->ScaleFactor();
    const glm::vec3 position = transform().Position();
    transform().SetPosition(glm::vec3(at, position.z));
}

void UIRect::OnEnable() {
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
