// The mixer on its own: the voice limits, loops that start and stop without a click, and
// the switches, fed through its command queue as the game's thread feeds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Audio/Mixer.h"

namespace SandforgeTest {
namespace {

using Platform::Mixer;
using Platform::SoundCommand;

constexpr int kRate = 48000;

// Fixture that gives every sound the same known waveform, so a test can work out the expected
// level of the output by hand.
class MixerTest : public ::testing::Test {
protected:
    // Integer division splits the samples into runs of 50: 0 to 49 are +0.2, 50 to 99 are -0.2,
    // and so on, which makes 480 periods a second.
    MixerTest() : tone(kRate, 0.0f), mixer(kRate) {
        // A steady 0.2 amplitude square wave, one second long.
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 50) % 2 == 0 ? 0.2f : -0.2f;
        for (int sound = 0; sound < Mixer::kSounds; ++sound) {
            SoundCommand define;
            define.kind = SoundCommand::Kind::Define;
            define.sound = sound;
            define.samples = tone.data();
            define.frames = tone.size();
            Send(define);
        }
        Mix(kRate / 10);  // past the buses' fade-in
    }

    // ASSERT_TRUE may only stand in a function that returns void and leaves just that function, so
    // a full queue marks the test as failed but does not end it. Being a separate method also lets
    // the constructor use it.
    void Send(SoundCommand command) { ASSERT_TRUE(mixer.Queue().Push(command)); }
    void Play(int sound) {
        SoundCommand play;
        play.kind = SoundCommand::Kind::Play;
        play.sound = sound;
        Send(play);
    }
    // The slot, not the sound, tells loops apart: a StopLoop has to name the slot its StartLoop
    // used. Every loop here plays sound 0.
    void Loop(SoundCommand::Kind kind, int slot, bool music = false) {
        SoundCommand loop;
        loop.kind = kind;
        loop.sound = 0;
        loop.slot = slot;
        loop.music = music;
        Send(loop);
    }
    /// `frames` stereo frames; the left channel.
    std::vector<float> Mix(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.Mix(out.data(), frames, 2);
        std::vector<float> left;
        // Samples are interleaved, so i steps over left and right pairs. Both channels must match,
        // which lets the left one stand for the whole output.
        for (std::size_t i = 0; i < out.size(); i += 2) {
            EXPECT_EQ(out[i], out[i + 1]);
            left.push_back(out[i]);
        }
        return left;
    }
    // `from` skips the leading samples, so a caller can measure the level after a fade has ended.
    static float Peak(const std::vector<float>& samples, std::size_t from = 0) {
        float peak = 0.0f;
        for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }
    // Starts at the second sample, as each step needs a predecessor; fewer than two samples give
    // 0.
    static float LargestStep(const std::vector<float>& samples) {
        float step = 0.0f;
        for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        return step;
    }

    // The Define commands carry a raw pointer to these samples. Declared before the mixer, the
    // vector is destroyed after it, and it must not be resized once the constructor has sent them.
    std::vector<float> tone;
    Mixer mixer;
};

TEST_F(MixerTest, VoicesAreLimitedInAllAndPerSound) {
    // All ten commands are queued before the next Mix, and 16 frames are far too few for a voice
    // to end by itself, so only the limit can keep the count down.
    for (int i = 0; i < 10; ++i) Play(1);
    Mix(16);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::kSameSound) << "a burst of one sound renews its oldest copies";
    // Starts at 2 because sound 1 is already playing; each of these sounds is new, so the limit
    // per sound does not apply to them.
    for (int sound = 2; sound < Mixer::kSounds; ++sound) Play(sound);
    Mix(16);
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::kVoices);
    // The newest voices have already played 16 of their 48000 frames, so one more second outlasts
    // them all.
    Mix(kRate);
    EXPECT_EQ(mixer.ActiveVoices(), 0) << "every voice ends with its sound";
}

TEST_F(MixerTest, LoopsFadeInAndOutWithoutAClick) {
    Loop(SoundCommand::Kind::StartLoop, 3);
    const std::vector<float> start = Mix(kRate / 10);
    Loop(SoundCommand::Kind::StopLoop, 3);
    const std::vector<float> stop = Mix(kRate / 10);
    const float full = 0.2f * Mixer::kEffectsLevel;
    // Only the second half is measured, frames 2400 to 4799, so the fade-in must be over within 50
    // ms.
    EXPECT_NEAR(Peak(start, start.size() / 2), full, 1e-4f);
    // The square wave itself steps by 2 * full; a cut or a jump in would add to that.
    EXPECT_LE(LargestStep(start), 2.0f * full + 1e-4f);
    EXPECT_LE(LargestStep(stop), 2.0f * full + 1e-4f);
    // Compared exactly: a fade that merely approaches silence would fail.
    EXPECT_EQ(Peak(stop, stop.size() / 2), 0.0f) << "stopped and freed";
}

TEST_F(MixerTest, TheSwitchesAndThePauseSilenceTheirBuses) {
    Loop(SoundCommand::Kind::StartLoop, 0);
    Loop(SoundCommand::Kind::StartLoop, 1, true);
    struct Case {
        bool effectsOn, musicOn, worldPaused;
        float expected;  // peak once the fades are over
    };
    // Both loops play the same tone and start in the same Mix, so their waves line up and the two
    // peaks simply add when both buses are on.
    const float world = 0.2f * Mixer::kEffectsLevel;
    const float music = 0.2f * Mixer::kMusicLevel;
    // The cases share one mixer, so each begins at the levels the one before left and its fades
    // run from there. The order matters: the music is off in the third case and has to come back
    // in the fourth, where the pause silences only the effects.
    for (const Case c :
         {Case{true, true, false, world + music}, Case{false, true, false, music}, Case{true, false, false, world},
          Case{true, true, true, music}, Case{false, false, false, 0.0f}}) {
        SoundCommand buses;
        buses.kind = SoundCommand::Kind::SetBuses;
        buses.effectsOn = c.effectsOn;
        buses.musicOn = c.musicOn;
        buses.worldPaused = c.worldPaused;
        Send(buses);
        const std::vector<float> out = Mix(kRate / 10);
        EXPECT_NEAR(Peak(out, out.size() / 2), c.expected, 1e-4f) << c.effectsOn << c.musicOn << c.worldPaused;
    }
}

}  // namespace
}  // namespace SandforgeTest
