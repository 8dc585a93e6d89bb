#include "Sandforge/Sound/SoundDesign.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Sandforge/Sound/SoundNames.h"

namespace Sandforge {

using Platform::FilterKind;
using Platform::SoundRecipe;
using Platform::Tone;
using Platform::Wave;

namespace {

/// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// Notes used below, by MIDI number.
constexpr int C4 = 60, D4 = 62, E4 = 64, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, E7 = 100, G7 = 103, A7 = 105;

/// A struck, bell-like voice: frequency modulation that fades with the ring.
Tone Bell(float start, int note, float gain, float decay, float ratio = 2.0f, float index = 1.2f) {
    return {.wave = Wave::Sine,
            .start = start,
            .length = decay * 5.0f,
            .frequency = Note(note),
            .gain = gain,
            .attack = 0.002f,
            .decay = decay,
            .fmRatio = ratio,
            .fmIndex = index};
}

/// A soft plucked voice: a triangle through a low-pass.
Tone Pluck(float start, int note, float gain, float decay, float cutoff = 2500.0f) {
    return {.wave = Wave::Triangle,
            .start = start,
            .length = decay * 4.0f,
            .frequency = Note(note),
            .gain = gain,
            .attack = 0.004f,
            .decay = decay,
            .filter = FilterKind::Lowpass,
            .cutoff = cutoff};
}

/// A burst of filtered noise.
Tone Noise(float start, float length, float gain, float decay, FilterKind filter, float cutoff, unsigned seed,
           float resonance = 0.707f) {
    return {.wave = Wave::Noise,
            .start = start,
            .length = length,
            .gain = gain,
            .attack = 0.001f,
            .decay = decay,
            .filter = filter,
            .cutoff = cutoff,
            .resonance = resonance,
            .seed = seed};
}

/// A falling sine: the body of a knock or a kick drum.
Tone Thump(float start, float from, float to, float gain, float decay) {
    return {.wave = Wave::Sine,
            .start = start,
            .length = decay * 4.0f,
            .frequency = from,
            .endFrequency = to,
            .gain = gain,
            .attack = 0.001f,
            .decay = decay};
}

}  // namespace

float SoundDesign::PitchForHeight(int height) {
    static constexpr std::array<int, 9> kSteps = {0, 2, 4, 7, 9, 12, 14, 16, 19};
    const int index = std::clamp(height - 1, 0, static_cast<int>(kSteps.size()) - 1);
    return std::pow(2.0f, static_cast<float>(kSteps[static_cast<std::size_t>(index)]) / 12.0f);
}

std::vector<SoundRecipe> SoundDesign::Recipes() {
    return {Hit(), Pickup(), Land(), Cash(), Purchase(), Upgrade(), Zone(), Hire(), Hum(), Click(), Music()};
}

SoundRecipe SoundDesign::Hit() {
    // Steel on stone: a sharp crack, a dull knock, a short ring of the pick and grit.
    return {SoundNames::kHit,
            {{.wave = Wave::Noise,
              .length = 0.2f,
              .gain = 0.9f,
              .attack = 0.001f,
              .decay = 0.035f,
              .filter = FilterKind::Bandpass,
              .cutoff = 2200.0f,
              .endCutoff = 900.0f,
              .resonance = 1.2f,
              .seed = 3},
             Thump(0.0f, 170.0f, 60.0f, 0.7f, 0.05f),
             Bell(0.0f, 94, 0.2f, 0.04f, 1.41f, 2.5f),
             Noise(0.02f, 0.22f, 0.3f, 0.06f, FilterKind::Lowpass, 1200.0f, 7)}};
}

SoundRecipe SoundDesign::Pickup() {
    // A light glassy tick; the pile's height raises its pitch.
    return {SoundNames::kPickup,
            {{.wave = Wave::Sine,
              .length = 0.14f,
              .frequency = Note(G5),
              .gain = 0.55f,
              .attack = 0.002f,
              .decay = 0.04f,
              .fmRatio = 2.0f,
              .fmIndex = 0.8f},
             {.wave = Wave::Triangle,
              .length = 0.06f,
              .frequency = Note(G6),
              .gain = 0.12f,
              .attack = 0.001f,
              .decay = 0.02f}}};
}

SoundRecipe SoundDesign::Land() {
    // A soft wooden clack as something settles on a table.
    return {SoundNames::kLand,
            {{.wave = Wave::Triangle,
              .length = 0.14f,
              .frequency = 392.0f,
              .endFrequency = 196.0f,
              .gain = 0.5f,
              .attack = 0.001f,
              .decay = 0.035f,
              .filter = FilterKind::Lowpass,
              .cutoff = 1500.0f},
             Noise(0.0f, 0.06f, 0.35f, 0.015f, FilterKind::Lowpass, 900.0f, 11),
             Bell(0.0f, G5, 0.12f, 0.02f, 1.5f, 0.6f)},
            0.0f,
            false,
            0.8f};
}

SoundRecipe SoundDesign::Cash() {
    // Two coins touching: bright inharmonic rings and the tiny click of contact.
    return {SoundNames::kCash,
            {Bell(0.0f, E7, 0.35f, 0.09f, 2.76f, 1.2f), Bell(0.045f, A7, 0.3f, 0.12f, 2.76f, 1.0f),
             Noise(0.0f, 0.03f, 0.2f, 0.008f, FilterKind::Highpass, 6000.0f, 5)}};
}

SoundRecipe SoundDesign::Purchase() {
    // A little fanfare as the station rises: a thud, a rising arpeggio and a held chord.
    SoundRecipe recipe{SoundNames::kPurchase, {Thump(0.0f, 120.0f, 50.0f, 0.35f, 0.08f)}};
    const std::array<int, 4> arpeggio = {C5, E5, G5, C6};
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        const float at = 0.08f * static_cast<float>(i);
        recipe.tones.push_back(Pluck(at, arpeggio[i], 0.28f, 0.12f, 3500.0f));
        recipe.tones.push_back({.wave = Wave::Square,
                                .start = at,
                                .length = 0.3f,
                                .frequency = Note(arpeggio[i]),
                                .gain = 0.1f,
                                .attack = 0.004f,
                                .decay = 0.1f,
                                .filter = FilterKind::Lowpass,
                                .cutoff = 3000.0f});
    }
    for (const int note : arpeggio) {
        recipe.tones.push_back({.wave = Wave::Saw,
                                .start = 0.32f,
                                .length = 0.95f,
                                .frequency = Note(note),
                                .gain = 0.1f,
                                .attack = 0.01f,
                                .decay = 0.45f,
                                .filter = FilterKind::Lowpass,
                                .cutoff = 2600.0f,
                                .endCutoff = 1000.0f});
    }
    recipe.tones.push_back(Pluck(0.32f, C4, 0.3f, 0.4f, 1200.0f));
    recipe.tones.push_back(Bell(0.34f, G7, 0.08f, 0.1f));
    recipe.tones.push_back(Bell(0.42f, 108, 0.06f, 0.1f));
    return recipe;
}

