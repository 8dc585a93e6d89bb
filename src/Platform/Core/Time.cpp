#include "Platform/Core/Time.h"

#include <algorithm>
#include <chrono>

namespace Platform {

void Time::Advance(double unscaledSeconds) {
    // Sums are kept in double so that long runs at a fixed step stay on whole frames.
    const double step = std::clamp(unscaledSeconds, 0.0, kMaxStep);
    unscaledDeltaTime_ = static_cast<float>(step);
    deltaTime_ = static_cast<float>(step * timeScale_);
    time_ += step * timeScale_;
    unscaledTime_ += step;
    ++frameCount_;
}

double Time::WallClock() const {
    if (wallClockSet_) return *wallClockSet_ + (time_ - wallClockSetAt_);
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetWallClock(double epochSeconds) {
    wallClockSet_ = epochSeconds;
    wallClockSetAt_ = time_;
}

}  // namespace Platform
