/*
 * Checks how a raw frame length becomes game time: it is limited to the range 0 to 0.1 seconds,
 * then multiplied by the time scale, with scaled and unscaled totals kept apart.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Engine/Engine.h"

namespace {

using Platform::Time;

TEST(TimeTest, AFrameStepIsClampedThenScaled) {
    Time time;
    time.Advance(5.0);  // a stall or a resume from the background
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_DOUBLE_EQ(time.TimeSinceStart(), 0.1);

    time.SetTimeScale(2.0f);
    time.Advance(1.0);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);  // the clamp applies to the wall step
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(time.TimeSinceStart(), 0.3, 1e-9);
    EXPECT_NEAR(time.UnscaledTimeSinceStart(), 0.2, 1e-9);

    time.Advance(-1.0);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    // A negative scale is stored as 0, so time can stand still but not run backwards.
    time.SetTimeScale(-3.0f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);
    // The frame of negative length counts too.
    EXPECT_EQ(time.FrameCount(), 3);
}

TEST(TimeTest, FixedStepsAddUpToWholeSeconds) {
    Platform::Engine engine;
    for (int i = 0; i < 60 * 60; ++i) engine.Step(1.0 / 60.0);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 60.0, 1e-9);
    EXPECT_EQ(engine.GetTime().FrameCount(), 3600);
    // Clamped to 0.1, which takes the total from 60 to 60.1.
    engine.Step(2.0);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart(), 60.1, 1e-9);
}

}  // namespace
