#pragma once
// Folder Core/PlayerInput: the held-screen tracker. Uses only Platform.
// Tracks whether the player is holding the screen: a press of the primary pointer (the
// first touch or the left mouse button) anywhere sets it, the release clears it. On
// desktops a held steering key (arrows, WASD) counts as a held screen too.
/// Owned by the player's movement; its per-frame watches end when it is discarded, which
/// also clears IsPressed. Built on the scene object whose world it reads.

#include "Platform/Core/ObservableBool.h"
#include "Platform/Core/SubscriptionBag.h"

namespace Platform {
class GameObject;
class Input;
}  // namespace Platform

namespace Sandforge {

class PlayerInput {
public:
    explicit PlayerInput(Platform::GameObject& gameObject);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput();

    Platform::ObservableBool& IsPressed() { return isPressed_; }
    const Platform::ObservableBool& IsPressed() const { return isPressed_; }

private:
    void Init();
    static bool SteeringKeyHeld(const Platform::Input& input);

    Platform::ObservableBool isPressed_{false};
    Platform::GameObject* gameObject_;
    Platform::SubscriptionBag subscriptions_;
    bool pointerPressed_ = false;
};

}  // namespace Sandforge
