#pragma once
// The built-in player's thumb on the on-screen joystick: it presses the screen and drags
// the knob so that the character walks a wanted way. It turns a world direction into the
// drag the camera-relative steering needs, as a person looking at the screen would.
/// Feeds the engine's input between frames; it holds no game state.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform {
class Engine;
class Joystick;
}  // namespace Platform

namespace Autoplay {

class JoystickHand {
public:
    explicit JoystickHand(Platform::Engine& engine) : engine_(engine) {}

    /// Drags toward world `direction` (its height ignored) at `tilt` from 0 to 1. Nothing
    /// happens while no joystick is on screen.
    void Steer(glm::vec3 direction, float tilt);
    /// Lifts the thumb: the character stops at once.
    void Release();
    bool IsHolding() const { return down_; }

private:
    const Platform::Joystick* OnScreen() const;
    /// The joystick axes that make the camera-relative steering walk along `direction`.
    glm::vec2 AxesFor(glm::vec3 direction) const;

    Platform::Engine& engine_;
    glm::vec2 base_{0.0f};
    bool down_ = false;
    long releasedAt_ = -1;
};

}  // namespace Autoplay
