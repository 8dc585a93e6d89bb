// The output limiter: loud input comes out below the ceiling with its waveform intact (a
// gain that moves in ramps, not a flattened top), and quiet input passes untouched.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Audio/Limiter.h"

namespace SandforgeTest {
namespace {

constexpr int kRate = 48000;

std::vector<float> Sine(float amplitude, float hertz, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // The phase is computed from the index, not summed up, so rounding errors do not build up
        // over the samples.
        out[static_cast<std::size_t>(i)] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hertz *
                                                                static_cast<float>(i) / kRate);
    }
    return out;
}

std::vector<float> Limit(Platform::Limiter& limiter, const std::vector<float>& in) {
    std::vector<float> out;
    out.reserve(in.size());
    // The limiter keeps its state between samples, so it is passed by reference and the caller can
    // read its gain afterwards.
    for (const float x : in) out.push_back(limiter.Process(x));
    return out;
}

TEST(LimiterTest, ALoudSineComesOutAsASineBelowTheCeiling) {
    struct Case {
        float amplitude;
        float hertz;
    };
    for (const Case c : {Case{4.0f, 440.0f}, Case{1.5f, 110.0f}, Case{20.0f, 3000.0f}}) {
        Platform::Limiter limiter(kRate);
        const std::vector<float> in = Sine(c.amplitude, c.hertz, kRate / 2);
        const std::vector<float> out = Limit(limiter, in);
        // Output sample i belongs to input sample i - delay. The loop starts at delay, which also
        // keeps that index from wrapping below zero.
        const std::size_t delay = Platform::Limiter::kWindow - 1;
        float peak = 0.0f;
        double dot = 0.0, inEnergy = 0.0, outEnergy = 0.0;
        for (std::size_t i = delay; i < out.size(); ++i) {
            peak = std::max(peak, std::abs(out[i]));
            dot += static_cast<double>(out[i]) * in[i - delay];
            inEnergy += static_cast<double>(in[i - delay]) * in[i - delay];
            outEnergy += static_cast<double>(out[i]) * out[i];
        }
        EXPECT_LE(peak, limiter.Ceiling() + 1e-5f) << c.amplitude;
        EXPECT_GT(peak, 0.95f * limiter.Ceiling()) << "limited, not muted: " << c.amplitude;
        // The same wave, only quieter: a clipped sine would correlate visibly worse.
        EXPECT_GT(dot / std::sqrt(inEnergy * outEnergy), 0.999) << c.amplitude;
    }
}

TEST(LimiterTest, QuietSoundPassesUnchangedOnlyDelayed) {
    Platform::Limiter limiter(kRate);
    const std::vector<float> in = Sine(0.5f, 440.0f, 4800);
    const std::vector<float> out = Limit(limiter, in);
    const std::size_t delay = Platform::Limiter::kWindow - 1;
    // ASSERT stops at the first differing sample instead of reporting thousands.
    for (std::size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - delay]) << i;
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
}

TEST(LimiterTest, TheGainComesBackAfterAPeak) {
    Platform::Limiter limiter(kRate, 0.9f, 0.1f);
    for (const float x : Sine(5.0f, 440.0f, 4800)) limiter.Process(x);
    // The burst peaks at 5, and a gain of 0.25 would still let 1.25 through, so the gain must have
    // dropped further than that.
    EXPECT_LT(limiter.Gain(), 0.25f);
    // The gain recovers as samples are processed, so 48000 quiet ones stand for one second.
    for (int i = 0; i < kRate; ++i) limiter.Process(0.1f);
    EXPECT_GT(limiter.Gain(), 0.99f) << "a second after the burst the level is back";
}

}  // namespace
}  // namespace SandforgeTest
