// The sites over real runs on one save: a save whose first site is all bought shows its win
// screen, and "Next site" moves on to the second site with the money, while none of the
// first site's stations counts as bought there; the save remembers the second site, and
// --level still picks the first.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "Platform/Storage/SqliteSettingsStore.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

const char* const kFirstSite[] = {"EmeraldFactory", "SellTable",         "CashDesk",       "StaffRoom",
                                  "RingSellTable",  "RingFactory",       "RingCrafter",    "RingEmeraldSellTable",
                                  "TiaraFactory",   "RubyFactory",       "TiaraSellTable", "RubySellTable",
                                  "TiaraCrafter",   "TiaraRubySellTable"};

json Report(const std::string& args) {
    const RunResult run = RunGame("--headless --report - " + args);
    EXPECT_EQ(run.status, 0) << run.err;
    return json::parse(run.out, nullptr, false);
}

int Count(const json& timeline, const std::string& kind) {
    int n = 0;
    for (const json& entry : timeline) n += entry.at("kind") == kind ? 1 : 0;
    return n;
}

TEST(SitesRunTest, NextSiteMovesOnWithTheMoneyAndTheSaveRemembersIt) {
    const TempDir dir;
    const std::string save = " --save " + Quoted(dir.Path() / "s.db");
    Report("--reset --seconds 0" + save);
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(dir.Path() / "s.db", &error);
        ASSERT_NE(store, nullptr) << error;
        for (const char* station : kFirstSite) store->SetInt(station, 1);
        store->SetInt("Money", 1234);
    }
    const std::string next = " --input " +
                             Quoted(dir.Write("next.txt", "0.5 click StartButton\n2 click NextSiteButton\n"));
    const json moved = Report("--seconds 3" + save + next);
    EXPECT_EQ(moved.at("site"), "levels/site2.json");
    EXPECT_EQ(moved.at("sitesCompleted"), 1);
    EXPECT_EQ(moved.at("money"), 1234);
    EXPECT_EQ(moved.at("stationsBought"), 0);
    EXPECT_EQ(moved.at("level"), 0);
    const json& timeline = moved.at("timeline");
    EXPECT_EQ(Count(timeline, "siteComplete"), 1);
    EXPECT_EQ(timeline.at(0).at("kind"), "zone");
    // The first site's zones open at the start, then the second site's first one.
    EXPECT_EQ(Count(timeline, "zone"), 4);

    const json again = Report("--seconds 1" + save);
    EXPECT_EQ(again.at("site"), "levels/site2.json");
    EXPECT_EQ(again.at("stationsTotal"), 12);

    const json first = Report("--seconds 1 --level levels/site.json" + save);
    EXPECT_EQ(first.at("site"), "levels/site.json");
    EXPECT_EQ(first.at("stationsBought"), 14);
    EXPECT_EQ(first.at("stationsTotal"), 14);
    EXPECT_EQ(Count(first.at("timeline"), "siteComplete"), 0) << "a site completes once";

    // One completion per level: the first site's at its end, the second's when the run quit.
    std::ifstream analytics(dir.Path() / "analytics.jsonl");
    int completions = 0;
    for (std::string line; std::getline(analytics, line);) {
        completions += json::parse(line).value("status", "") == "complete" ? 1 : 0;
    }
    EXPECT_EQ(completions, 5);  // 1 (reset run) + 2 (first site, second site) + 1 + 1
}

}  // namespace
}  // namespace SandforgeTest
