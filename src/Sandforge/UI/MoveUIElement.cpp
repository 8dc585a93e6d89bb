/*
 * Flies an icon across the screen in a routine. StartMove fills in the references through Init,
 * turns the world point into a screen point and starts Move, which shifts the icon to the end
 * point, scales it and switches the object off.
 */
#include "Sandforge/UI/MoveUIElement.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void MoveUIElement::Describe(Platform::TypeBuilder<MoveUIElement>& b) {
    b.Field("_moveSpeed", &MoveUIElement::_moveSpeed);
    b.Field("_scaleSpeed", &MoveUIElement::_scaleSpeed);
    b.Field("_scale", &MoveUIElement::_scale);
    b.Field("_endPoint", &MoveUIElement::_endPoint);
    b.Field("_camera", &MoveUIElement::_camera);
    b.Field("_transform", &MoveUIElement::_transform);
}

void MoveUIElement::Init() {
    if (!_transform) _transform.Reset(&transform());
    // References that are already set are kept. The camera can still be empty afterwards, and
    // StartMove then returns without counting a flight.
    if (!_camera) _camera.Reset(Platform::Camera::Main(GetWorld()));
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
}

void MoveUIElement::StartMove(glm::vec3 point) {
    Init();
    const Platform::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    ++flights_;
    const glm::vec3 start = camera->WorldToScreenPoint(point);
    // The flight takes its first step on the routines' next pass, which may come after this
    // frame is drawn: the icon, on show from now on, stands at the start already.
    _transform->SetPosition(start);
    _transform->SetLocalScale(glm::vec3(1.0f));
    GetWorld().Ticker().StartRoutine(Move(start), &gameObject());
}

Platform::Routine MoveUIElement::Move(glm::vec3 startPoint) {
    const Platform::Time& time = GetWorld().GetTime();
    const glm::vec3 one(1.0f);
    Platform::Transform& icon = *_transform;
    icon.SetLocalScale(one);

    float elapsed = 0.0f;
    while (elapsed < _moveSpeed) {
        // Read anew each frame, so the flight follows an end point that moves. Without one the
        // icon stays at its start.
        const glm::vec3 end = _endPoint ? _endPoint->Position() : startPoint;
        // With _moveSpeed at 0.4, an elapsed time of 0.1 puts the icon a quarter of the way. A
        // duration of 0 skips the loop, so nothing is divided by it.
        icon.SetPosition(startPoint + (end - startPoint) * std::min(1.0f, elapsed / _moveSpeed));
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
    }
    // The loop stops before it draws the full distance, so the landing is set here.
    if (_endPoint) icon.SetPosition(_endPoint->Position());

    elapsed = 0.0f;
    while (elapsed < _scaleSpeed) {
        icon.SetLocalScale(one + (_scale - one) * std::min(1.0f, elapsed / _scaleSpeed));
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
    }
    gameObject().SetActive(false);
}

}  // namespace Sandforge
