// Time away over real runs on one save: the built-in player plays until it has hired its staff
// and quits; started again two hours later, the welcome panel offers a fifth of the rate the
// save stored, for 120 minutes, and "Collect" adds it to the money (pressed by hand, and
// after the next two hours by the built-in player); started once more with the clock an hour
// behind the last save, nothing is offered.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "Platform/Storage/SqliteSettingsStore.h"
#include "Sandforge/Core/Data/OfflineIncome.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;
using Sandforge::OfflineIncome;

constexpr long long kStart = 1'700'000'000;
constexpr long long kTwoHours = 2 * 3600;
// Long enough for the built-in player to hire its staff (the staff room) and for them to earn.
constexpr int kPlaySeconds = 300;

struct Stored {
    int money = 0;
    int clock = 0;
    float rate = 0.0f;
    bool hired = false;
};

Stored Read(const std::filesystem::path& save) {
    std::string error;
    auto store = Platform::SqliteSettingsStore::Open(save, &error);
    EXPECT_NE(store, nullptr) << error;
    if (store == nullptr) return {};
    return {store->GetInt("Money"), store->GetInt(OfflineIncome::kClockKey), store->GetFloat(OfflineIncome::kRateKey),
            store->GetInt("StaffRoom") > 0};
}

/// What the welcome panel offers for two hours away at the stored rate.
int OfferFor(const Stored& stored) { return static_cast<int>(std::floor(OfflineIncome::kShare * stored.rate * 120.0)); }

json Report(const std::string& args) {
    const RunResult run = RunGame("--headless --report - " + args);
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

TEST(TimeAwayRunTest, TwoHoursAwayPayAFifthOfTheStoredRateAndABackwardClockPaysNothing) {
    const TempDir dir;
    const std::string save = " --save " + Quoted(dir.Path() / "s.db");
    const std::string collect = " --input " +
                                Quoted(dir.Write("collect.txt", "0.5 click StartButton\n2 click CollectButton\n"));

    Report("--reset --autoplay --seconds " + std::to_string(kPlaySeconds) + " --now " + std::to_string(kStart) + save);
    const Stored played = Read(dir.Path() / "s.db");
    ASSERT_TRUE(played.hired) << "the built-in player hired nobody in " << kPlaySeconds << " s";
    ASSERT_GT(played.rate, 0.0f);
    // The wall clock went on with the game's time: the save is stamped at the quit.
    EXPECT_EQ(played.clock, (kStart + kPlaySeconds) / 60);

    const long long later = kStart + kPlaySeconds + kTwoHours;
    const json back = Report("--seconds 3 --now " + std::to_string(later) + save + collect);
    const int offer = OfferFor(played);
    EXPECT_EQ(back.at("offlineMinutes"), 120);
    EXPECT_EQ(back.at("offlineOffer"), offer);
    EXPECT_GT(offer, 0);
    EXPECT_EQ(back.at("money"), played.money + offer);
    const Stored collected = Read(dir.Path() / "s.db");
    EXPECT_EQ(collected.money, played.money + offer);

    // The built-in player presses "Collect" too: what it has is what it had, the offer, and
    // what it earned less what it spent in the run.
    const json autoplayed = Report("--autoplay --seconds 4 --now " + std::to_string(later + 3 + kTwoHours) + save);
    const int second = OfferFor(collected);
    EXPECT_EQ(autoplayed.at("offlineOffer"), second);
    int spent = 0;
    for (const json& purchase : autoplayed.at("purchases")) spent += purchase.at("price").get<int>();
    EXPECT_EQ(autoplayed.at("money"), collected.money + second + autoplayed.at("moneyEarned").get<int>() - spent);

    const Stored last = Read(dir.Path() / "s.db");
    const long long behind = static_cast<long long>(last.clock) * 60 - 3600;
    const json wrong = Report("--seconds 3 --now " + std::to_string(behind) + save + collect);
    EXPECT_EQ(wrong.at("offlineOffer"), 0);
    EXPECT_EQ(wrong.at("offlineMinutes"), 0);
    EXPECT_EQ(wrong.at("money"), last.money);
}

}  // namespace
}  // namespace SandforgeTest
