/*
 * Eases a screen-space hand after the pointer, with its size and lean eased alongside. Update
 * first picks a target and speed from the pointer's state, then moves, scales and tilts the hand
 * towards them. A press starts the ScalerDelay routine, which shares canScale_ and lastPos_ with
 * Update, and a release disposes of it.
 */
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

// The clamp stops a long frame from overshooting: rate 20 over 0.1 s gives 2, which becomes 1 and
// lands exactly on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void MarketingHand::Start() {
    const glm::vec2 screen = GetWorld().GetScreen().Size();
    // On a screen 1920 pixels wide the rest point starts at (2120, -100).
    defaultPos_ = glm::vec3(screen.x + kRestBeyondRight, kRestBelowBottom, 0.0f);
    transform().SetPosition(defaultPos_);
    _target = defaultPos_;
    defaultScale_ = transform().LocalScale();
}

void MarketingHand::Follow(glm::vec3 pointer, float dt) {
    _target = pointer;
    // With dt 0.02 each call closes 2% of the height gap. A held frame calls Follow twice, so the
    // rest height then catches up about twice as fast.
    defaultPos_.y = Lerp(defaultPos_.y, pointer.y, dt);
    currentDelay_ = 0.0f;
}

void MarketingHand::Update() {
    Platform::World& world = GetWorld();
    const float dt = world.GetTime().UnscaledDeltaTime();
    const Platform::Input& input = world.GetInput();
    const glm::vec3 pointer(input.PointerPosition(), 0.0f);

    Follow(pointer, dt);
    if (input.PointerWentDown()) {
        _target = pointer;
        defaultPos_.y = pointer.y;
        // The speed outlasts the press, since a release leaves it alone. At dt 0.02 the hand
        // covers 0.6 of the remaining gap per frame.
        _speed = kPressSpeed;
        currentDelay_ = 0.0f;
        scaler_ = world.Ticker().StartRoutine(ScalerDelay(), &gameObject());
        canScale_ = false;
    } else if (input.PointerHeld()) {
        Follow(pointer, dt);
    } else if (input.PointerWentUp()) {
        const int r = world.GetRandom().Range(-kRestJump, kRestJump);
        defaultPos_ -= glm::vec3(0.0f, static_cast<float>(r), 0.0f);
        scaler_.Dispose();
        canScale_ = false;
    }

    // The follow step resets the delay every frame, so only one long frame reaches it.
    currentDelay_ += dt;
    if (currentDelay_ >= delayMax_) {
        _target = defaultPos_;
        _speed = kReturnSpeed;
    }

    Platform::Transform& hand = transform();
    // canScale_ starts false, so the hand is already enlarged before the first press.
    const float k = canScale_ ? 1.0f : kPressedGrowth;
    hand.SetLocalScale(Lerp(hand.LocalScale(), defaultScale_ * k, dt * kScaleRate));
    hand.SetPosition(Lerp(hand.Position(), _target, dt * _speed));
    lastPos_ = hand.Position();

    const glm::vec2 screen = GetWorld().GetScreen().Size();
    p_ = Lerp(p_, glm::vec3(_target.x / screen.x, _target.y / screen.y, 0.0f), dt * kTiltRate);
    // Averages the eased screen fractions: the centre gives 0.5 and a lean of 10 degrees, and so
    // do the top-left and bottom-right corners.
    const float a = std::clamp((p_.x + p_.y) * 0.5f, 0.0f, 1.0f);
    hand.SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, 35.0f - 50.0f * a))));
}

Platform::Routine MarketingHand::ScalerDelay() {
    canScale_ = false;
    while (glm::distance(transform().Position(), lastPos_) > 1.0f) co_await Platform::NextFrame{};
    canScale_ = true;
}

}  // namespace Sandforge
