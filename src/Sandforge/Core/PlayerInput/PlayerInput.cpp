/*
 * Merges the pointer and the steering keys into one observable flag, recomputed every frame. The
 * pointer's state is remembered between frames because it arrives as down and up events, while the
 * keys are simply polled.
 */
#include "Sandforge/Core/PlayerInput/PlayerInput.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"

namespace Sandforge {

PlayerInput::PlayerInput(Platform::GameObject& gameObject) : gameObject_(&gameObject) { Init(); }

PlayerInput::~PlayerInput() {
    // The frame callback writes isPressed_, so it is ended before the flag is cleared and cannot
    // set it again.
    subscriptions_.Dispose();
    isPressed_ = false;
}

bool PlayerInput::SteeringKeyHeld(const Platform::Input& input) {
    using Platform::Key;
    constexpr Key kSteering[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::W, Key::A, Key::S, Key::D};
    for (const Key key : kSteering) {
        if (input.KeyHeld(key)) return true;
    }
    return false;
}

void PlayerInput::Init() {
    Platform::World& world = gameObject_->GetScene().GetWorld();
    const Platform::Input& input = world.GetInput();
    // Down before up: a press and release within one frame leave it released.
    subscriptions_.Add(world.Ticker().EveryFrame([this, &input] {
        if (input.PointerWentDown()) pointerPressed_ = true;
        if (input.PointerWentUp()) pointerPressed_ = false;
        isPressed_ = pointerPressed_ || SteeringKeyHeld(input);
    }));
}

}  // namespace Sandforge
