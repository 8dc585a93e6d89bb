// The window's clock: pauses stop the game (no frames, no game time) and reach the game
// every time they are reported, so a second pause saves again; --speed splits a frame.

#include <gtest/gtest.h>

#include "GameClock.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

namespace {

class PauseProbe final : public Platform::Component {
public:
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    int pauses = 0;
    int resumes = 0;
};

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override { probe = engine.ActiveScene().CreateObject("Probe").AddComponent<PauseProbe>(); }

    Platform::Engine engine;
    PauseProbe* probe = nullptr;
};

TEST_F(GameClockTest, WhilePausedNoFrameStepsAndNoGameTimePasses) {
    GameClock clock(engine, 1.0);
    clock.Frame(0.02, {});
    const long frames = engine.GetTime().FrameCount();
    const double time = engine.GetTime().TimeSinceStart();

    clock.Pause();
    int drawn = 0;
    for (int i = 0; i < 5; ++i) clock.Frame(0.02, [&] { ++drawn; });
    EXPECT_EQ(engine.GetTime().FrameCount(), frames);
    EXPECT_EQ(engine.GetTime().TimeSinceStart(), time);
    EXPECT_EQ(drawn, 0);

    clock.Resume();
    clock.Frame(0.02, [&] { ++drawn; });
    EXPECT_EQ(engine.GetTime().FrameCount(), frames + 1);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), time + 0.02, 1e-6);
    EXPECT_EQ(drawn, 1);
}

TEST_F(GameClockTest, EveryPauseReportReachesTheGameAndOnlyARealResumeDoes) {
    GameClock clock(engine, 1.0);
    clock.Resume();
    EXPECT_EQ(probe->resumes, 0) << "a resume without a pause";
    clock.Pause();
    clock.Pause();  // focus lost, then sent to the background
    EXPECT_EQ(probe->pauses, 2);
    clock.Resume();
    clock.Resume();
    EXPECT_EQ(probe->resumes, 1);
    EXPECT_FALSE(clock.IsPaused());
}

TEST_F(GameClockTest, SpeedRunsMoreFramesOfNormalLength) {
    GameClock clock(engine, 2.5);
    int drawn = 0;
    clock.Frame(0.03, [&] { ++drawn; });
    EXPECT_EQ(engine.GetTime().FrameCount(), 3);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 0.075, 1e-6);
    EXPECT_EQ(drawn, 1) << "one drawn frame whatever the speed";
}

}  // namespace
