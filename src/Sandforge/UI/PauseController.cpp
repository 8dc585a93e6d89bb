/*
 * Ties game time and sound to what is on show. The buttons and keys only open or close panels;
 * Update then compares the panels with held_ and calls Hold when they differ. That way the
 * settings panel pauses the game too, however it was opened.
 */
#include "Sandforge/UI/PauseController.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/UI/Button.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void PauseController::Describe(Platform::TypeBuilder<PauseController>& b) {
    b.Field("_panel", &PauseController::_panel)
        .Field("_pause_btn", &PauseController::_pause_btn)
        .Field("_resume_btn", &PauseController::_resume_btn)
        .Field("_settings_btn", &PauseController::_settings_btn)
        .Field("_settings", &PauseController::_settings)
        .Value("IsHeld", &PauseController::held_);
}

void PauseController::Start() {
    Platform::World& world = GetWorld();
    if (Platform::Button* button = _pause_btn.Get()) Lifetime().Add(button->OnClick([this] { Pause(); }));
    if (Platform::Button* button = _resume_btn.Get()) Lifetime().Add(button->OnClick([this] { Resume(); }));
    if (Platform::Button* button = _settings_btn.Get()) {
        Lifetime().Add(button->OnClick([this] {
            if (SettingsPanel* settings = _settings.Get()) settings->Open();
        }));
    }
    Lifetime().Add(world.Bus().Subscribe<MessageService>([this](const MessageService& message) {
        // Stays true for the life of this component; until then Pause does nothing.
        if (message.ID() == StateGame::START_GAME) started_ = true;
    }));
}

// Has to go on being called at time scale 0, since the normal way out of a pause, Hold(false), is
// reached from here.
void PauseController::Update() {
    const Platform::Input& input = GetWorld().GetInput();
    if (input.KeyWentDown(Platform::Key::Escape) || input.KeyWentDown(Platform::Key::Back)) Back();
    const SettingsPanel* settings = _settings.Get();
    const bool shown = (_panel && _panel->ActiveSelf()) || (settings != nullptr && settings->IsOpen());
    // Only a change may reach Hold. A second Hold(true) would save the scale 0 as heldScale_, and
    // resuming would leave time standing still.
    if (shown != held_) Hold(shown);
}

void PauseController::Pause() {
    if (started_ && _panel) _panel->SetActive(true);
}

void PauseController::Resume() {
    // The settings panel must close as well, or Update would still see a panel on show and keep
    // the game held.
    if (SettingsPanel* settings = _settings.Get()) settings->Close();
    if (_panel) _panel->SetActive(false);
}

void PauseController::Back() {
    SettingsPanel* settings = _settings.Get();
    if (settings != nullptr && settings->IsOpen()) {
        settings->Close();
    } else if (_panel && _panel->ActiveSelf()) {
        Resume();
    } else {
        Pause();
    }
}

void PauseController::Hold(bool hold) {
    Platform::World& world = GetWorld();
    Platform::Time& time = world.GetTime();
    if (hold) {
        // The scale found here is the one put back, so a game running at 0.5 resumes at 0.5 and
        // not at 1.
        heldScale_ = time.TimeScale();
        time.SetTimeScale(0.0f);
    } else {
        time.SetTimeScale(heldScale_);
    }
    world.GetAudio().SetPaused(hold);
    held_ = hold;
}

void PauseController::OnDestroy() {
    if (held_) Hold(false);
}

}  // namespace Sandforge
