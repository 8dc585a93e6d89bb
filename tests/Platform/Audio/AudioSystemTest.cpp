// The sound service on the game's side: sounds are counted whether or not anything is
// heard, recipes are synthesised when an output opens (loops already running join in),
// and sounds at a point fade with the distance from the listener.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

namespace SandforgeTest {
namespace {

using Platform::AudioSystem;

Platform::SoundRecipe Beep(const char* name, bool loop = false) {
    Platform::SoundRecipe recipe{name, {{.length = 0.2f, .frequency = 440.0f, .gain = 0.5f}}};
    recipe.loop = loop;
    // A looping recipe gets an explicit length equal to its single 0.2 s tone, so the tone fills
    // the whole loop; a one-shot leaves the length at zero.
    recipe.length = loop ? 0.2f : 0.0f;
    return recipe;
}

float PeakOf(Platform::Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    // Mixing moves the mixer forward, so this is also used with its result ignored, to let a
    // stretch of sound pass. At 48000 frames a second, 4800 frames are 0.1 s.
    mixer.Mix(out.data(), frames, 1);
    float peak = 0.0f;
    for (const float x : out) peak = std::max(peak, std::abs(x));
    return peak;
}

TEST(AudioSystemTest, SoundsAreCountedWithoutAnOutputAndIdsStayPut) {
    AudioSystem audio;
    // The name has no recipe yet, but Find already hands out an id, and the later Define fills in
    // that same id.
    const AudioSystem::SoundId hit = audio.Find("hit");
    EXPECT_EQ(audio.Find("hit"), hit);
    audio.Play(hit);
    audio.PlayAt(hit, glm::vec3(1000.0f));  // far out of earshot, still started
    audio.Play(AudioSystem::kNoSound);
    // Play and PlayAt count one each, while kNoSound adds nothing.
    EXPECT_EQ(audio.Started(hit), 2);
    EXPECT_FALSE(audio.IsDefined(hit));
    audio.Define(Beep("hit"));
    EXPECT_TRUE(audio.IsDefined(hit));
    EXPECT_EQ(audio.Names(), std::vector<std::string>{"hit"});
    EXPECT_FALSE(audio.HasOutput());
}

TEST(AudioSystemTest, ALoopStartedBeforeTheOutputOpensIsHeardOnceItDoes) {
    AudioSystem audio;
    audio.Define(Beep("music", true));
    const int slot = audio.StartLoop(audio.Find("music"), 1.0f, true);
    ASSERT_GE(slot, 0);
    Platform::Mixer& mixer = audio.OpenOutput(48000);
    EXPECT_GT(PeakOf(mixer, 4800), 0.1f);
    audio.SetMusicOn(false);
    // The block right after a switch may still carry sound, so it is discarded and the next one
    // must be exactly silent.
    PeakOf(mixer, 4800);
    EXPECT_EQ(PeakOf(mixer, 4800), 0.0f) << "the music switch";
    // Music goes back on before the loop is stopped, so the silence that follows comes from
    // StopLoop and not from the switch.
    audio.SetMusicOn(true);
    audio.StopLoop(slot);
    PeakOf(mixer, 4800);
    EXPECT_EQ(PeakOf(mixer, 4800), 0.0f);
    // Neither opening the output nor toggling the music counts as another start.
    EXPECT_EQ(audio.Started(audio.Find("music")), 1);
    audio.CloseOutput();
}

TEST(AudioSystemTest, ASoundAtAPointFadesWithDistanceFromTheListener) {
    Platform::Engine engine;
    Platform::GameObject& ears = engine.ActiveScene().CreateObject("Ears");
    ears.AddComponent<Platform::AudioListener>();
    ears.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    const AudioSystem& audio = engine.GetAudio();
    EXPECT_EQ(audio.ListenerPosition(), glm::vec3(10.0f, 0.0f, 0.0f));
    // Starts above the full gain of 1, so the first comparison holds; after that each gain may
    // equal the last but not exceed it.
    float last = 2.0f;
    for (const float distance : {0.0f, AudioSystem::kNear, 10.0f, 20.0f, AudioSystem::kFar, 100.0f}) {
        const float gain = audio.Attenuation(glm::vec3(10.0f + distance, 0.0f, 0.0f));
        EXPECT_LE(gain, last) << distance;
        last = gain;
    }
    // Positions are offset by the listener's x of 10, so 12 means a distance of 2, still at full
    // gain.
    EXPECT_EQ(audio.Attenuation(glm::vec3(12.0f, 0.0f, 0.0f)), 1.0f);
    EXPECT_EQ(audio.Attenuation(glm::vec3(10.0f + AudioSystem::kFar, 0.0f, 0.0f)), 0.0f);
}

}  // namespace
}  // namespace SandforgeTest
