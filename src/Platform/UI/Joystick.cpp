#include "Platform/UI/Joystick.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/ScreenScale.h"

namespace Platform {

Joystick::~Joystick() { GetWorld().Enabled().Of<Joystick>().Remove(this); }

std::span<const Joystick* const> Joystick::AllEnabled(const World& world) { return world.Enabled().Items<Joystick>(); }

void Joystick::OnEnable() { GetWorld().Enabled().Of<Joystick>().Add(this); }

void Joystick::OnDisable() {
    GetWorld().Enabled().Of<Joystick>().Remove(this);
    // A joystick disabled in mid-drag is hidden and reads 0 instead of keeping its last tilt.
    dragging_ = false;
    axes_ = glm::vec2(0.0f);
}

void Joystick::Update() {
    const Input& input = GetWorld().GetInput();
    // A press on a panel laid over the game is the panel's, not a step of the player.
    if (input.PointerWentDown() && Canvas::TopModal(GetWorld()) == nullptr) {
        dragging_ = true;
        base_ = knob_ = input.PointerPosition();
    }
    // A press and release within one frame never shows the joystick.
    if (dragging_ && !input.PointerHeld()) dragging_ = false;
    if (dragging_) {
        Drag(input.PointerPosition());
    } else {
        ReadKeys(input);
    }
}

float Joystick::Scale() const {
    // Halfway between following the width and the height, as the HUD's canvases do.
    return ScreenScale::Factor(GetWorld().GetScreen().Size(), referenceResolution_, 0.5f);
}

void Joystick::Drag(glm::vec2 pointer) {
    const float range = Range();
    const float deadZone = DeadZone();
    glm::vec2 offset = pointer - base_;
    float length = glm::length(offset);
    if (length > range && length > 0.0f) {
        const glm::vec2 reach = offset * (range / length);
        if (baseFollows_) base_ = pointer - reach;
        offset = reach;
        length = range;
    }
    knob_ = base_ + offset;
    if (length <= deadZone) {
        axes_ = glm::vec2(0.0f);
        return;
    }
    // The tilt grows from 0 at the edge of the dead zone, so it never jumps.
    const float span = range - deadZone;
    const float tilt = span > 0.0f ? std::min((length - deadZone) / span, 1.0f) : 1.0f;
    axes_ = offset / length * tilt;
}

void Joystick::ReadKeys(const Input& input) {
    const auto held = [&](Key a, Key b) { return input.KeyHeld(a) || input.KeyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys held together cancel out to 0.
    glm::vec2 keys(held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S));
    // Diagonals are as strong as straight lines, like a full tilt of the knob.
    const float length = glm::length(keys);
    // Right and Up give (1, 1), scaled to about (0.71, 0.71); with no key held the division by
    // zero is skipped.
    axes_ = length > 0.0f ? keys / length : keys;
}

void Joystick::Describe(TypeBuilder<Joystick>& b) {
    b.Field("range", &Joystick::range_)
        .Field("deadZone", &Joystick::deadZone_)
        .Field("baseFollows", &Joystick::baseFollows_)
        .Field("referenceResolution", &Joystick::referenceResolution_)
        .Value("horizontal", [](const Joystick& j) { return j.Horizontal(); })
        .Value("vertical", [](const Joystick& j) { return j.Vertical(); });
}

}  // namespace Platform
