// The built-in player on the default level: it starts the game, spends the starting money
// on the first zone's stations at their purchase spots, walks by the joystick to a rock and
// mines until the backpack is full, then stays where it is.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

json AutoplayReport(const TempDir& dir, int seconds) {
    const RunResult run = RunGame("--headless --reset --autoplay --report - --seconds " + std::to_string(seconds) +
                                  " --save " + Quoted(dir.Path() / "s.db"));
    EXPECT_EQ(run.status, 0) << run.err;
    json report;
    EXPECT_NO_THROW(report = json::parse(run.out)) << run.out;
    return report;
}

TEST(AutoPlayerTest, MinesAFullBackpackAtTheNearestRockAndWaitsThere) {
    const TempDir dir;
    const json early = AutoplayReport(dir, 15);
    const json late = AutoplayReport(dir, 60);
    for (const json* report : {&early, &late}) {
        EXPECT_EQ(report->at("player").at("backpack"), report->at("player").at("backpackMax"));
        EXPECT_EQ(report->at("player").at("backpackMax"), 3);
        EXPECT_EQ(report->at("sandMined"), 3);
        EXPECT_EQ(report->at("player").at("hands"), 0);
    }
    EXPECT_EQ(early.at("player").at("position"), late.at("player").at("position"));
    // From the last purchase spot, at the factory, it went to the quarry on the left.
    EXPECT_LT(late.at("player").at("position")[0].get<double>(), -2.5);
}

TEST(AutoPlayerTest, SpendsTheStartingMoneyOnTheFirstZonesStationsInTimeOrder) {
    const TempDir dir;
    const json report = AutoplayReport(dir, 15);
    EXPECT_EQ(report.at("money"), 0);
    EXPECT_EQ(report.at("stationsBought"), 3);
    EXPECT_EQ(report.at("zonesOpen"), 2);
    const json& purchases = report.at("purchases");
    ASSERT_EQ(purchases.size(), 3u);
    int paid = 0;
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        paid += purchases[i].at("price").get<int>();
        if (i > 0) {
            EXPECT_GT(purchases[i].at("gameSeconds"), purchases[i - 1].at("gameSeconds"));
        }
    }
    EXPECT_EQ(paid, 70);
}

}  // namespace
}  // namespace SandforgeTest