SoundRecipe SoundDesign::Upgrade() {
    // Quicker and smaller than the fanfare: three steps up and a ping.
    SoundRecipe recipe{SoundNames::kUpgrade, {}};
    const std::array<int, 3> steps = {G5, B5, D6};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        recipe.tones.push_back(Pluck(0.06f * static_cast<float>(i), steps[i], 0.3f, 0.07f, 4000.0f));
    }
    recipe.tones.push_back(Bell(0.18f, G6, 0.2f, 0.12f));
    return recipe;
}

SoundRecipe SoundDesign::Zone() {
    // A new part of the site opens: a swelling whoosh that blooms into a bright chord.
    SoundRecipe recipe{SoundNames::kZone,
                       {{.wave = Wave::Noise,
                         .length = 1.0f,
                         .gain = 0.35f,
                         .attack = 0.65f,
                         .decay = 0.2f,
                         .filter = FilterKind::Bandpass,
                         .cutoff = 300.0f,
                         .endCutoff = 4000.0f,
                         .resonance = 2.0f,
                         .seed = 17},
                        {.wave = Wave::Triangle,
                         .start = 0.68f,
                         .length = 1.2f,
                         .frequency = Note(D4),
                         .gain = 0.3f,
                         .attack = 0.02f,
                         .decay = 0.7f}}};
    const std::array<int, 4> chord = {D5, 78, A5, D6};  // D major with F sharp
    for (std::size_t i = 0; i < chord.size(); ++i) {
        recipe.tones.push_back(Bell(0.68f + 0.05f * static_cast<float>(i), chord[i], 0.16f, 0.35f, 1.0f, 1.5f));
    }
    recipe.tones.push_back(Bell(0.9f, 98, 0.07f, 0.2f));
    return recipe;
}

