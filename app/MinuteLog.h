#pragma once
// Once a minute of game time, the money held and the money earned so far in the run: the
// "minute" entries of the report's timeline. Samples after each frame of the engine, across
// sites.
/// Must not outlive the engine it samples.

#include <vector>

#include "Platform/Core/Subscription.h"

namespace Platform {
class Engine;
}

class MinuteLog {
public:
    struct Minute {
        double gameSeconds = 0.0;
        int money = 0;
        long long moneyEarned = 0;
    };

    /// `seconds` is how long the run is meant to last, so that its minutes fit from the start.
    MinuteLog(Platform::Engine& engine, double seconds);
    MinuteLog(const MinuteLog&) = delete;
    MinuteLog& operator=(const MinuteLog&) = delete;
    ~MinuteLog();

    const std::vector<Minute>& Minutes() const { return minutes_; }

private:
    void AfterFrame();

    Platform::Engine& engine_;
    std::vector<Minute> minutes_;
    double next_ = 60.0;
    Platform::Subscription frames_;
};
