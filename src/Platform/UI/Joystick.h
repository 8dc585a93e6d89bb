#pragma once
// The on-screen joystick: horizontal and vertical axes in [-1, 1]. It appears where the
// pointer goes down and its knob follows the drag, reading 0 inside the dead zone and full
// tilt at the range; without a drag the arrow keys and WASD drive the same axes. A press
// while a modal canvas is on show starts no drag.
/// Positions are pixels from the screen's bottom-left corner. Enabled joysticks are
/// listed for the renderer (AllEnabled); the axes are updated in Update. With a reference
/// resolution the range and the dead zone are pixels of that screen, scaled with the real
/// one as the HUD's canvases are.

#include <span>

#include <glm/vec2.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class Input;

class Joystick final : public Component {
public:
    Joystick() = default;
    ~Joystick() override;

    /// The enabled joysticks of `world`, in enabling order.
    static std::span<const Joystick* const> AllEnabled(const World& world);

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    glm::vec2 Direction() const { return axes_; }

    /// Shown while the pointer drags it.
    bool IsVisible() const { return dragging_; }
    glm::vec2 BasePosition() const { return base_; }
    glm::vec2 KnobPosition() const { return knob_; }

    /// Screen pixels from the base at which the tilt is full; the knob goes no further.
    float Range() const { return range_ * Scale(); }
    void SetRange(float pixels) { range_ = pixels; }
    /// Screen pixels from the base within which the tilt reads 0.
    float DeadZone() const { return deadZone_ * Scale(); }
    void SetDeadZone(float pixels) { deadZone_ = pixels; }
    /// The screen the range and the dead zone are given for; no size keeps them in pixels.
    void SetReferenceResolution(glm::vec2 reference) { referenceResolution_ = reference; }
    /// When set, a drag beyond the range pulls the base along behind the finger.
    void SetBaseFollows(bool follows) { baseFollows_ = follows; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<Joystick>& b);

private:
    /// Screen pixels per reference pixel.
    float Scale() const;
    void Drag(glm::vec2 pointer);
    void ReadKeys(const Input& input);

    float range_ = 100.0f;
    float deadZone_ = 10.0f;
    bool baseFollows_ = false;
    glm::vec2 referenceResolution_{0.0f};

    glm::vec2 axes_{0.0f};
    glm::vec2 base_{0.0f};
    glm::vec2 knob_{0.0f};
    bool dragging_ = false;
};

}  // namespace Platform
