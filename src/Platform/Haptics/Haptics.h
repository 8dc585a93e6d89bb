#pragma once
// Module Haptics. Owns haptic pulses, their count and the vibration switch.
// Uses nothing else of the engine.
//
// The world's haptic service: a light pulse (a pickup) or a strong one (a purchase), sent
// to the device the app gives it while vibration is on, and counted either way, so runs
// without a device show what the player would have felt.
/// Owned by the Engine and installed into its World. The device is the app's and must
/// outlive its use here (SetDevice(nullptr) before it goes).

namespace Platform {

class HapticDevice;

enum class HapticPulse { Light, Strong };

class Haptics {
public:
    struct Buzz {
        float strength;
        int milliseconds;
    };
    /// How each pulse feels.
    static constexpr Buzz kLight{0.3f, 12};
    static constexpr Buzz kStrong{0.8f, 45};

    void Pulse(HapticPulse pulse);
    /// Pulses asked for, felt or not.
    int Requested() const { return requested_; }

    void SetEnabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }
    void SetDevice(HapticDevice* device) { device_ = device; }

private:
    HapticDevice* device_ = nullptr;
    int requested_ = 0;
    bool enabled_ = true;
};

}  // namespace Platform
