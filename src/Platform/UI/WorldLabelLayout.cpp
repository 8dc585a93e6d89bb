/*
 * Finds where on the screen enabled world-space canvases and 3D labels go this frame, shifting
 * them clear of the HUD or leaving them out. `Run` calls `Begin` first, because the later steps
 * read the screen, margins, main camera and blocking areas it gathers. `PlaceCanvas` and
 * `PlaceText` then project their subject, estimate the box it covers and ask `Place` for a shift,
 * which they store through `SetPlacement`. Placed labels are not added to the blocking areas, so
 * labels are not kept apart from each other.
 */
#include "Platform/UI/WorldLabelLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"

namespace Platform {
namespace {

// A label pushed further than this from where it belongs (of the screen height) would no
// longer read as its station's, so it is left out instead.
constexpr float kMaxShiftShare = 0.12f;

bool IsLive(const Component* component) { return component != nullptr && component->IsActiveAndEnabled(); }

bool IsEmpty(const Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

Rect Union(const Rect& a, const Rect& b) {
    // An empty rectangle is skipped, not merged: `Rect{}` at the origin would stretch the box to
    // the screen's corner.
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Touching edges do not count, so a label pushed exactly to a blocking edge is clear of it.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;  // pixels: rounding of a label moved exactly to the edge
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Rect Shifted(const Rect& rect, glm::vec2 by) { return {rect.min + by, rect.max + by}; }

// The shift along one axis that brings [low, high] inside [from, to]; centred when too long.
float FitAxis(float low, float high, float from, float to) {
    // For [10, 130] in [0, 100] the shift is -20, giving [-10, 110]; `Place` then rejects it
    // through `Inside`.
    if (high - low > to - from) return (from + to - low - high) * 0.5f;
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0.0f;
}

// Pixels per world unit at distance 1 through `camera` on a screen `height` pixels tall.
float FocalPixels(const Camera& camera, float height) {
    // The field of view is taken as the vertical angle: 90 degrees on a screen 1000 pixels tall
    // gives 500.
    return height / (2.0f * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
}

}  // namespace

WorldLabelLayout::WorldLabelLayout() { keepOuts_.reserve(32); }

glm::vec2 WorldLabelLayout::EstimateBlock(std::string_view text, float pixels) {
    if (text.empty()) return glm::vec2(0.0f);
    std::size_t widest = 0, lines = 0, start = 0;
    // The end position is included, so a closing line break still adds an empty line. Lines of 1
    // and 2 chars at 10 pixels give a block 20 * `kAdvance` wide and 20 tall.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, end - start);
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest) * kAdvance * pixels, static_cast<float>(lines) * pixels};
}

Rect WorldLabelLayout::InkRect(const Text& text, const Rect& rect, float pixels) {
    glm::vec2 block = EstimateBlock(text.GetText(), pixels);
    if (block.x <= 0.0f) return Rect{};
    if (text.BackColor().a > 0.0f) block += 2.0f * pixels * glm::vec2(Text::kPlatePadX, Text::kPlatePadY);
    const glm::vec2 align = AlignmentOf(text.Alignment());
    // A 3D label passes a zero-size rectangle, so its lines lie around that point: a 40 x 10 block
    // centred on (100, 100) spans (80, 95) to (120, 105).
    const glm::vec2 min = rect.min + align * (rect.Size() - block);
    return {min, min + block};
}

Rect WorldLabelLayout::CanvasBounds(const Canvas& canvas, const ScreenProjection& projection) {
    Rect bounds;
    for (const CanvasWidget& widget : canvas.Widgets()) {
        if (!widget.object->ActiveInHierarchy() || !IsLive(widget.rect)) continue;
        const bool image = IsLive(widget.image) && widget.image->Color().a > 0.0f && widget.image->FillAmount() > 0.0f;
        const bool text = IsLive(widget.text) && !widget.text->GetText().empty();
        if (!image && !text && !IsLive(widget.button)) continue;
        // Projected without the canvas's shift, so last frame's placement does not feed into this
        // one.
        const Rect area = widget.rect->ProjectedRect(projection);
        if (IsEmpty(area)) continue;
        if (image || IsLive(widget.button)) bounds = Union(bounds, area);
        if (text) {
            const float local = widget.rect->LocalRect().Size().y;
            // The projected height carries the camera's scale: font size 24 in a rectangle 100
            // units high that covers 50 pixels gives 12.
            const float pixels = local > 0.0f ? widget.text->FontSize() * area.Size().y / local : 0.0f;
            bounds = Union(bounds, InkRect(*widget.text, area, pixels));
        }
    }
    return bounds;
}

void WorldLabelLayout::Run(World& world) {
    Begin(world);
    for (Canvas* canvas : world.Enabled().Of<Canvas>().Items()) {
        if (!canvas->IsScreenSpace()) PlaceCanvas(*canvas);
    }
    for (Text3D* label : world.Enabled().Of<Text3D>().Items()) PlaceText(*label);
}

void WorldLabelLayout::Begin(const World& world) {
    const glm::vec2 size = world.GetScreen().Size();
    const float side = std::min(size.x, size.y);
    const float margin = side * kMarginShare;
    gap_ = side * kGapShare;
    screen_ = {glm::vec2(0.0f), size};
    safeArea_ = {glm::vec2(margin), size - glm::vec2(margin)};
    mainCamera_ = Camera::Main(world);
    // Drops last frame's view: `ViewThrough` compares only the camera's address and would miss
    // that it moved.
    view_.camera = nullptr;
    keepOuts_.clear();
    for (const Canvas* canvas : Canvas::AllEnabled(world)) {
        if (!canvas->IsScreenSpace() || !canvas->BlocksWorldLabels()) continue;
        for (const CanvasWidget& widget : canvas->Widgets()) {
            if (!widget.object->ActiveInHierarchy() || !IsLive(widget.rect)) continue;
            const bool image = IsLive(widget.image) && widget.image->Color().a > 0.0f &&
                               widget.image->FillAmount() > 0.0f;
            const bool solid = image || IsLive(widget.button);
            // A bare text blocks only where its lines are; a widget that shows nothing, nowhere.
            if (!solid && (!IsLive(widget.text) || widget.text->GetText().empty())) continue;
            Rect area = widget.rect->ScreenRect();
            if (IsEmpty(area)) continue;
            if (!solid) {
                area = InkRect(*widget.text, area, widget.text->FontSize() * std::abs(widget.node->LossyScale().y));
            }
            // Grown by the gap here, so the tests in `Place` need no spacing of their own.
            keepOuts_.push_back({area.min - glm::vec2(gap_), area.max + glm::vec2(gap_)});
        }
    }
}

const WorldLabelLayout::View& WorldLabelLayout::ViewThrough(const Camera& camera) {
    if (view_.camera != &camera) view_ = {&camera, camera.Projection(), FocalPixels(camera, screen_.Size().y)};
    return view_;
}

bool WorldLabelLayout::FindOverlap(const Rect& rect, Rect* keepOut) const {
    for (const Rect& k : keepOuts_) {
        if (Overlaps(rect, k)) {
            *keepOut = k;
            return true;
        }
    }
    return false;
}

// Fits the box inside the margins first, then pushes it up or down off the blocking areas. `shift`
// marks a usable place only when the result is true, as the last test can fail with it already
// set.
bool WorldLabelLayout::Place(const Rect& bounds, glm::vec2 anchor, glm::vec2* shift) const {
    *shift = glm::vec2(0.0f);
    if (!screen_.Contains(anchor)) return false;
    // What the label names is under the HUD there: pushed out, it would name nothing.
    for (const Rect& k : keepOuts_) {
        if (k.Contains(anchor)) return false;
    }
    Rect placed = Shifted(bounds, glm::vec2(FitAxis(bounds.min.x, bounds.max.x, safeArea_.min.x, safeArea_.max.x),
                                            FitAxis(bounds.min.y, bounds.max.y, safeArea_.min.y, safeArea_.max.y)));
    // Away from each blocking widget it overlaps, towards the middle of the screen: the
    // HUD's panels stand at its edges.
    const float middle = screen_.Center().y;
    Rect keepOut;
    // Leaving one widget can run into the next, and two can push the label back and forth; the
    // pass limit ends that.
    for (std::size_t pass = 0; pass <= keepOuts_.size() && FindOverlap(placed, &keepOut); ++pass) {
        // With the middle at 500, an area from 800 to 900 pushes a label at 780 to 840 down by 40,
        // to 740 to 800.
        const float dy = keepOut.Center().y >= middle ? keepOut.min.y - placed.max.y : keepOut.max.y - placed.min.y;
        placed = Shifted(placed, glm::vec2(0.0f, dy));
    }
    if (FindOverlap(placed, &keepOut) || !Inside(placed, safeArea_)) return false;
    *shift = placed.min - bounds.min;
    // Counts the fit to the margins as well as the pushes; on a screen 1000 pixels tall the limit
    // is 120. Sideways shift is not limited here.
    return std::abs(shift->y) <= screen_.Size().y * kMaxShiftShare;
}

void WorldLabelLayout::PlaceCanvas(Canvas& canvas) {
    const Camera* camera = canvas.ViewCamera();
    if (camera == nullptr) {
        // Written even without a camera, or last frame's placement would stay in force.
        canvas.SetPlacement(glm::vec2(0.0f), false);
        return;
    }
    // A canvas anchored off the screen or behind the camera is not shown, and its widgets
    // are not projected at all; one that shows nothing stands where it is.
    const ScreenProjection& projection = ViewThrough(*camera).projection;
    const glm::vec3 anchor = projection.Project(canvas.transform().Position());
    // Put as not above zero, so that a NaN depth is turned away too.
    if (!(anchor.z > 0.0f) || !screen_.Contains(glm::vec2(anchor))) {
        canvas.SetPlacement(glm::vec2(0.0f), false);
        return;
    }
    const Rect bounds = CanvasBounds(canvas, projection);
    glm::vec2 shift(0.0f);
    // An empty canvas skips `Place`, so it stays shown even with its anchor under the HUD.
    const bool shown = IsEmpty(bounds) || Place(bounds, glm::vec2(anchor), &shift);
    canvas.SetPlacement(shift, shown);
}

// Sets both outputs even on failure, the size then being 0. Font size 0.5 at scale 2, depth 10 and
// 500 focal pixels gives 50 pixels.
bool WorldLabelLayout::Project(const Text3D& label, const View& view, glm::vec2* centre, float* pixels) {
    const glm::vec3 at = view.projection.Project(label.transform().Position());
    *centre = glm::vec2(at);
    *pixels = 0.0f;
    // Rejected up to the near plane, before the division by depth below.
    if (at.z <= view.camera->NearClipPlane() || label.GetText().empty()) return false;
    *pixels = label.FontSize() * std::abs(label.transform().LossyScale().y) * view.focalPixels / at.z;
    return true;
}

// Measures the label and its captions as one box and gives them the same shift. The first loop has
// to finish before `Place`, since the shift depends on the whole box; the second hands it out. A
// caption returns early, as its parent's call places it.
void WorldLabelLayout::PlaceText(Text3D& label) {
    // Which labels hang under which is looked up again only when the hierarchy around changes.
    Text3D::Nesting& nesting = label.LayoutNesting();
    const Transform* parent = label.transform().Parent();
    const std::uint32_t parentVersion = parent != nullptr ? parent->StructureVersion() : 0;
    const std::uint32_t ownVersion = label.transform().StructureVersion();
    // The parent pointer is compared as well as its version, since two parents can have equal
    // version numbers.
    if (!nesting.known || nesting.parent != parent || nesting.parentVersion != parentVersion ||
        nesting.ownVersion != ownVersion) {
        const auto& kids = label.transform().Children();
        nesting = {parent,
                   parentVersion,
                   ownVersion,
                   true,
                   parent != nullptr && parent->gameObject().GetComponent<Text3D>() != nullptr,
                   std::any_of(kids.begin(), kids.end(), [](const Transform* child) {
                       return child->gameObject().GetComponent<Text3D>() != nullptr;
                   })};
    }
    // A label below another one (a caption over its value) moves with it, as one sign.
    if (nesting.caption) return;
    const View* view = mainCamera_ != nullptr ? &ViewThrough(*mainCamera_) : nullptr;
    glm::vec2 centre(0.0f);
    float pixels = 0.0f;
    const bool seen = view != nullptr && Project(label, *view, &centre, &pixels);
    Rect bounds = seen ? InkRect(label, Rect{centre, centre}, pixels) : Rect{};
    const std::span<Transform* const> children = nesting.captioned
                                                     ? std::span<Transform* const>(label.transform().Children())
                                                     : std::span<Transform* const>();
    for (const Transform* child : children) {
        const Text3D* caption = child->gameObject().GetComponent<Text3D>();
        glm::vec2 at(0.0f);
        float size = 0.0f;
        if (seen && caption != nullptr && caption->IsActiveAndEnabled() && Project(*caption, *view, &at, &size)) {
            bounds = Union(bounds, InkRect(*caption, Rect{at, at}, size));
        }
    }
    glm::vec2 shift(0.0f);
    // The anchor tested is the label's own centre, even when captions make the box lopsided.
    const bool shown = seen && Place(bounds, centre, &shift);
    label.SetPlacement(centre + shift, pixels, shown);
    for (Transform* child : children) {
        Text3D* caption = child->gameObject().GetComponent<Text3D>();
        if (caption == nullptr) continue;
        glm::vec2 at(0.0f);
        float size = 0.0f;
        // A caption is hidden with its label; one that fails to project on its own is hidden
        // alone.
        const bool captionSeen = shown && Project(*caption, *view, &at, &size);
        caption->SetPlacement(at + shift, size, captionSeen);
    }
}

}  // namespace Platform
