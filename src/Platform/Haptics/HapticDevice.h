#pragma once
// What can make the phone or the controller buzz: the app fills it with what its platform
// has (SDL's haptic or a game controller's rumble on the desktop, the browser's vibration
// call on phones).

namespace Platform {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    /// One buzz of `strength` 0..1 for `milliseconds`.
    virtual void Rumble(float strength, int milliseconds) = 0;
};

}  // namespace Platform
