// The sound card's start: on the desktop it opens at once; where a browser's autoplay rule
// holds sound back it opens on the end of the first touch or click (or a key press), which
// browsers take as the player's permission, not on its start or a mere move. SDL's dummy
// audio driver stands in for a sound card.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "AudioOutput.h"
#include "Platform/Audio/AudioSystem.h"

namespace SandforgeTest {
namespace {

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    static SDL_Event Event(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }

    Platform::AudioSystem audio;
};

TEST_F(AudioOutputTest, OnTheDesktopTheDeviceOpensAtOnce) {
    AudioOutput output(audio, AudioOutput::Start::Now);
    std::string error;
    if (!output.Open(&error)) GTEST_SKIP() << error;
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(audio.HasOutput());
    EXPECT_GT(output.SampleRate(), 0);
    EXPECT_FALSE(output.StartOnGesture(Event(SDL_FINGERDOWN))) << "already open";
}

TEST_F(AudioOutputTest, WaitingForAGestureItOpensWhenTheFirstTouchEnds) {
    AudioOutput output(audio, AudioOutput::Start::OnFirstGesture);
    std::string error;
    ASSERT_TRUE(output.Open(&error));
    EXPECT_FALSE(output.IsOpen());
    for (const Uint32 type :
         {SDL_MOUSEMOTION, SDL_FINGERMOTION, SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN, SDL_WINDOWEVENT}) {
        EXPECT_FALSE(output.StartOnGesture(Event(type))) << type;
    }
    EXPECT_FALSE(audio.HasOutput());
    if (!output.StartOnGesture(Event(SDL_FINGERUP))) GTEST_SKIP() << "no dummy audio driver";
    EXPECT_TRUE(output.IsOpen());
    EXPECT_TRUE(audio.HasOutput());
    EXPECT_FALSE(output.StartOnGesture(Event(SDL_MOUSEBUTTONUP))) << "opened once";
}

}  // namespace
}  // namespace SandforgeTest