SoundRecipe SoundDesign::Hire() {
    // A friendly doorbell: someone has come to work.
    return {SoundNames::kHire,
            {Bell(0.0f, E6, 0.3f, 0.18f, 2.0f, 1.5f), Pluck(0.0f, E5, 0.15f, 0.15f),
             Bell(0.26f, C6, 0.32f, 0.22f, 2.0f, 1.5f), Pluck(0.26f, C5, 0.16f, 0.2f)}};
}

SoundRecipe SoundDesign::Hum() {
    // A machine's drone for a two-second loop: every partial and wobble fits the loop a
    // whole number of times, so it joins without a seam.
    constexpr float kLoop = 2.0f;
    return {SoundNames::kHum,
            {{.wave = Wave::Saw,
              .length = kLoop,
              .frequency = 55.0f,
              .gain = 0.35f,
              .attack = 0.0f,
              .tremoloRate = 2.0f,
              .tremoloDepth = 0.15f,
              .filter = FilterKind::Lowpass,
              .cutoff = 320.0f,
              .resonance = 0.9f},
             {.wave = Wave::Sine,
              .length = kLoop,
              .frequency = 110.0f,
              .gain = 0.25f,
              .attack = 0.0f,
              .tremoloRate = 1.5f,
              .tremoloDepth = 0.2f},
             {.wave = Wave::Square,
              .length = kLoop,
              .frequency = 165.0f,
              .gain = 0.06f,
              .attack = 0.0f,
              .filter = FilterKind::Lowpass,
              .cutoff = 500.0f},
             {.wave = Wave::Sine,
              .length = kLoop,
              .frequency = 880.0f,
              .gain = 0.02f,
              .attack = 0.0f,
              .tremoloRate = 0.5f,
              .tremoloDepth = 0.5f}},
            kLoop,
            true,
            0.8f};
}

SoundRecipe SoundDesign::Click() {
    // A small dry tap.
    return {SoundNames::kClick,
            {{.wave = Wave::Sine,
              .length = 0.05f,
              .frequency = 1500.0f,
              .endFrequency = 1100.0f,
              .gain = 0.5f,
              .attack = 0.0005f,
              .decay = 0.012f},
             Noise(0.0f, 0.02f, 0.25f, 0.004f, FilterKind::Highpass, 5000.0f, 23)}};
}

