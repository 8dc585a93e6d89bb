#pragma once
// The settings panel behind the HUD's gear: switches for sound, music and vibration, kept
// in the settings store under keys of their own and applied to the engine's audio and
// haptics as the level wakes, and "Reset progress", which asks first and then wipes the
// saved progress and starts the level again. The switches survive the reset.
/// Lives on an object that stays active; the panel itself is a child shown on demand.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform

namespace Sandforge {

class SettingsPanel final : public Platform::Component {
public:
    /// The settings-store keys of the switches: 1 on (also when absent), 0 off.
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kVibrationKey = "Vibration";

    enum class Switch { Sound, Music, Vibration };

    void Awake() override;
    void Start() override;
    /// At the end of a reset level: the save is wiped here, after the level's last save
    /// and before the new level reads it.
    void OnDestroy() override;

    void Open();
    void Close();
    bool IsOpen() const;
    void Toggle(Switch which);
    bool IsOn(Switch which) const;
    /// Shows the confirmation; ConfirmReset does the reset.
    void AskReset();
    void ConfirmReset();

    static void Describe(Platform::TypeBuilder<SettingsPanel>& b);

private:
    static const char* KeyOf(Switch which);
    void Apply() const;
    void Refresh() const;
    void SaveSwitches() const;
    void Bind(const Platform::Ref<Platform::Button>& button, void (SettingsPanel::*action)());

    Platform::Ref<Platform::GameObject> _panel;
    Platform::Ref<Platform::Button> _open_btn;
    Platform::Ref<Platform::Button> _close_btn;
    Platform::Ref<Platform::Button> _sound_btn;
    Platform::Ref<Platform::Button> _music_btn;
    Platform::Ref<Platform::Button> _vibration_btn;
    Platform::Ref<Platform::Text> _sound_t;
    Platform::Ref<Platform::Text> _music_t;
    Platform::Ref<Platform::Text> _vibration_t;
    Platform::Ref<Platform::Button> _reset_btn;
    Platform::Ref<Platform::GameObject> _confirm;
    Platform::Ref<Platform::Button> _confirm_btn;
    Platform::Ref<Platform::Button> _cancel_btn;
    bool sound_ = true;
    bool music_ = true;
    bool vibration_ = true;
    bool resetRequested_ = false;
};

}  // namespace Sandforge
