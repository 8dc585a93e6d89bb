#include "Platform/Audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Platform {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kEndFade = 0.005f;  // seconds: every tone ends on a short fade, never a step

// Corrects the jump of a naive saw or square at phase 0 (polynomial band-limited step),
// so high notes do not alias into a whistle.
double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : wave_(wave), noise_(seed != 0 ? seed : 1u) {}

    /// One sample at `phase` in cycles, advancing `step` cycles per sample.
    double Sample(double phase, double step) {
        const double p = Wrap(phase);
        switch (wave_) {
            case Wave::Sine: return std::sin(kTwoPi * p);
            case Wave::Triangle: return 1.0 - 4.0 * std::abs(p - 0.5);
            case Wave::Saw: return 2.0 * p - 1.0 - PolyBlep(p, step);
            case Wave::Square: return (p < 0.5 ? 1.0 : -1.0) + PolyBlep(p, step) - PolyBlep(Wrap(p + 0.5), step);
            case Wave::Noise: return Noise();
        }
        return 0.0;
    }

private:
    double Noise() {
        // xorshift32: cheap, and the same seed gives the same hiss.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return static_cast<double>(noise_) / 2147483647.5 - 1.0;
    }

    Wave wave_;
    std::uint32_t noise_;
};

/// Topology-preserving state-variable filter (trapezoidal integration): stable under fast
/// cutoff sweeps, one structure for low-, high- and band-pass.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind_(kind), k_(1.0 / std::max(0.05, static_cast<double>(resonance))) {}

    void SetCutoff(double hertz, int sampleRate) {
        const double limit = 0.45 * sampleRate;
        const double g = std::tan(std::numbers::pi * std::clamp(hertz, 10.0, limit) / sampleRate);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double in) {
        if (kind_ == FilterKind::None) return in;
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (kind_) {
            case FilterKind::Lowpass: return v2;
            case FilterKind::Highpass: return in - k_ * v1 - v2;
            case FilterKind::Bandpass: return v1;
            case FilterKind::None: break;
        }
        return in;
    }

private:
    FilterKind kind_;
    double k_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

/// Exponential glide from `from` to `to` (a zero or negative `to` keeps `from`) at `fraction` 0..1.
double Glide(double from, double to, double fraction) {
    if (to <= 0.0 || from <= 0.0) return from;
    return from * std::pow(to / from, fraction);
}

}  // namespace

float Synth::Length(const SoundRecipe& recipe) {
    if (recipe.loop || recipe.length > 0.0f) return std::max(recipe.length, 0.0f);
    float end = 0.0f;
    for (const Tone& tone : recipe.tones) end = std::max(end, tone.start + tone.length);
    return end;
}

std::vector<float> Synth::Render(const SoundRecipe& recipe, int sampleRate) {
    const auto frames = static_cast<std::size_t>(std::lround(Length(recipe) * static_cast<float>(sampleRate)));
    std::vector<float> out(frames, 0.0f);
    if (frames == 0) return out;
    for (const Tone& tone : recipe.tones) AddTone(tone, sampleRate, recipe.gain, out, recipe.loop);
    return out;
}

void Synth::AddTone(const Tone& tone, int sampleRate, float gain, std::vector<float>& out, bool wrap) {
    const double rate = sampleRate;
    const auto begin = static_cast<long>(std::lround(tone.start * rate));
    const auto count = static_cast<long>(std::lround(tone.length * rate));
    if (count <= 0 || begin < 0) return;
    const auto size = static_cast<long>(out.size());
    // A tone that fills a whole loop from its start joins itself: no attack, no end fade,
    // and one silent pass first, so its filter is settled where the loop begins.
    const bool endless = wrap && begin == 0 && count >= size;
    const long warmUp = endless ? count : 0;
    Oscillator oscillator(tone.wave, tone.seed);
    Filter filter(tone.filter, tone.resonance);
    const double fade = endless ? 0.0 : std::min(static_cast<double>(kEndFade), tone.length * 0.25);
    const double attack = endless ? 0.0 : tone.attack;
    // The decay is a fixed factor per sample.
    const double fall = tone.decay > 0.0f ? std::exp(-1.0 / (tone.decay * rate)) : 1.0;
    double decayed = 1.0;
    double phase = 0.0;
    double modPhase = 0.0;
    for (long n = 0; n < warmUp + count; ++n) {
        const long i = n - warmUp < 0 ? n : n - warmUp;
        const long at = begin + i;
        if (at >= size && !wrap) break;
        const double t = static_cast<double>(i) / rate;
        const double fraction = static_cast<double>(i) / static_cast<double>(count);
        double level = 1.0;
        if (t < attack) {
            level = t / attack;
        } else {
            level = decayed;
            decayed *= fall;
        }
        const double left = tone.length - t;
        if (left < fade) level *= std::max(0.0, left / fade);
        if (tone.tremoloDepth > 0.0f) {
            level *= 1.0 - tone.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloRate * t));
        }
        const double frequency = Glide(tone.frequency, tone.endFrequency, fraction);
        const double step = frequency / rate;
        double modulation = 0.0;
        if (tone.fmRatio > 0.0f && tone.fmIndex > 0.0f) {
            modulation = tone.fmIndex * level * std::sin(kTwoPi * modPhase) / kTwoPi;
            modPhase = Wrap(modPhase + step * tone.fmRatio);
        }
        double sample = oscillator.Sample(phase + modulation, step);
        phase = Wrap(phase + step);
        if (tone.filter != FilterKind::None) {
            // The cutoff is re-aimed every few samples: a tangent per sample buys nothing audible.
            if ((i & 15) == 0) filter.SetCutoff(Glide(tone.cutoff, tone.endCutoff, fraction), sampleRate);
            sample = filter.Process(sample);
        }
        if (n < warmUp) continue;
        out[static_cast<std::size_t>(at % size)] += static_cast<float>(sample * level * tone.gain * gain);
    }
}

}  // namespace Platform
