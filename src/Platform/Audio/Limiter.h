#pragma once
// A look-ahead peak limiter for the mixed output: the signal is delayed by a short window,
// the gain each sample needs is held over that window and eased in with a moving average,
// so the gain is already down when a peak arrives and no sample exceeds the ceiling. Gain
// changes are ramps a window long, never steps, so the waveform keeps its shape instead of
// being flattened at the rail; after a peak the gain recovers over the release time.
/// Fixed size: processing allocates nothing (it runs on the audio thread).

#include <array>
#include <cstddef>

namespace Platform {

class Limiter {
public:
    /// Samples of look-ahead (the output's delay): 64 is 1.3 ms at 48 kHz.
    static constexpr std::size_t kWindow = 64;

    /// `ceiling` is the largest magnitude let through; `releaseSeconds` how long the gain
    /// takes to come back after a peak.
    explicit Limiter(int sampleRate, float ceiling = 0.9f, float releaseSeconds = 0.12f);

    /// One sample in, the sample kWindow - 1 steps earlier out, limited.
    float Process(float in);
    /// The gain applied to the sample just returned (1 while nothing is limited).
    float Gain() const { return gain_; }
    float Ceiling() const { return ceiling_; }

private:
    /// The smallest of the needed gains of the last kWindow samples (a monotonic queue).
    float HeldMinimum(float needed);

    float ceiling_;
    float release_;
    std::array<float, kWindow> delay_{};
    std::size_t delayAt_ = 0;
    // Monotonic queue of (gain, sample index) for the window minimum.
    std::array<float, kWindow> queueGain_{};
    std::array<unsigned long, kWindow> queueIndex_{};
    std::size_t queueHead_ = 0;
    std::size_t queueSize_ = 0;
    unsigned long index_ = 0;
    float smoothed_ = 1.0f;
    // Moving average of the smoothed gain over the window.
    std::array<float, kWindow> average_{};
    std::size_t averageAt_ = 0;
    double averageSum_ = static_cast<double>(kWindow);
    float gain_ = 1.0f;
};

}  // namespace Platform
