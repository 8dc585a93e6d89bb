// Time away: the rate stored at a save point (money per minute over the last ten minutes of
// play, the play before this run at the rate stored for it), and the offer made at the next
// start: a fifth of the rate for the whole minutes away, two hours at most, only with helpers
// hired, nothing for a clock that went back or a stored value out of range; collected once.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Storage/MemorySettingsStore.h"
#include "Sandforge/Core/Data/OfflineIncome.h"

namespace SandforgeTest {
namespace {

using Sandforge::OfflineIncome;

constexpr double kSavedAt = 1'700'000'000.0;  // 20 s into a minute
constexpr double kMinute = 60.0;

/// A store as a save point at kSavedAt leaves it, with `rate` over `minutes` of play.
Platform::MemorySettingsStore Saved(float rate, float minutes = 10.0f) {
    Platform::MemorySettingsStore store;
    store.SetInt(OfflineIncome::kClockKey, static_cast<int>(kSavedAt / kMinute));
    store.SetFloat(OfflineIncome::kRateKey, rate);
    store.SetFloat(OfflineIncome::kRateMinutesKey, minutes);
    return store;
}

TEST(OfflineIncomeTest, OffersAFifthOfTheRateForTheWholeMinutesAwayUpToTwoHours) {
    struct Case {
        const char* what;
        double away;
        int minutes;
        int offer;
    };
    const Case cases[] = {
        {"two hours", 2 * 3600.0, 120, 1200},   // 0.2 * 50 * 120
        {"five hours", 5 * 3600.0, 120, 1200},  // at most two hours
        {"45 minutes and a half", 45.5 * kMinute, 45, 450},
        {"half a minute", 30.0, 0, 0},    // within the save's minute
        {"an hour back", -3600.0, 0, 0},  // the clock went backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Platform::MemorySettingsStore store = Saved(50.0f);
        OfflineIncome income;
        income.Load(store, kSavedAt + c.away, 0.0);
        income.Offer(true);
        EXPECT_EQ(income.Offered(), c.offer);
        EXPECT_EQ(income.OfferedMinutes(), c.offer > 0 ? c.minutes : 0);
        EXPECT_EQ(income.pending.Value(), c.offer);
    }
}

TEST(OfflineIncomeTest, NothingWithoutHelpersOrSavedValuesInRange) {
    struct Case {
        const char* what;
        Platform::MemorySettingsStore store;
        bool hired;
    };
    Case cases[] = {
        {"nobody hired", Saved(50.0f), false},
        {"a fresh save", Platform::MemorySettingsStore(), true},
        {"a negative rate", Saved(-1.0f), true},
        {"a rate beyond any run", Saved(1e9f), true},
        {"a rate that is no number", Saved(std::numeric_limits<float>::quiet_NaN()), true},
        {"a window beyond ten minutes", Saved(50.0f, 11.0f), true},
        {"a clock before 1970", Saved(50.0f), true},
    };
    cases[6].store.SetInt(OfflineIncome::kClockKey, -5);
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineIncome income;
        income.Load(c.store, kSavedAt + 3600.0, 0.0);
        income.Offer(c.hired);
        EXPECT_EQ(income.Offered(), 0);
        EXPECT_EQ(income.OfferedMinutes(), 0);
        EXPECT_EQ(income.pending.Value(), 0);
    }
}

TEST(OfflineIncomeTest, TheOfferIsMadeOnceAndCollectedOnce) {
    const Platform::MemorySettingsStore store = Saved(50.0f);
    OfflineIncome income;
    income.Load(store, kSavedAt + 600.0, 0.0);
    income.Offer(false);  // the first start of the run decides
    income.Offer(true);
    EXPECT_EQ(income.Offered(), 0);

    OfflineIncome later;
    later.Load(store, kSavedAt + 600.0, 0.0);
    later.Offer(true);
    EXPECT_EQ(later.Collect(), 100);
    EXPECT_EQ(later.Collect(), 0);
    EXPECT_EQ(later.pending.Value(), 0);
    EXPECT_EQ(later.Offered(), 100);  // what was offered stays known for the report
}

TEST(OfflineIncomeTest, TheRateCoversTheLastTenMinutesOfPlay) {
    const Platform::MemorySettingsStore fresh;
    OfflineIncome income;
    income.Load(fresh, kSavedAt, 0.0);
    // 5 money every 10 s for 20 minutes: 30 a minute, whatever came before the window.
    long long earned = 0;
    for (double t = 10.0; t <= 1200.0 + 1e-9; t += 10.0) {
        earned += t <= 300.0 ? 50 : 5;
        income.Sample(t, earned);
    }
    EXPECT_NEAR(income.PerMinute(1200.0, earned), 30.0, 1e-9);
    // Under a minute of play counts as a minute.
    OfflineIncome brief;
    brief.Load(fresh, kSavedAt, 0.0);
    EXPECT_NEAR(brief.PerMinute(30.0, 40), 40.0, 1e-9);
    EXPECT_EQ(brief.PerMinute(0.0, 0), 0.0);
}

TEST(OfflineIncomeTest, APlayShorterThanTheWindowTakesTheStoredRateForTheRest) {
    // The last save stored 20 a minute over six minutes; this run plays two minutes at 50.
    const Platform::MemorySettingsStore store = Saved(20.0f, 6.0f);
    OfflineIncome income;
    income.Load(store, kSavedAt + kMinute, 100.0);
    income.Sample(160.0, 50);
    income.Sample(220.0, 100);
    // (100 + 20 * 6) over 8 minutes.
    EXPECT_NEAR(income.PerMinute(220.0, 100), 220.0 / 8.0, 1e-6);

    Platform::MemorySettingsStore saved;
    income.Save(saved, kSavedAt + 3 * kMinute, 220.0, 100);
    EXPECT_EQ(saved.GetInt(OfflineIncome::kClockKey), static_cast<int>(kSavedAt / kMinute) + 3);
    EXPECT_NEAR(saved.GetFloat(OfflineIncome::kRateKey), 220.0f / 8.0f, 1e-4f);
    EXPECT_NEAR(saved.GetFloat(OfflineIncome::kRateMinutesKey), 8.0f, 1e-5f);
}

}  // namespace
}  // namespace SandforgeTest
