#pragma once
// Mixes what plays into the output, on the audio callback's thread: one-shot voices (at
// most kVoices at once, at most kSameSound of one sound; the oldest gives way), looping
// voices in slots of their own, an effects bus and a music bus that fade rather than
// switch, and the limiter last, so any pile-up of sounds stays below the rail.
/// The game's thread talks to it only through Queue(). Mix() allocates nothing and takes
/// no lock; the samples a Define command names must outlive the mixer.

#include <array>
#include <cstddef>

#include "Platform/Audio/Limiter.h"
#include "Platform/Audio/SoundQueue.h"

namespace Platform {

class Mixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kSameSound = 4;
    static constexpr int kLoops = 16;
    static constexpr int kSounds = 64;
    /// Level of the effects and of the music before the limiter.
    static constexpr float kEffectsLevel = 0.7f;
    static constexpr float kMusicLevel = 0.35f;
    /// Seconds a bus or a loop takes to fade in or out.
    static constexpr float kFadeSeconds = 0.03f;

    explicit Mixer(int sampleRate);

    int SampleRate() const { return sampleRate_; }
    SoundQueue& Queue() { return queue_; }

    /// Fills `frames` frames of `channels` interleaved samples (the same signal in each).
    void Mix(float* out, int frames, int channels);
    /// One-shot voices sounding now (for tests and the readout).
    int ActiveVoices() const;

private:
    static constexpr int kBlock = 256;

    struct Sound {
        const float* samples = nullptr;
        std::size_t frames = 0;
    };
    struct Voice {
        int sound = -1;
        double position = 0.0;
        float step = 1.0f;
        float gain = 1.0f;
        unsigned long order = 0;
    };
    struct Loop {
        int sound = -1;
        std::size_t position = 0;
        float gain = 0.0f;
        float target = 0.0f;
        bool music = false;
        bool stopping = false;
    };

    void Apply(const SoundCommand& command);
    void StartVoice(int sound, float pitch, float gain);
    /// Adds every voice and loop into the bus blocks for `frames` frames.
    void MixBlock(int frames);
    bool HasSound(int sound) const;
    static float Toward(float value, float target, float step);

    int sampleRate_;
    float fadeStep_;
    SoundQueue queue_;
    std::array<Sound, kSounds> sounds_{};
    std::array<Voice, kVoices> voices_{};
    std::array<Loop, kLoops> loops_{};
    std::array<float, kBlock> effects_{};
    std::array<float, kBlock> worldLoops_{};
    std::array<float, kBlock> music_{};
    Limiter limiter_;
    unsigned long order_ = 0;
    // The buses fade in from silence when the output starts.
    float effectsGain_ = 0.0f, effectsTarget_ = 1.0f;
    float musicGain_ = 0.0f, musicTarget_ = 1.0f;
    float worldLoopsGain_ = 0.0f, worldLoopsTarget_ = 1.0f;
};

}  // namespace Platform
