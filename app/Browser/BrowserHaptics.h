#pragma once
// Haptic pulses on a phone's browser: the page's vibration call (navigator.vibrate), for
// as long as the pulse lasts. Browsers without it (iOS Safari, desktops) stay still.
/// Lives as long as the page (made in Browser/main.cpp before the game runs).

#include "Platform/Haptics/HapticDevice.h"

class BrowserHaptics final : public Platform::HapticDevice {
public:
    /// The browser's vibration has no strength: `strength` is left to the length.
    void Rumble(float strength, int milliseconds) override;
};
