// Time away over real runs on one save: the built-in player plays with a worker and a seller
// hired and quits; started again two hours later, the welcome panel offers a fifth of the rate
// the save stored, for 120 minutes, and "Collect" adds it to the money; started once more
// with the clock an hour behind that save, nothing is offered.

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
// Long enough for the staff to earn.
constexpr int kPlaySeconds = 300;
// The first zone's stations and the staff room, bought in an earlier run: a worker and a
// seller are at work from the start.
const char* const kBought[] = {"EmeraldFactory", "SellTable", "CashDesk", "StaffRoom"};

struct Stored {
    int money = 0;
    int clock = 0;
    float rate = 0.0f;
};

Stored Read(const std::filesystem::path& save) {
    std::string error;
    auto store = Platform::SqliteSettingsStore::Open(save, &error);
    EXPECT_NE(store, nullptr) << error;
    if (store == nullptr) return {};
    return {store->GetInt("Money"), store->GetInt(OfflineIncome::kClockKey), store->GetFloat(OfflineIncome::kRateKey)};
}

json Report(const std::string& args) {
    const RunResult run = RunGame("--headless --report - " + args);
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

TEST(TimeAwayRunTest, TwoHoursAwayPayAFifthOfTheStoredRateAndABackwardClockPaysNothing) {
    const TempDir dir;
    const std::string save = " --save " + Quoted(dir.Path() / "s.db");
    const std::string collect = " --input " + Quoted(dir.Write("collect.txt", "0.5 click StartButton\n2 click CollectButton\n"));

    Report("--reset --seconds 0" + save);
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(dir.Path() / "s.db", &error);
        ASSERT_NE(store, nullptr) << error;
        for (const char* station : kBought) store->SetInt(station, 1);
    }
    Report("--autoplay --seconds " + std::to_string(kPlaySeconds) + " --now " + std::to_string(kStart) + save);
    const Stored played = Read(dir.Path() / "s.db");
    ASSERT_GT(played.rate, 0.0f) << "nothing earned in " << kPlaySeconds << " s";
    // The wall clock went on with the game's time: the save is stamped at the quit.
    EXPECT_EQ(played.clock, (kStart + kPlaySeconds) / 60);

    const long long later = kStart + kPlaySeconds + 2 * 3600;
    const json back = Report("--seconds 3 --now " + std::to_string(later) + save + collect);
    const int offer = static_cast<int>(std::floor(OfflineIncome::kShare * played.rate * 120.0));
    EXPECT_EQ(back.at("offlineMinutes"), 120);
    EXPECT_EQ(back.at("offlineOffer"), offer);
    EXPECT_GT(offer, 0);
    EXPECT_EQ(back.at("money"), played.money + offer);
    const Stored collected = Read(dir.Path() / "s.db");
    EXPECT_EQ(collected.money, played.money + offer);

    const long long behind = static_cast<long long>(collected.clock) * 60 - 3600;
    const json wrong = Report("--seconds 3 --now " + std::to_string(behind) + save + collect);
    EXPECT_EQ(wrong.at("offlineOffer"), 0);
    EXPECT_EQ(wrong.at("offlineMinutes"), 0);
    EXPECT_EQ(wrong.at("money"), collected.money);
}

}  // namespace
}  // namespace SandforgeTest
