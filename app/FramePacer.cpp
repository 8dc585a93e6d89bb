#include "FramePacer.h"

#include <thread>

FramePacer::FramePacer(double framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      next_(Clock::now() + period_) {}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        next_ += period_;
    } else {
        // A late frame starts a new count instead of rushing the following ones.
        next_ = now + period_;
    }
}

void FramePacer::Restart() { next_ = Clock::now() + period_; }
