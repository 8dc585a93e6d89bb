#pragma once
// Game time: the frame step scaled by the time scale, and the unscaled step for what must
// ignore the game speed. The Engine advances it once per frame. Also the wall clock, which
// a run may set to a time of its choosing (tests and scenarios play time away with it).

#include <optional>

namespace Platform {

class Time {
public:
    /// Longest frame step taken at once: after a stall or a resume from the background a
    /// huge step would scatter agents and overshoot every interpolation.
    static constexpr double kMaxStep = 0.1;
    /// Rounding slack of time summed from frame steps. Periodic work sums its frame steps in
    /// double and compares with these two, so that a period of whole frames ends on its
    /// frame: 90 steps of 1/60 s reach 1.5 s (a float sum stops at 1.4999993, a frame late).
    static constexpr double kSlack = 1e-6;
    /// `elapsed` has come to `period`: at or past it.
    static bool Reached(double elapsed, double period) { return elapsed + kSlack >= period; }
    /// `elapsed` has gone past `period`, not merely come to it.
    static bool Passed(double elapsed, double period) { return elapsed > period + kSlack; }

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since the start (scaled).
    double TimeSinceStart() const { return time_; }
    double UnscaledTimeSinceStart() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    long FrameCount() const { return frameCount_; }

    /// Seconds since 1970: the system's clock, or after SetWallClock the time set then
    /// advanced by the game time played since.
    double WallClock() const;
    void SetWallClock(double epochSeconds);

    /// Starts a new frame that lasted `unscaledSeconds` of wall time (clamped to kMaxStep).
    void Advance(double unscaledSeconds);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    long frameCount_ = 0;
    /// The clock set, and the game time when it was set; the system's clock while unset.
    std::optional<double> wallClockSet_;
    double wallClockSetAt_ = 0.0;
};

}  // namespace Platform
