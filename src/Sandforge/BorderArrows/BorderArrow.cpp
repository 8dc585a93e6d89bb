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
        if (parent->GetComponent<Platform::UIRect>() != nullptr) _canvasRect.Reset(&parent->GetTransform());
    }
    const glm::vec2 screen = GetWorld().GetScreen().Size();
    _screenXh = screen.x * 0.5f - _borderOffset;
    _screenYh = screen.y * 0.5f - _borderOffset;
    _screenTg = _screenYh / _screenXh;
    _center = glm::vec2(_borderOffset + _screenXh, _borderOffset + _screenYh);
    if (!_canvasCamera) _canvasCamera.Reset(Platform::Camera::Main(GetWorld()));
    Lifetime().Add(GetWorld().Ticker().EveryFrame([this] { Run(); }));
}

void BorderArrow::Run() {
    const Platform::Transform* target = _target.Get();
    const Platform::Camera* camera = _canvasCamera.Get();
    ShowPivot(target != nullptr);
    if (target == nullptr || camera == nullptr) return;
    const glm::vec3 p = camera->WorldToScreenPoint(target->Position());
    glm::vec2 rel(p.x - _center.x, p.y - _center.y);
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
    return std::abs(targetRelativePosition.x) <= _screenXh && std::abs(targetRelativePosition.y) <= _screenYh;
}

void BorderArrow::SetScreenPos(glm::vec2 targetRelativePosition) {
    bool standsOnTarget = _viewInScreen;
    if (standsOnTarget) {
        // Without a player there is no near zone to park in.
        const Platform::Transform* target = _target.Get();
        const Platform::Transform* player = _player.Get();
        if (target != nullptr && player != nullptr) {
            const glm::vec3 d = target->Position() - player->Position();
            standsOnTarget = glm::dot(d, d) >= _centerOffZone;
        }
    }
    if (standsOnTarget) {
        PlacePivot(targetRelativePosition + _center);
        TurnPivot(targetRelativePosition);
    } else {
        PlacePivot(_center * 10.0f);
    }
}

void BorderArrow::SetBorderPos(glm::vec2 targetRelativePosition) {
    const float sx = SignOf(targetRelativePosition.x);
    const float sy = SignOf(targetRelativePosition.y);
    const float tg = targetRelativePosition.x == 0.0f
                         ? std::numeric_limits<float>::max()
                         : std::abs(targetRelativePosition.y) / std::abs(targetRelativePosition.x);
    glm::vec2 at;
    if (tg > _screenTg) {
        at = glm::vec2(sx * _screenYh / tg, sy * _screenYh);
    } else {
        at = glm::vec2(sx * _screenXh, tg * sy * _screenXh);
    }
    PlacePivot(at + _center);
    TurnPivot(targetRelativePosition);
}

void BorderArrow::PlacePivot(glm::vec2 pixel) {
    Platform::Transform* pivot = _arrowPivot.Get();
    if (pivot == nullptr) return;
    const Platform::Transform* canvas = _canvasRect.Get();
    const glm::vec3 s = canvas != nullptr ? canvas->LocalScale() : glm::vec3(1.0f);
    pivot->SetLocalPosition(glm::vec3(pixel.x / s.x, pixel.y / s.y, 0.0f));
}

void BorderArrow::TurnPivot(glm::vec2 direction) {
    if (Platform::Transform* pivot = _arrowPivot.Get()) {
        pivot->SetRotation(Platform::LookRotation(glm::vec3(direction, 0.0f), glm::vec3(0.0f, 0.0f, -1.0f)));
    }
}

void BorderArrow::ShowPivot(bool shown) {
    Platform::Transform* pivot = _arrowPivot.Get();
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
