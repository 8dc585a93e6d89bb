#pragma once
// Keeps the window at most at a given frame rate where the swap does not wait for the
// display (Xvfb, drivers that ignore vsync): after each frame it sleeps away what is
// left of the frame's share of a second. Where vsync holds, the swap has already waited
// and nothing is left to sleep. The phone's battery is the budget: it never spins.

#include <chrono>

class FramePacer {
public:
    explicit FramePacer(double framesPerSecond);

    /// Called once per drawn frame, after presenting it.
    void Wait();
    /// Starts counting anew (after a pause, so the first frame back does not sleep).
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration period_;
    Clock::time_point next_;
};
