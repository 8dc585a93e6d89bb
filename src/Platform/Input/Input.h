#pragma once
// Module Input. Owns pointer and keyboard state and key names.
// Uses nothing else of the engine.
//
// Pointer and keyboard state for one frame. The app, tests and the built-in player feed
// events between frames; game code reads edges ("went down this frame") and held state.
// Positions are pixels from the window's bottom-left corner.

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Platform/Input/Key.h"

namespace Platform {

class Input {
public:
    // Reading.
    bool PointerWentDown() const { return pointerWentDown_; }
    bool PointerWentUp() const { return pointerWentUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    bool KeyWentDown(Key key) const { return keyWentDown_[Index(key)]; }
    bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }
    /// Buttons clicked by name this frame (input scripts and the built-in player).
    const std::vector<std::string>& ClickedButtons() const { return clicks_; }

    // Feeding, between frames.
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp();
    void KeyDown(Key key);
    void KeyUp(Key key);
    void ClickButton(std::string name) { pendingClicks_.push_back(std::move(name)); }
    /// Called by the Engine when a frame's input phase ends: the edges fed so far become
    /// this frame's, and the next feeding starts fresh.
    void BeginFrame();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);

    bool pointerWentDown_ = false, pointerWentUp_ = false, pointerHeld_ = false;
    bool pendingDown_ = false, pendingUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    std::array<bool, kKeys> keyWentDown_{}, keyHeld_{}, pendingKeyDown_{};
    std::vector<std::string> clicks_, pendingClicks_;
};

}  // namespace Platform
