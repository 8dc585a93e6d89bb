/*
 * Collects events into pending state, which BeginFrame publishes as one frame's edges and then
 * clears. Held state and position skip that step and change at once, so a press and release
 * between two frames reports both edges with the pointer not held.
 */
#include "Platform/Input/Input.h"

namespace Platform {

void Input::PointerDown(glm::vec2 position) {
    pendingDown_ = true;
    pointerHeld_ = true;
    pointerPosition_ = position;
}

void Input::PointerMove(glm::vec2 position) { pointerPosition_ = position; }

void Input::PointerUp() {
    pendingUp_ = true;
    pointerHeld_ = false;
}

void Input::KeyDown(Key key) {
    // Key repeat while held makes no new edge.
    if (!keyHeld_[Index(key)]) pendingKeyDown_[Index(key)] = true;
    keyHeld_[Index(key)] = true;
}

void Input::KeyUp(Key key) { keyHeld_[Index(key)] = false; }

void Input::BeginFrame() {
    pointerWentDown_ = pendingDown_;
    pointerWentUp_ = pendingUp_;
    pendingDown_ = pendingUp_ = false;
    keyWentDown_ = pendingKeyDown_;
    pendingKeyDown_.fill(false);
    clicks_.swap(pendingClicks_);
    pendingClicks_.clear();
}

}  // namespace Platform
