#include "Sandforge/Presentation/MarketingHand.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"

namespace Sandforge {

namespace {

constexpr float kPressedGrowth = 1.1f;
constexpr float kScaleRate = 20.0f;
constexpr float kTiltRate = 10.0f;
constexpr float kPressSpeed = 30.0f;
constexpr float kReturnSpeed = 4.0f;
/// The rest point starts this far beyond the right edge and below the bottom.
constexpr float kRestBeyondRight = 200.0f;
constexpr float kRestBelowBottom = -100.0f;
/// A release moves the rest point's height by a draw from [-200, 200).
constexpr int kRestJump = 200;

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void MarketingHand::Start() {
    const glm::vec2 screen = GetWorld().GetScreen().Size();
    _defaultPos = glm::vec3(screen.x + kRestBeyondRight, kRestBelowBottom, 0.0f);
    transform().SetPosition(_defaultPos);
    _target = _defaultPos;
    _defaultScale = transform().LocalScale();
}

void MarketingHand::Follow(glm::vec3 pointer, float dt) {
    _target = pointer;
    _defaultPos.y = Lerp(_defaultPos.y, pointer.y, dt);
    _currentDelay = 0.0f;
}

void MarketingHand::Update() {
    Platform::World& world = GetWorld();
    const float dt = world.GetTime().UnscaledDeltaTime();
    const Platform::Input& input = world.GetInput();
    const glm::vec3 pointer(input.PointerPosition(), 0.0f);

    Follow(pointer, dt);
    if (input.PointerWentDown()) {
        _target = pointer;
        _defaultPos.y = pointer.y;
        _speed = kPressSpeed;
        _currentDelay = 0.0f;
        _scaler = world.Ticker().StartRoutine(ScalerDelay(), &gameObject());
        _canScale = false;
    } else if (input.PointerHeld()) {
        Follow(pointer, dt);
    } else if (input.PointerWentUp()) {
        const int r = world.GetRandom().Range(-kRestJump, kRestJump);
        _defaultPos -= glm::vec3(0.0f, static_cast<float>(r), 0.0f);
        _scaler.Dispose();
        _canScale = false;
    }

    // The follow step resets the delay every frame, so only one long frame reaches it.
    _currentDelay += dt;
    if (_currentDelay >= _delayMax) {
        _target = _defaultPos;
        _speed = kReturnSpeed;
    }

    Platform::Transform& hand = transform();
    const float k = _canScale ? 1.0f : kPressedGrowth;
    hand.SetLocalScale(Lerp(hand.LocalScale(), _defaultScale * k, dt * kScaleRate));
    hand.SetPosition(Lerp(hand.Position(), _target, dt * _speed));
    _lastPos = hand.Position();

    const glm::vec2 screen = GetWorld().GetScreen().Size();
    _p = Lerp(_p, glm::vec3(_target.x / screen.x, _target.y / screen.y, 0.0f), dt * kTiltRate);
    const float a = std::clamp((_p.x + _p.y) * 0.5f, 0.0f, 1.0f);
    hand.SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 35.0f - 50.0f * a))));
}

Platform::Routine MarketingHand::ScalerDelay() {
    _canScale = false;
    while (glm::distance(transform().Position(), _lastPos) > 1.0f) co_await Platform::NextFrame{};
    _canScale = true;
}

}  // namespace Sandforge
