#pragma once
// Pauses the game: the HUD's pause button, Escape and a phone's back gesture show the pause
// panel once the game has started, and game time stands still while it or the settings
// panel is on show (machines fall silent; music and the HUD go on). Back closes the
// settings panel first, then the pause panel.
/// Lives on an object that stays active; restores the time scale and the sound when the
/// level goes while paused.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/UI/SettingsPanel.h"

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Sandforge {

class PauseController final : public Platform::Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    /// What Escape and the back gesture do.
    void Back();
    /// Game time stands still.
    bool IsHeld() const { return held_; }

    static void Describe(Platform::TypeBuilder<PauseController>& b);

private:
    void Hold(bool hold);

    Platform::Ref<Platform::GameObject> _panel;
    Platform::Ref<Platform::Button> _pause_btn;
    Platform::Ref<Platform::Button> _resume_btn;
    Platform::Ref<Platform::Button> _settings_btn;
    Platform::Ref<SettingsPanel> _settings;
    bool started_ = false;
    bool held_ = false;
    float heldScale_ = 1.0f;
};

}  // namespace Sandforge
