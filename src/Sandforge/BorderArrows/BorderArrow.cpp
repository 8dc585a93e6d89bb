/*
 * Setup derives the inner rectangle and screen centre in pixels, then has Run called every frame.
 * Run projects the target, makes the point relative to the centre, and hands it to SetScreenPos or
 * SetBorderPos. Both add the centre back and go through PlacePivot, which converts pixels to
 * canvas units; directions go to TurnPivot without the centre. The label is enabled only while the
 * target is on the screen.
 */
#include "Sandforge/BorderArrows/BorderArrow.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"

namespace Sandforge {

namespace {

// Zero counts as positive, so the result is never 0 and can safely multiply a border coordinate.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void BorderArrow::Describe(Platform::TypeBuilder<BorderArrow>& b) {
    b.Field("_borderOffset", &BorderArrow::_borderOffset);
    b.Field("_canvasCamera", &BorderArrow::_canvasCamera);
    b.Field("_arrowPivot", &BorderArrow::_arrowPivot);
    b.Field("_target", &BorderArrow::_target);
    b.Field("_viewInScreen", &BorderArrow::_viewInScreen);
    b.Field("_centerOffZone", &BorderArrow::_centerOffZone);
    b.Field("_text", &BorderArrow::_text);
}

void BorderArrow::Setup() {
    if (Platform::GameObject* parent = gameObject().Parent()) {
        // Only the direct parent is considered. If it has no UIRect, canvasRect_ is not set and
        // PlacePivot works with a scale of one.
        if (parent->GetComponent<Platform::UIRect>() != nullptr) canvasRect_.Reset(&parent->GetTransform());
    }
    const glm::vec2 screen = GetWorld().GetScreen().Size();
    screenXh_ = screen.x * 0.5f - _borderOffset;
    screenYh_ = screen.y * 0.5f - _borderOffset;
    // The slope of the inner rectangle's diagonal, which SetBorderPos uses to choose an edge. A
    // 1920x1080 screen with an offset of 60 gives half sizes 900 and 480, a slope of about 0.533
    // and the centre (960, 540).
    screenTg_ = screenYh_ / screenXh_;
    center_ = glm::vec2(_borderOffset + screenXh_, _borderOffset + screenYh_);
    if (!_canvasCamera) _canvasCamera.Reset(Platform::Camera::Main(GetWorld()));
    Lifetime().Add(GetWorld().Ticker().EveryFrame([this] { Run(); }));
}

void BorderArrow::Run() {
    const Platform::Transform* target = _target.Get();
    const Platform::Camera* camera = _canvasCamera.Get();
    ShowPivot(target != nullptr);
    // Visibility is settled before this exit: losing the target hides a separate pivot, while a
    // missing camera leaves it where it was.
    if (target == nullptr || camera == nullptr) return;
    const glm::vec3 p = camera->WorldToScreenPoint(target->Position());
    glm::vec2 rel(p.x - center_.x, p.y - center_.y);
    // Behind the camera the projection comes out mirrored through the centre: turned back,
    // it points to the target's own side. Such a target is never on the screen; one
    // straight behind is below the viewer.
    const bool behind = p.z <= 0.0f;
    if (p.z < 0.0f) rel = -rel;
    if (behind && rel == glm::vec2(0.0f)) rel = glm::vec2(0.0f, -1.0f);
    if (behind || !IsInScreen(rel)) {
        SetDisableText();
        SetBorderPos(rel);
    } else {
        SetActiveText();
        SetScreenPos(rel);
    }
}

bool BorderArrow::IsInScreen(glm::vec2 targetRelativePosition) const {
    return std::abs(targetRelativePosition.x) <= screenXh_ && std::abs(targetRelativePosition.y) <= screenYh_;
}

void BorderArrow::SetScreenPos(glm::vec2 targetRelativePosition) {
    bool standsOnTarget = _viewInScreen;
    if (standsOnTarget) {
        // Without a player there is no near zone to park in.
        const Platform::Transform* target = _target.Get();
        const Platform::Transform* player = _player.Get();
        if (target != nullptr && player != nullptr) {
            const glm::vec3 d = target->Position() - player->Position();
            // Both sides are squared, which saves a square root: a zone of 25 parks the arrow
            // while the player is nearer than 5 units.
            standsOnTarget = glm::dot(d, d) >= _centerOffZone;
        }
    }
    if (standsOnTarget) {
        PlacePivot(targetRelativePosition + center_);
        TurnPivot(targetRelativePosition);
    } else {
        // Parking moves the pivot without deactivating it: on a 1920x1080 screen it goes to (9600,
        // 5400).
        PlacePivot(center_ * 10.0f);
    }
}

void BorderArrow::SetBorderPos(glm::vec2 targetRelativePosition) {
    const float sx = SignOf(targetRelativePosition.x);
    const float sy = SignOf(targetRelativePosition.y);
    // A target straight above or below has no finite slope; the largest float selects the top or
    // bottom edge and brings x to practically 0.
    const float tg = targetRelativePosition.x == 0.0f
                         ? std::numeric_limits<float>::max()
                         : std::abs(targetRelativePosition.y) / std::abs(targetRelativePosition.x);
    glm::vec2 at;
    // Steeper than the diagonal means the ray leaves through the top or bottom, otherwise through
    // a side. With half sizes 900 and 480, (500, 1000) has slope 2 and lands on (240, 480); (1800,
    // 480) has slope 0.267 and lands on (900, 240).
    if (tg > screenTg_) {
        at = glm::vec2(sx * screenYh_ / tg, sy * screenYh_);
    } else {
        at = glm::vec2(sx * screenXh_, tg * sy * screenXh_);
    }
    PlacePivot(at + center_);
    TurnPivot(targetRelativePosition);
}

void BorderArrow::PlacePivot(glm::vec2 pixel) {
    Platform::Transform* pivot = _arrowPivot.Get();
    if (pivot == nullptr) return;
    const Platform::Transform* canvas = canvasRect_.Get();
    const glm::vec3 s = canvas != nullptr ? canvas->LocalScale() : glm::vec3(1.0f);
    // The canvas scale multiplies local positions, so it is divided out first: at scale 2, pixel
    // 960 becomes local 480.
    pivot->SetLocalPosition(glm::vec3(pixel.x / s.x, pixel.y / s.y, 0.0f));
}

void BorderArrow::TurnPivot(glm::vec2 direction) {
    if (Platform::Transform* pivot = _arrowPivot.Get()) {
        pivot->SetRotation(Platform::LookRotation(glm::vec3(direction, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f)));
    }
}

void BorderArrow::ShowPivot(bool shown) {
    Platform::Transform* pivot = _arrowPivot.Get();
    // When the pivot is this component's own object it is left alone; SetActive and SetUnactive
    // control that object.
    if (pivot == nullptr || &pivot->gameObject() == &gameObject()) return;
    if (pivot->gameObject().ActiveSelf() != shown) pivot->gameObject().SetActive(shown);
}

void BorderArrow::SetActive() {
    if (!gameObject().ActiveInHierarchy()) gameObject().SetActive(true);
}

void BorderArrow::SetUnactive() {
    if (gameObject().ActiveInHierarchy()) gameObject().SetActive(false);
}

void BorderArrow::SetActiveText() {
    Platform::Text* text = _text.Get();
    if (text != nullptr && !text->Enabled()) text->SetEnabled(true);
}

void BorderArrow::SetDisableText() {
    Platform::Text* text = _text.Get();
    if (text != nullptr && text->Enabled()) text->SetEnabled(false);
}

void BorderArrow::SetText(std::string_view text) {
    if (Platform::Text* label = _text.Get()) label->SetText(text);
}

}  // namespace Sandforge
