#pragma once
// Turns SDL's mouse, touch and keyboard events into Platform::Input calls: the pointer in
// pixels from the window's bottom-left corner (the first finger down is the pointer;
// mouse events SDL makes up from touches are ignored), keys by their position on the
// keyboard (scancodes), so WASD sits under the same fingers on every layout. A phone's
// back gesture arrives as SDL_SCANCODE_AC_BACK and reads as the key Back.

#include <array>
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "Platform/Input/Key.h"

namespace Platform {
class Input;
}  // namespace Platform

class SdlInput {
public:
    explicit SdlInput(Platform::Input& input);

    /// The window's size in SDL's window coordinates and in drawable pixels (HiDPI).
    void SetWindowSize(glm::ivec2 windowSize, glm::ivec2 pixelSize);
    /// Feeds one event; false when it was not an input event.
    bool Handle(const SDL_Event& event);

    static std::optional<Platform::Key> KeyOf(SDL_Scancode scancode);

private:
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;

    Platform::Input& input_;
    glm::vec2 windowSize_{1.0f};
    glm::vec2 pixelSize_{1.0f};
    std::optional<SDL_FingerID> finger_;
};
