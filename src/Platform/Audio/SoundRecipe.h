#pragma once
// How one sound is made: a few tones (an oscillator or noise, a pitch glide, an envelope
// and a filter) laid out in time. The synthesiser turns a recipe into samples once, when
// an output opens; the game's effects and its music are recipes of this kind.

#include <string>
#include <vector>

namespace Platform {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

/// One voice of a recipe. Times are seconds from the start of the sound.
struct Tone {
    Wave wave = Wave::Sine;
    float start = 0.0f;
    /// From the start to the end of the tone; the last few milliseconds fade out.
    float length = 0.1f;
    float frequency = 440.0f;
    /// The pitch glides exponentially to this over the tone's length; 0 keeps it steady.
    float endFrequency = 0.0f;
    float gain = 0.5f;
    /// Linear rise to full level.
    float attack = 0.003f;
    /// Time constant of the exponential fall after the attack; 0 holds the level.
    float decay = 0.0f;
    /// Frequency modulation by a sine at frequency * fmRatio; the index falls with the
    /// envelope, as a struck bell's brightness does.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    /// Slow loudness wobble (tremolo): rate in Hz and depth 0..1.
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;
    FilterKind filter = FilterKind::None;
    float cutoff = 1000.0f;
    /// The cutoff glides exponentially to this over the tone's length; 0 keeps it.
    float endCutoff = 0.0f;
    /// Filter resonance (Q); 0.707 is flat.
    float resonance = 0.707f;
    /// Seeds the noise wave, so a recipe always sounds the same.
    unsigned seed = 1;
};

struct SoundRecipe {
    std::string name;
    std::vector<Tone> tones;
    /// Seconds. A loop is exactly this long and tones that ring past its end wrap round to
    /// its start; a one-shot lasts until its last tone has ended when left at 0.
    float length = 0.0f;
    bool loop = false;
    /// Scales the whole sound.
    float gain = 1.0f;
};

}  // namespace Platform
