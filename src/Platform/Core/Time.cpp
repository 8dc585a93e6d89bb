#include "Platform/Core/Time.h"

#include <algorithm>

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

}  // namespace Platform