SoundRecipe SoundDesign::Music() {
    // Eight bars at 96 beats a minute: a soft groove for four bars, a bell tune over the
    // next four. Tails past the end ring on into the start of the next round.
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr int kBars = 8;
    struct Chord {
        int root;
        std::array<int, 4> tones;
    };
    static constexpr std::array<Chord, kBars> kChords = {{
        {48, {C4, E4, G4, B4}},       // C major seventh
        {45, {A4 - 12, C4, E4, G4}},  // A minor seventh
        {41, {F5 - 24, A4, C5, E5}},  // F major seventh
        {43, {G4, B4, D5, E5}},       // G sixth
        {48, {C4, E4, G4, B4}},
        {40, {E4, G4, B4, D5}},  // E minor seventh
        {41, {F5 - 24, A4, C5, E5}},
        {38, {D4, F5 - 12, A4, C5}},  // D minor seventh
    }};
    // The tune of bars 5 to 8: note and beats.
    struct Step {
        int note;
        float beats;
    };
    static constexpr std::array<Step, 13> kTune = {{{E5, 1},
                                                    {G5, 1},
                                                    {C6, 1},
                                                    {B5, 1},
                                                    {G5, 3},
                                                    {E5, 1},
                                                    {A5, 1},
                                                    {C6, 1},
                                                    {A5, 1},
                                                    {G5, 1},
                                                    {F5, 1},
                                                    {E5, 1},
                                                    {D5, 2}}};
    SoundRecipe recipe{SoundNames::kMusic, {}, kBeat * 4.0f * kBars, true, 1.0f};
    unsigned seed = 100;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar)];
        const float at = kBeat * 4.0f * static_cast<float>(bar);
        // Bass: root, fifth, root, octave.
        const std::array<std::pair<float, int>, 4> bass = {{{0.0f, 0}, {1.5f, 7}, {2.0f, 0}, {3.5f, 12}}};
        for (const auto& [beat, interval] : bass) {
            recipe.tones.push_back({.wave = Wave::Saw,
                                    .start = at + beat * kBeat,
                                    .length = kBeat * 0.9f,
                                    .frequency = Note(chord.root + interval),
                                    .gain = 0.22f,
                                    .attack = 0.005f,
                                    .decay = 0.25f,
                                    .filter = FilterKind::Lowpass,
                                    .cutoff = 700.0f,
                                    .endCutoff = 300.0f});
        }
        // Pad: the chord held through the bar, swelling in.
        for (const int note : chord.tones) {
            recipe.tones.push_back({.wave = Wave::Triangle,
                                    .start = at,
                                    .length = kBeat * 4.0f,
                                    .frequency = Note(note),
                                    .gain = 0.05f,
                                    .attack = 0.4f,
                                    .tremoloRate = 3.0f,
                                    .tremoloDepth = 0.15f,
                                    .filter = FilterKind::Lowpass,
                                    .cutoff = 1400.0f});
        }
        // Plucked eighths up and down the chord, an octave higher.
        static constexpr std::array<int, 8> kPattern = {0, 1, 2, 3, 2, 1, 2, 3};
        for (std::size_t i = 0; i < kPattern.size(); ++i) {
            const int note = chord.tones[static_cast<std::size_t>(kPattern[i])] + 12;
            recipe.tones.push_back({.wave = Wave::Sine,
                                    .start = at + 0.5f * kBeat * static_cast<float>(i),
                                    .length = 0.35f,
                                    .frequency = Note(note),
                                    .gain = 0.07f,
                                    .attack = 0.003f,
                                    .decay = 0.12f,
                                    .fmRatio = 1.0f,
                                    .fmIndex = 1.5f,
                                    .filter = FilterKind::Lowpass,
                                    .cutoff = 3000.0f});
        }
        // Drums: a soft kick on one and three, a brushed snare on two and four, shaker on the offbeats.
        for (int beat = 0; beat < 4; ++beat) {
            const float b = at + kBeat * static_cast<float>(beat);
            if (beat % 2 == 0) {
                recipe.tones.push_back(Thump(b, 110.0f, 45.0f, 0.45f, 0.09f));
            } else {
                recipe.tones.push_back(Noise(b, 0.2f, 0.12f, 0.05f, FilterKind::Bandpass, 1800.0f, seed++, 0.8f));
            }
            recipe.tones.push_back(Noise(b + 0.5f * kBeat, 0.06f, 0.06f, 0.02f, FilterKind::Highpass, 8000.0f, seed++));
        }
    }
    float beat = 16.0f;  // the tune starts with bar 5
    for (const Step& step : kTune) {
        recipe.tones.push_back(Bell(beat * kBeat, step.note, 0.1f, 0.25f * step.beats, 3.0f, 0.8f));
        beat += step.beats;
    }
    return recipe;
}

}  // namespace Sandforge
