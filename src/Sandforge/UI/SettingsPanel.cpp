/*
 * Keeps three switches in memory, in the settings store and in the systems they control. Awake
 * loads and applies them, Start binds the buttons and draws the labels, and Toggle flips one
 * switch, then saves, applies and redraws. A reset takes two steps: ConfirmReset only asks for the
 * level to be loaded again, and OnDestroy wipes the data and writes the switches back from memory.
 */
#include "Sandforge/UI/SettingsPanel.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Core/Data/ExtensionModel.h"

namespace Sandforge {

namespace {

constexpr glm::vec4 kOnColor{0.12f, 0.45f, 0.2f, 1.0f};
constexpr glm::vec4 kOffColor{0.42f, 0.42f, 0.45f, 1.0f};

/// The switch's value reads ON or OFF on a green or grey pill (the value's own image).
void ShowSwitch(Platform::Text* value, bool on) {
    if (value == nullptr) return;
    value->SetText(on ? "ON" : "OFF");
    // The pill is optional: a value without an image of its own only changes its text.
    if (auto* pill = value->gameObject().GetComponent<Platform::Image>()) pill->SetColor(on ? kOnColor : kOffColor);
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
    // Accepts an empty reference and leaves an object alone that is already in the wanted state.
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void SettingsPanel::Describe(Platform::TypeBuilder<SettingsPanel>& b) {
    b.Field("_panel", &SettingsPanel::_panel)
        .Field("_open_btn", &SettingsPanel::_open_btn)
        .Field("_close_btn", &SettingsPanel::_close_btn)
        .Field("_sound_btn", &SettingsPanel::_sound_btn)
        .Field("_music_btn", &SettingsPanel::_music_btn)
        .Field("_vibration_btn", &SettingsPanel::_vibration_btn)
        .Field("_sound_t", &SettingsPanel::_sound_t)
        .Field("_music_t", &SettingsPanel::_music_t)
        .Field("_vibration_t", &SettingsPanel::_vibration_t)
        .Field("_reset_btn", &SettingsPanel::_reset_btn)
        .Field("_confirm", &SettingsPanel::_confirm)
        .Field("_confirm_btn", &SettingsPanel::_confirm_btn)
        .Field("_cancel_btn", &SettingsPanel::_cancel_btn)
        .Value("sound", &SettingsPanel::sound_)
        .Value("music", &SettingsPanel::music_)
        .Value("vibration", &SettingsPanel::vibration_)
        .Value("IsOpen", [](const SettingsPanel& s) { return s.IsOpen(); });
}

const char* SettingsPanel::KeyOf(Switch which) {
    switch (which) {
        case Switch::Sound: return kSoundKey;
        case Switch::Music: return kMusicKey;
        case Switch::Vibration: return kVibrationKey;
    }
    // Reached only by a value outside the three enumerators.
    return kSoundKey;
}

void SettingsPanel::Awake() {
    // Read as the level wakes, before any music source starts.
    const Platform::SettingsStore& store = GetWorld().Settings();
    // A missing key reads as 1, so each switch is on until the player turns it off.
    sound_ = store.GetInt(kSoundKey, 1) != 0;
    music_ = store.GetInt(kMusicKey, 1) != 0;
    vibration_ = store.GetInt(kVibrationKey, 1) != 0;
    Apply();
}

// Serves the actions that take no argument; the toggles need one and use lambdas in Start. A
// button that is not set is skipped. The subscription goes into Lifetime() because the callback
// holds `this`.
void SettingsPanel::Bind(const Platform::Ref<Platform::Button>& button, void (SettingsPanel::*action)()) {
    if (Platform::Button* b = button.Get()) Lifetime().Add(b->OnClick([this, action] { (this->*action)(); }));
}

void SettingsPanel::Start() {
    Bind(_open_btn, &SettingsPanel::Open);
    Bind(_close_btn, &SettingsPanel::Close);
    Bind(_reset_btn, &SettingsPanel::AskReset);
    Bind(_confirm_btn, &SettingsPanel::ConfirmReset);
    // Cancel puts away the question only; the panel stays open.
    if (Platform::Button* b = _cancel_btn.Get()) Lifetime().Add(b->OnClick([this] { SetActive(_confirm, false); }));
    if (Platform::Button* b = _sound_btn.Get()) Lifetime().Add(b->OnClick([this] { Toggle(Switch::Sound); }));
    if (Platform::Button* b = _music_btn.Get()) Lifetime().Add(b->OnClick([this] { Toggle(Switch::Music); }));
    if (Platform::Button* b = _vibration_btn.Get()) Lifetime().Add(b->OnClick([this] { Toggle(Switch::Vibration); }));
    Refresh();
}

void SettingsPanel::Open() {
    // Clears a question left open earlier and redraws the labels before the panel appears, so it
    // comes up in its current state.
    SetActive(_confirm, false);
    Refresh();
    SetActive(_panel, true);
}

void SettingsPanel::Close() {
    SetActive(_confirm, false);
    SetActive(_panel, false);
}

bool SettingsPanel::IsOpen() const { return _panel && _panel->ActiveSelf(); }

bool SettingsPanel::IsOn(Switch which) const {
    switch (which) {
        case Switch::Sound: return sound_;
        case Switch::Music: return music_;
        case Switch::Vibration: return vibration_;
    }
    return true;
}

void SettingsPanel::Toggle(Switch which) {
    // A reference, so the flip changes the member itself. It must come first, because Apply and
    // Refresh read the members: with sound on, a toggle sets sound_ to false, stores 0 and turns
    // the effects off.
    bool& value = which == Switch::Sound ? sound_ : which == Switch::Music ? music_ : vibration_;
    value = !value;
    GetWorld().Settings().SetInt(KeyOf(which), value ? 1 : 0);
    Apply();
    Refresh();
}

void SettingsPanel::Apply() const {
    const Platform::World& world = GetWorld();
    world.GetAudio().SetEffectsOn(sound_);
    world.GetAudio().SetMusicOn(music_);
    world.GetHaptics().SetEnabled(vibration_);
}

void SettingsPanel::Refresh() const {
    ShowSwitch(_sound_t.Get(), sound_);
    ShowSwitch(_music_t.Get(), music_);
    ShowSwitch(_vibration_t.Get(), vibration_);
}

void SettingsPanel::SaveSwitches() const {
    Platform::SettingsStore& store = GetWorld().Settings();
    // The three writes are grouped in one batch.
    store.BeginBatch();
    store.SetInt(kSoundKey, sound_ ? 1 : 0);
    store.SetInt(kMusicKey, music_ ? 1 : 0);
    store.SetInt(kVibrationKey, vibration_ ? 1 : 0);
    store.CommitBatch();
}

void SettingsPanel::AskReset() { SetActive(_confirm, true); }

void SettingsPanel::ConfirmReset() {
    // A second press before the level goes must not ask for another load.
    if (resetRequested_) return;
    resetRequested_ = true;
    // The level is loaded again at the end of this frame; the wipe waits for its teardown.
    Platform::SceneList& scenes = GetWorld().Scenes();
    scenes.Load(scenes.ActiveIndex());
}

void SettingsPanel::OnDestroy() {
    // An ordinary teardown, without a confirmed reset, leaves the saved data as it is.
    if (!resetRequested_) return;
    // The wipe has to come before SaveSwitches; the other way round it could take the switches
    // with it. They need not be read from the store first, as the members still hold them.
    ExtensionModel::DeleteAllData(GetWorld().Settings());
    // Progress goes, the player's own choices stay.
    SaveSwitches();
}

}  // namespace Sandforge
