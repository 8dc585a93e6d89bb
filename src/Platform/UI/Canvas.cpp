/*
 * Keeps each enabled canvas in its world's list, scales and lays out the widgets below it, and
 * hands out a flat list of them. Enabling sets the scale and records the screen size; LateUpdate
 * compares that size with the current one and runs the whole layout again when they differ. The
 * widget list is built separately, on the first read and again after the subtree's structure
 * version moves.
 */
#include "Platform/UI/Canvas.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScreenScale.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"

namespace Platform {

// OnDisable may have taken the canvas off the list already, so Remove has to accept one that is
// not there. The world must still exist at this point.
Canvas::~Canvas() { GetWorld().Enabled().Of<Canvas>().Remove(this); }

std::span<const Canvas* const> Canvas::AllEnabled(const World& world) { return world.Enabled().Items<Canvas>(); }

const Canvas* Canvas::TopModal(const World& world) {
    const Canvas* top = nullptr;
    for (const Canvas* canvas : AllEnabled(world)) {
        // The >= lets a later canvas win a tie: with orders 5, 5 and 3 in list order, the second 5
        // stays on top.
        if (canvas->IsModal() && (top == nullptr || canvas->SortOrder() >= top->SortOrder())) top = canvas;
    }
    return top;
}

const Camera* Canvas::ViewCamera() const {
    const Camera* own = worldCamera_.Get();
    return own != nullptr ? own : Camera::Main(GetWorld());
}

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_.Reset(camera); }

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    return ScreenScale::Factor(GetWorld().GetScreen().Size(), referenceResolution_, matchWidthOrHeight_);
}

void Canvas::SetReferenceResolution(glm::vec2 reference, float matchWidthOrHeight) {
    referenceResolution_ = reference;
    matchWidthOrHeight_ = matchWidthOrHeight;
    // A disabled canvas only stores the values; OnEnable applies the scale from them later.
    if (IsActiveAndEnabled()) LayOut();
}

void Canvas::ApplyScale() {
    if (!IsScreenSpace() || referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return;
    const float factor = ScaleFactor();
    transform().SetLocalScale(glm::vec3(factor, factor, 1.0f));
}

void Canvas::LayOut() {
    laidOutFor_ = GetWorld().GetScreen().Size();
    // The scale is set before the walk, so each rect is laid out with the canvas's new scale in
    // place.
    ApplyScale();
    LayOutTree(transform());
}

void Canvas::LayOutTree(Transform& transform) {
    // Unlike CollectWidgets, this walk also goes down into nested canvases.
    if (UIRect* rect = transform.gameObject().GetComponent<UIRect>()) rect->LayOut();
    for (Transform* child : transform.Children()) LayOutTree(*child);
}

void Canvas::OnEnable() {
    GetWorld().Enabled().Of<Canvas>().Add(this);
    // The widgets below lay themselves out as they are enabled, right after the canvas.
    laidOutFor_ = GetWorld().GetScreen().Size();
    ApplyScale();
    // Until the frame's label layout has placed it, a world canvas is where it projects.
    SetPlacement(glm::vec2(0.0f), true);
}

void Canvas::OnDisable() { GetWorld().Enabled().Of<Canvas>().Remove(this); }

std::span<const CanvasWidget> Canvas::Widgets() const {
    const std::uint32_t version = transform().StructureVersion();
    // The flag forces the first build even if the subtree's version equals the initial 0. A
    // rebuild overwrites the vector, so a span from an earlier call must not be kept across
    // structure changes.
    if (!widgetsBuilt_ || version != widgetsVersion_) {
        // The vector keeps its capacity: a rebuild of the same shape allocates nothing.
        widgets_.clear();
        CollectWidgets(transform());
        widgetsVersion_ = version;
        widgetsBuilt_ = true;
    }
    return widgets_;
}

void Canvas::CollectWidgets(const Transform& node) const {
    const GameObject& object = node.gameObject();
    const Text* text = object.GetComponent<Text>();
    widgets_.push_back({&object, &node, object.GetComponent<UIRect>(), object.GetComponent<Button>(),
                        object.GetComponent<Image>(), dynamic_cast<const Text3D*>(text) == nullptr ? text : nullptr});
    for (const Transform* child : node.Children()) {
        // Only children are tested for a canvas, since the walk starts at this canvas's own
        // object, which would otherwise end it at once.
        if (child->gameObject().GetComponent<Canvas>() == nullptr) CollectWidgets(*child);
    }
}

void Canvas::LateUpdate() {
    // LayOut records the new size, so one resize causes one layout, not one every frame.
    if (IsScreenSpace() && GetWorld().GetScreen().Size() != laidOutFor_) LayOut();
}

void Canvas::Describe(TypeBuilder<Canvas>& b) {
    b.Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("sortOrder", &Canvas::sortOrder_)
        .Field("modal", &Canvas::modal_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight_)
        .Range(0, 1)
        .Field("blocksWorldLabels", &Canvas::blocksWorldLabels_);
}

}  // namespace Platform
