#pragma once
// Turns sound recipes into mono samples: band-limited oscillators and seeded noise, pitch
// and cutoff glides, attack-decay envelopes with a click-free end, frequency modulation,
// tremolo and a state-variable filter per tone. Runs once per sound when an output opens,
// never while mixing.

#include <vector>

#include "Platform/Audio/SoundRecipe.h"

namespace Platform {

class Synth {
public:
    /// The sound at `sampleRate` samples per second. A loop's samples join up: tones that
    /// ring past its end are added onto its start.
    static std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);
    /// Seconds the sound lasts: its loop length, or where its last tone ends.
    static float Length(const SoundRecipe& recipe);

private:
    static void AddTone(const Tone& tone, int sampleRate, float gain, std::vector<float>& out, bool wrap);
};

}  // namespace Platform
