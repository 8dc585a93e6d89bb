// The cap on the frame rate where vsync does not hold: frames come no faster than the
// rate, and a late frame does not make the next ones rush to catch up.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "FramePacer.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(FramePacerTest, FramesComeNoFasterThanTheRate) {
    FramePacer pacer(100.0);
    const auto start = Clock::now();
    for (int i = 0; i < 10; ++i) pacer.Wait();
    EXPECT_GE(SecondsSince(start), 0.095);
}

TEST(FramePacerTest, ALateFrameDoesNotMakeTheNextOnesRush) {
    FramePacer pacer(100.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a stall of six frames
    pacer.Wait();
    const auto start = Clock::now();
    for (int i = 0; i < 3; ++i) pacer.Wait();
    EXPECT_GE(SecondsSince(start), 0.025);
}

}  // namespace
