// The built-in player on the default level: it starts the game, spends the starting money
// on the first zone's stations at their purchase spots and plays the first loop: it mines,
// feeds the factories, fills the crafting inputs, sells the products and collects the cash;
// in a quarter of an hour it buys its way into the second zone; with money to spare it
// buys every upgrade to the top of its table, where the price reads MAX, and no further,
// on this site and the next.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "GameRun.h"
#include "Platform/Storage/SqliteSettingsStore.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

json AutoplayReport(const TempDir& dir, int seconds, const std::string& extra = "--reset") {
    const RunResult run = RunGame("--headless --autoplay --report - --seconds " + std::to_string(seconds) + " --save " +
                                  Quoted(dir.Path() / "s.db") + " " + extra);
    EXPECT_EQ(run.status, 0) << run.err;
    json report;
    EXPECT_NO_THROW(report = json::parse(run.out)) << run.out;
    return report;
}

TEST(AutoPlayerTest, PlaysTheFirstLoopAndEverythingItEarnsIsInItsMoneyOrItsPurchases) {
    const TempDir dir;
    const json report = AutoplayReport(dir, 300);
    EXPECT_GE(report.at("sandMined"), 10);
    EXPECT_GE(report.at("itemsMade"), 10);
    EXPECT_GE(report.at("itemsSold"), 5);
    EXPECT_GE(report.at("buyersServed"), 5);
    EXPECT_GT(report.at("moneyEarned"), 0);
    int spent = 0;
    for (const json& purchase : report.at("purchases")) spent += purchase.at("price").get<int>();
    EXPECT_EQ(report.at("money"), 70 + report.at("moneyEarned").get<int>() - spent);
}

TEST(AutoPlayerTest, SpendsTheStartingMoneyOnTheFirstZonesStationsInTimeOrder) {
    const TempDir dir;
    const json report = AutoplayReport(dir, 15);
    EXPECT_EQ(report.at("money"), 0);
    EXPECT_EQ(report.at("stationsBought"), 3);
    EXPECT_EQ(report.at("zonesOpen"), 1);  // the first zone's ring line is still to be bought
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

TEST(AutoPlayerTest, AQuarterHourOfPlayBuysIntoTheSecondZoneInTimeOrder) {
    const TempDir dir;
    const json report = AutoplayReport(dir, 900);
    EXPECT_GE(report.at("stationsBought"), 4);
    EXPECT_GE(report.at("zonesOpen"), 2);
    const json& purchases = report.at("purchases");
    EXPECT_GE(purchases.size(), 4u);
    for (std::size_t i = 1; i < purchases.size(); ++i) {
        EXPECT_GE(purchases[i].at("gameSeconds"), purchases[i - 1].at("gameSeconds")) << "purchase " << i;
    }
}

TEST(AutoPlayerTest, WithMoneyToSpareItBuysEveryUpgradeToTheTopOfItsTableAndNoFurther) {
    const TempDir dir;
    AutoplayReport(dir, 1);
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(dir.Path() / "s.db", &error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("Money", 100000);
        // The player's capacity and speed are at the top already: their prices read MAX.
        store->SetInt("PlayerLevelCount", 4);
        store->SetInt("PlayerLevelSpeed", 4);
    }
    const json report = AutoplayReport(dir, 120, "");
    // The first site bought out, it pressed "Next site" and plays on there.
    EXPECT_GE(report.at("sitesCompleted"), 1);
    EXPECT_EQ(report.at("site"), "levels/site2.json");
    // The highest level each upgrade was bought to: the top of its table.
    std::map<std::string, int> highest;
    for (const json& purchase : report.at("purchases")) {
        const std::string name = purchase.at("name");
        const std::size_t space = name.rfind(' ');
        if (space == std::string::npos) continue;
        int& level = highest[name.substr(0, space)];
        level = std::max(level, std::stoi(name.substr(space + 1)));
    }
    const std::map<std::string, int> expected = {
        {"WorkerLevelCount", 4},     {"WorkerLevelSpeed", 4},  {"SellerLevelCount", 4},   {"SellerLevelSpeed", 4},
        {"EmeraldFactory level", 3}, {"RingFactory level", 3}, {"TiaraFactory level", 3}, {"RubyFactory level", 3},
    };
    EXPECT_EQ(highest, expected);

    // Everything at its top: a restart, and ten minutes more, buy nothing.
    const json after = AutoplayReport(dir, 600, "");
    EXPECT_TRUE(after.at("purchases").empty()) << after.at("purchases");
    EXPECT_GE(after.at("money"), report.at("money"));
}

}  // namespace
}  // namespace SandforgeTest
