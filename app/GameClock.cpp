/*
 * Turns the wall time of drawn frames into equal engine steps scaled by the speed, and holds them
 * back while paused.
 */
#include "GameClock.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Engine.h"

// Speed 2.5 gives 3 steps a frame and 0.5 gives 1. The 1e-9 keeps a speed a hair above 2 from
// rounding up to 3.
GameClock::GameClock(Platform::Engine& engine, double speed)
    : engine_(engine), speed_(speed), stepsPerFrame_(std::max(1, static_cast<int>(std::ceil(speed - 1e-9)))) {}

void GameClock::Pause() {
    paused_ = true;
    engine_.Pause(true);
}

void GameClock::Resume() {
    if (!paused_) return;
    paused_ = false;
    engine_.Pause(false);
}

void GameClock::Frame(double wallSeconds, const std::function<void()>& draw) {
    if (paused_) return;
    // At speed 2.5 a frame of 0.02 s becomes 3 steps of about 0.0167 s.
    const double step = wallSeconds * speed_ / stepsPerFrame_;
    for (int i = 1; i < stepsPerFrame_; ++i) engine_.Step(step);
    engine_.Step(step, draw);
}
