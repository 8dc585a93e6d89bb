#pragma once
// What the site earns while the game is closed. Each save point stores the wall-clock time
// and the money collected per minute over the last ten minutes of play; at the next start
// after time away, with a worker or seller hired, a fifth of that rate for the minutes away
// (two hours at most) is offered once, and collecting it adds it to the money.
/// Owned by Data. The clock is kept in whole minutes. A clock that went backwards, a stored
/// value out of its range or a missing one offers nothing.

#include <array>

#include "Platform/Core/ObservableInt.h"

namespace Platform {
class SettingsStore;
}

namespace Sandforge {

class OfflineIncome {
public:
    /// The share of the rate paid for time away, and the longest time away paid.
    static constexpr double kShare = 0.2;
    static constexpr int kMaxMinutes = 120;
    /// The play the rate covers, and how often the play's earnings are sampled for it.
    static constexpr double kWindowSeconds = 600.0;
    static constexpr double kSampleSeconds = 10.0;
    /// A stored rate above this is no rate this game could have reached.
    static constexpr double kMaxRate = 1.0e7;

    static constexpr const char* kClockKey = "AwayClock";
    static constexpr const char* kRateKey = "AwayRate";
    static constexpr const char* kRateMinutesKey = "AwayRateMinutes";

    /// Reads what the last save stored and counts the whole minutes away up to `wallSeconds`;
    /// `gameSeconds` is when this run's sampling starts.
    void Load(const Platform::SettingsStore& store, double wallSeconds, double gameSeconds);
    /// Stores the clock and the rate at game time `gameSeconds`, with `earned` collected so far
    /// in this run.
    void Save(Platform::SettingsStore& store, double wallSeconds, double gameSeconds, long long earned) const;
    /// Notes what this run has collected by `gameSeconds`; called every kSampleSeconds of play.
    void Sample(double gameSeconds, long long earned);
    /// Money per minute over the last kWindowSeconds of play: this run's samples, and before
    /// them the rate the last save stored for the time it covered.
    double PerMinute(double gameSeconds, long long earned) const;

    /// Makes this run's offer (once): the share of the stored rate for the minutes away, or
    /// nothing when nobody is `hired` to have earned it.
    void Offer(bool hired);
    /// What the offer was (0 when none) and for how many minutes, whether collected or not.
    int Offered() const { return offered_; }
    int OfferedMinutes() const { return offeredMinutes_; }
    /// The offer still waiting to be collected; 0 once collected or when there is none.
    Platform::ObservableInt pending{0};
    /// Takes the waiting offer: returns it and clears it.
    int Collect();

private:
    struct Reading {
        double gameSeconds = 0.0;
        long long earned = 0;
    };
    /// The money and the seconds of play that the rate at `gameSeconds` covers.
    struct Window {
        double money = 0.0;
        double seconds = 0.0;
    };
    Window Measure(double gameSeconds, long long earned) const;
    static constexpr std::size_t kSamples = static_cast<std::size_t>(kWindowSeconds / kSampleSeconds) + 1;

    std::array<Reading, kSamples> samples_{};
    std::size_t sampleCount_ = 0;
    std::size_t nextSample_ = 0;
    /// The rate the last save stored and the play it covered, in seconds.
    double priorRate_ = 0.0;
    double priorSeconds_ = 0.0;
    int minutesAway_ = 0;
    bool offerMade_ = false;
    int offered_ = 0;
    int offeredMinutes_ = 0;
};

}  // namespace Sandforge
