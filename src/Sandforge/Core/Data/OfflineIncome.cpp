#include "Sandforge/Core/Data/OfflineIncome.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Platform/Core/Log.h"
#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

namespace {

/// Whole minutes since 1970; 0 for a clock before then or beyond an int's range of minutes.
int ClockMinutes(double wallSeconds) {
    const double minutes = std::floor(wallSeconds / 60.0);
    return minutes >= 1.0 && minutes <= static_cast<double>(INT_MAX) ? static_cast<int>(minutes) : 0;
}

}  // namespace

void OfflineIncome::Load(const Platform::SettingsStore& store, double wallSeconds, double gameSeconds) {
    sampleCount_ = 0;
    nextSample_ = 0;
    Sample(gameSeconds, 0);
    minutesAway_ = 0;
    priorRate_ = 0.0;
    priorSeconds_ = 0.0;
    if (!store.HasKey(kClockKey)) return;
    const int savedAt = store.GetInt(kClockKey, 0);
    const double rate = store.GetFloat(kRateKey, -1.0f);
    const double covered = store.GetFloat(kRateMinutesKey, -1.0f) * 60.0;
    const int now = ClockMinutes(wallSeconds);
    if (savedAt <= 0 || !(rate >= 0.0 && rate <= kMaxRate) || !(covered >= 0.0 && covered <= kWindowSeconds)) {
        Platform::Log::Warning("The saved time away is out of range; nothing is offered for it");
        return;
    }
    priorRate_ = rate;
    priorSeconds_ = covered;
    if (now < savedAt) {
        Platform::Log::Warning("The clock is behind the last save; nothing is offered for the time away");
        return;
    }
    minutesAway_ = std::min(now - savedAt, kMaxMinutes);
}

void OfflineIncome::Save(Platform::SettingsStore& store, double wallSeconds, double gameSeconds,
                         long long earned) const {
    const int now = ClockMinutes(wallSeconds);
    if (now <= 0) return;
    store.SetInt(kClockKey, now);
    store.SetFloat(kRateKey, static_cast<float>(PerMinute(gameSeconds, earned)));
    store.SetFloat(kRateMinutesKey, static_cast<float>(Measure(gameSeconds, earned).seconds / 60.0));
}

void OfflineIncome::Sample(double gameSeconds, long long earned) {
    // Readings at least a sample apart, so that a full ring spans the whole window.
    if (sampleCount_ > 0) {
        const Reading& last = samples_[(nextSample_ + kSamples - 1) % kSamples];
        if (gameSeconds - last.gameSeconds < kSampleSeconds - 1e-6) return;
    }
    samples_[nextSample_] = {gameSeconds, earned};
    nextSample_ = (nextSample_ + 1) % kSamples;
    sampleCount_ = std::min(sampleCount_ + 1, kSamples);
}

OfflineIncome::Window OfflineIncome::Measure(double gameSeconds, long long earned) const {
    // The oldest reading inside the window: what was collected since is this run's part.
    double from = gameSeconds;
    long long earnedThen = earned;
    for (std::size_t i = 0; i < sampleCount_; ++i) {
        const Reading& reading = samples_[i];
        if (reading.gameSeconds >= gameSeconds - kWindowSeconds && reading.gameSeconds < from) {
            from = reading.gameSeconds;
            earnedThen = reading.earned;
        }
    }
    const double played = gameSeconds - from;
    // The rest of the window is the play before this run, at the rate stored for it.
    const double before = std::clamp(kWindowSeconds - played, 0.0, priorSeconds_);
    return {static_cast<double>(earned - earnedThen) + priorRate_ * before / 60.0, played + before};
}

double OfflineIncome::PerMinute(double gameSeconds, long long earned) const {
    const Window window = Measure(gameSeconds, earned);
    if (window.seconds <= 0.0) return 0.0;
    // Under a minute of play says little: it counts as a whole minute.
    return window.money / std::max(window.seconds, 60.0) * 60.0;
}

void OfflineIncome::Offer(bool hired) {
    if (offerMade_) return;
    offerMade_ = true;
    if (!hired || minutesAway_ <= 0) return;
    const double offer = std::floor(kShare * priorRate_ * minutesAway_);
    if (offer < 1.0) return;
    offered_ = offer < static_cast<double>(INT_MAX) ? static_cast<int>(offer) : INT_MAX;
    offeredMinutes_ = minutesAway_;
    pending = offered_;
}

int OfflineIncome::Collect() {
    const int amount = pending.Value();
    pending = 0;
    return amount;
}

}  // namespace Sandforge
