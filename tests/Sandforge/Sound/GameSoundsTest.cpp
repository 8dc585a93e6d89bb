// The game's sounds as the player hears them: the recipes render to clean, audible sounds
// (no click at the start, silence at the end, loops that join up), a pile-up of 64
// pickups in one frame stays below the rail without losing its shape, and a factory's
// hum in the level plays while the factory works, louder near the listener.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/Synth.h"
#include "Platform/Core/GameObject.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Sound/SoundDesign.h"
#include "Sandforge/Sound/SoundNames.h"

namespace SandforgeTest {
namespace {

using Platform::AudioSystem;
using Sandforge::SoundDesign;

constexpr int kRate = 48000;

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float x : samples) peak = std::max(peak, std::abs(x));
    return peak;
}

float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float x : samples) sum += static_cast<double>(x) * x;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// `frames` frames of the mixer's mono output.
std::vector<float> Mix(Platform::Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    mixer.Mix(out.data(), frames, 1);
    return out;
}

TEST(GameSoundsTest, EveryRecipeIsAudibleStartsCleanAndEndsInSilence) {
    const std::vector<Platform::SoundRecipe> recipes = SoundDesign::Recipes();
    for (const char* name :
         {Sandforge::SoundNames::kHit, Sandforge::SoundNames::kPickup, Sandforge::SoundNames::kLand,
          Sandforge::SoundNames::kCash, Sandforge::SoundNames::kPurchase, Sandforge::SoundNames::kUpgrade,
          Sandforge::SoundNames::kZone, Sandforge::SoundNames::kHire, Sandforge::SoundNames::kHum,
          Sandforge::SoundNames::kClick, Sandforge::SoundNames::kMusic}) {
        EXPECT_EQ(std::count_if(recipes.begin(), recipes.end(), [&](const auto& r) { return r.name == name; }), 1)
            << name;
    }
    for (const Platform::SoundRecipe& recipe : recipes) {
        const std::vector<float> samples = Platform::Synth::Render(recipe, kRate);
        ASSERT_GT(samples.size(), 100u) << recipe.name;
        EXPECT_GT(Rms(samples), 0.01f) << recipe.name;
        EXPECT_LT(Peak(samples), 1.5f) << recipe.name << " is far too hot for the mix";
        const float first = std::abs(samples.front());
        const float seam = std::abs(samples.back() - samples.front());
        if (recipe.loop) {
            // The end runs on into the start: no step bigger than the sound's own.
            float largest = 0.0f;
            for (std::size_t i = 1; i < samples.size(); ++i)
                largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
            EXPECT_LE(seam, largest) << recipe.name;
        } else {
            EXPECT_LT(first, 0.05f) << recipe.name << " starts with a click";
            EXPECT_LT(std::abs(samples.back()), 0.01f) << recipe.name << " is cut off";
        }
    }
}

TEST(GameSoundsTest, APileRisesInPitchUpAPentatonicScaleAndStops) {
    EXPECT_FLOAT_EQ(SoundDesign::PitchForHeight(0), 1.0f);
    EXPECT_FLOAT_EQ(SoundDesign::PitchForHeight(1), 1.0f);
    EXPECT_NEAR(SoundDesign::PitchForHeight(2), std::pow(2.0f, 2.0f / 12.0f), 1e-5f);
    for (int height = 2; height <= 9; ++height) {
        EXPECT_GT(SoundDesign::PitchForHeight(height), SoundDesign::PitchForHeight(height - 1)) << height;
    }
    EXPECT_FLOAT_EQ(SoundDesign::PitchForHeight(40), SoundDesign::PitchForHeight(9));
}

TEST(GameSoundsTest, SixtyFourPickupsInOneFrameNeverClipAndKeepTheirShape) {
    const std::vector<Platform::SoundRecipe> recipes = SoundDesign::Recipes();
    const auto pickup = std::find_if(recipes.begin(), recipes.end(),
                                     [](const auto& r) { return r.name == Sandforge::SoundNames::kPickup; });
    ASSERT_NE(pickup, recipes.end());
    // One pickup alone, then 64 at once, each as a pile of that height would play it.
    auto play = [&](int count) {
        AudioSystem audio;
        audio.Define(*pickup);
        Platform::Mixer& mixer = audio.OpenOutput(kRate);
        Mix(mixer, kRate / 10);  // the buses have faded in
        const AudioSystem::SoundId id = audio.Find(Sandforge::SoundNames::kPickup);
        for (int height = 64 - count + 1; height <= 64; ++height) audio.Play(id, SoundDesign::PitchForHeight(height));
        std::vector<float> out = Mix(mixer, kRate / 4);
        audio.CloseOutput();
        return out;
    };
    const std::vector<float> one = play(1);
    const std::vector<float> pile = play(64);

    const float peak = Peak(pile);
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.8f) << "loud, as it should be, just not clipped";
    EXPECT_GT(Peak(pile), 1.5f * Peak(one)) << "the pile-up does add up before the limiter";
    // No flat top: a clipped wave sits at its peak for runs of samples.
    int run = 0, longest = 0;
    for (const float x : pile) {
        run = std::abs(x) >= 0.999f * peak ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 2);
    // The same wave as one pickup at that pitch, scaled: the gain moved, the shape did not.
    double dot = 0.0, a = 0.0, b = 0.0;
    for (std::size_t i = 0; i < pile.size(); ++i) {
        dot += static_cast<double>(pile[i]) * one[i];
        a += static_cast<double>(pile[i]) * pile[i];
        b += static_cast<double>(one[i]) * one[i];
    }
    EXPECT_GT(dot / std::sqrt(a * b), 0.98);
}

constexpr const char* kHumLevel = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager"}]},
  {"name": "Sound", "components": [{"type": "GameSounds"}]},
  {"name": "Ears", "components": [{"type": "AudioListener"}]},
  {"name": "Hum", "active": false, "position": [0, 0, 0],
   "components": [{"type": "AudioSource", "clip": "hum", "loop": true, "spatial": true, "minDistance": 2,
                   "maxDistance": 16}]}
]})";

class HumTest : public LevelFixture {};

TEST_F(HumTest, AMachinesHumPlaysWhileItsObjectIsOnAndIsLouderNearTheListener) {
    Load(kHumLevel);
    AudioSystem& audio = engine.GetAudio();
    Platform::Mixer& mixer = audio.OpenOutput(kRate);
    Frames(1);
    Mix(mixer, kRate / 10);
    EXPECT_EQ(Peak(Mix(mixer, kRate / 10)), 0.0f) << "a machine at rest is silent";

    Object("Hum").SetActive(true);
    Frames(1);
    Mix(mixer, kRate / 10);
    const float near = Rms(Mix(mixer, kRate / 2));
    EXPECT_GT(near, 0.01f);
    Object("Ears").GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    Frames(1);
    Mix(mixer, kRate / 10);
    const float far = Rms(Mix(mixer, kRate / 2));
    EXPECT_GT(far, 0.0f);
    EXPECT_LT(far, near * 0.5f);

    Object("Hum").SetActive(false);
    Frames(1);
    Mix(mixer, kRate / 10);
    EXPECT_EQ(Peak(Mix(mixer, kRate / 10)), 0.0f);
    EXPECT_EQ(audio.Started(audio.Find(Sandforge::SoundNames::kHum)), 1);
    audio.CloseOutput();
}

}  // namespace
}  // namespace SandforgeTest
