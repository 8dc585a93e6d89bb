#pragma once
// Steps the game for the window by the wall clock: each drawn frame's wall time times
// --speed, split into as many game frames as the speed needs so that each stays within
// the engine's clamp and plays like a normal frame. While paused nothing steps and no
// game time passes.
/// Every pause report reaches the engine (Engine::Pause(true), which saves), also one
/// that comes while already paused; a resume reaches it only from a pause.

#include <functional>

namespace Platform {
class Engine;
}  // namespace Platform

class GameClock {
public:
    GameClock(Platform::Engine& engine, double speed);

    void Pause();
    void Resume();
    bool IsPaused() const { return paused_; }

    /// One drawn frame that followed `wallSeconds` of real time; `draw` runs in its last
    /// game frame. Does nothing while paused.
    void Frame(double wallSeconds, const std::function<void()>& draw);

private:
    Platform::Engine& engine_;
    double speed_;
    int stepsPerFrame_;
    bool paused_ = false;
};
