/*
 * Counts first and tests the switch and device second, then maps Strong to 0.8 for 45 ms and
 * anything else to the light buzz.
 */
#include "Platform/Haptics/Haptics.h"

#include "Platform/Haptics/HapticDevice.h"

namespace Platform {

void Haptics::Pulse(HapticPulse pulse) {
    ++requested_;
    if (!enabled_ || device_ == nullptr) return;
    const Buzz buzz = pulse == HapticPulse::Strong ? kStrong : kLight;
    device_->Rumble(buzz.strength, buzz.milliseconds);
}

}  // namespace Platform
