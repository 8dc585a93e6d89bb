/*
 * Translates SDL events into pointer and key calls on the engine's input. Mouse and touch
 * positions arrive in different units, and both are converted to drawable pixels with y pointing
 * up, using the sizes last given to SetWindowSize. One finger at a time is remembered as the
 * pointer, while keys go through a lookup table shared by all instances.
 */
#include "SdlInput.h"

#include <glm/common.hpp>

#include "Platform/Input/Input.h"

namespace {

// Built once from SDL's scancode names ("A", "Up", "Space", ...), which match the names
// input scripts use.
const std::array<std::optional<Platform::Key>, SDL_NUM_SCANCODES>& KeyTable() {
    static const auto table = [] {
        std::array<std::optional<Platform::Key>, SDL_NUM_SCANCODES> keys{};
        for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
            const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
            // Scancodes without a name, or with one KeyFromName does not know, stay empty and
            // produce no key calls.
            if (name != nullptr && *name != '\0') keys[static_cast<std::size_t>(code)] = Platform::KeyFromName(name);
        }
        // A phone's back button or gesture ("AC Back" to SDL).
        keys[SDL_SCANCODE_AC_BACK] = Platform::Key::Back;
        return keys;
    }();
    return table;
}

}  // namespace

// Calling KeyTable here builds the table now, so the first key press does not pay for it.
SdlInput::SdlInput(Platform::Input& input) : input_(input) { KeyTable(); }

void SdlInput::SetWindowSize(glm::ivec2 windowSize, glm::ivec2 pixelSize) {
    // At least 1 in each direction, since FromWindow divides by this size.
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    pixelSize_ = glm::max(glm::vec2(pixelSize), glm::vec2(1.0f));
}

std::optional<Platform::Key> SdlInput::KeyOf(SDL_Scancode scancode) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return std::nullopt;
    return KeyTable()[static_cast<std::size_t>(scancode)];
}

// With an 800 x 600 window of 1600 x 1200 pixels the scale is 2, so a click at (100, 50) becomes
// (200, 1100).
glm::vec2 SdlInput::FromWindow(float x, float y) const {
    const glm::vec2 scale = pixelSize_ / windowSize_;
    return {x * scale.x, pixelSize_.y - y * scale.y};
}

// SDL gives touches as fractions of the window from its top left: at 1600 x 1200 pixels, (0.25,
// 0.25) becomes (400, 900).
glm::vec2 SdlInput::FromTouch(float x, float y) const { return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y}; }

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Ignored buttons still return true, because they are input events all the same.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_.PointerDown(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            } else {
                // The move comes first so that the release happens at the final position.
                input_.PointerMove(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                input_.PointerUp();
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input_.PointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            return true;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while one is tracked.
            if (!finger_) {
                finger_ = event.tfinger.fingerId;
                input_.PointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion without a tracked finger does nothing.
            if (finger_ == event.tfinger.fingerId) input_.PointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                input_.PointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
                input_.PointerUp();
                // The next finger to go down becomes the pointer; one already resting on the
                // screen does not take over.
                finger_.reset();
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode)) {
                if (event.type == SDL_KEYUP) {
                    input_.KeyUp(*key);
                } else if (event.key.repeat == 0) {
                    input_.KeyDown(*key);
                }
            }
            return true;
        default: return false;
    }
}
