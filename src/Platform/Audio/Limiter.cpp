#include "Platform/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace Platform {

Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      release_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * static_cast<float>(sampleRate)))) {
    average_.fill(1.0f);
}

float Limiter::HeldMinimum(float needed) {
    // Drop what has left the window, then everything not smaller than the newcomer.
    if (queueSize_ > 0 && index_ - queueIndex_[queueHead_] >= kWindow) {
        queueHead_ = (queueHead_ + 1) % kWindow;
        --queueSize_;
    }
    while (queueSize_ > 0 && queueGain_[(queueHead_ + queueSize_ - 1) % kWindow] >= needed) --queueSize_;
    const std::size_t tail = (queueHead_ + queueSize_) % kWindow;
    queueGain_[tail] = needed;
    queueIndex_[tail] = index_;
    ++queueSize_;
    return queueGain_[queueHead_];
}

float Limiter::Process(float in) {
    const float magnitude = std::abs(in);
    const float needed = magnitude > ceiling_ ? ceiling_ / magnitude : 1.0f;
    const float held = HeldMinimum(needed);
    ++index_;
    // Down at once to the held gain, back up slowly.
    smoothed_ = held < smoothed_ ? held : smoothed_ + (held - smoothed_) * release_;
    averageSum_ += static_cast<double>(smoothed_) - static_cast<double>(average_[averageAt_]);
    average_[averageAt_] = smoothed_;
    averageAt_ = (averageAt_ + 1) % kWindow;
    // The average of a window that holds the peak's gain throughout is that gain: the
    // delayed peak comes out exactly at the ceiling, never above it.
    gain_ = std::min(1.0f, static_cast<float>(averageSum_ / static_cast<double>(kWindow)));

    // The delay is kWindow - 1 samples: the slot written kWindow - 1 steps ago is read.
    const std::size_t readAt = (delayAt_ + 1) % kWindow;
    delay_[delayAt_] = in;
    delayAt_ = readAt;
    const float out = delay_[readAt] * gain_;
    // Rounding of the running sum aside, the ceiling holds; the rail is a last guard.
    return std::clamp(out, -1.0f, 1.0f);
}

}  // namespace Platform
