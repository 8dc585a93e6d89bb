#pragma once
// Haptic pulses on the desktop: the rumble of the first game controller that has one, else
// the first SDL haptic device that can rumble; nothing when neither is there. The browser
// build gives the engine its own device, which calls navigator.vibrate.
/// Made and handed to the engine by the window; it takes itself back when it goes.

#include <SDL.h>

#include "Platform/Haptics/HapticDevice.h"

namespace Platform {
class Haptics;
}

class SdlHaptics final : public Platform::HapticDevice {
public:
    explicit SdlHaptics(Platform::Haptics& haptics);
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics() override;

    void Rumble(float strength, int milliseconds) override;
    /// A controller or a rumbling haptic device was found.
    bool HasDevice() const { return controller_ != nullptr || haptic_ != nullptr; }

private:
    Platform::Haptics& haptics_;
    SDL_GameController* controller_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
    bool subsystems_ = false;
};
