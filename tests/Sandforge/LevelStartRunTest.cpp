// The default level as a player starts it, checked from outside through the executable:
// the report and dump after the start button, the developer key and the saved progress.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LevelStartRunTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no run is started without a
    // folder for its save.
    void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }

    /// A run on this test's save; the report (stdout) parsed.
    json Report(const std::string& args) {
        // Each call uses the same "s.db", so a later run in one test continues from the earlier
        // one unless it passes --reset.
        const RunResult run = RunGame("--headless --report - --save " + Quoted(dir.Path() / "s.db") + " " + args);
        EXPECT_EQ(run.status, 0) << run.err;
        json report;
        // If parsing fails, the report stays null, and the first at() in the caller throws instead
        // of reading made-up values.
        EXPECT_NO_THROW(report = json::parse(run.out)) << run.out;
        return report;
    }
    std::string Script(const std::string& text) { return Quoted(dir.Write("input.txt", text)); }

    TempDir dir;
};

/// The zones of the default level that a fresh save opens: those without stations.
int ZonesWithoutStations(int* total) {
    // The path is relative, so the tests must be run from the folder that holds "levels", which is
    // also where the game runs by default.
    const json level = json::parse(ReadFile("levels/site.json"));
    int open = 0;
    for (const json& object : level.at("objects")) {
        for (const json& component : object.value("components", json::array())) {
            if (component.at("type") != "GameManager") continue;
            const json& zones = component.at("_levels");
            *total = static_cast<int>(zones.size());
            // A missing "tables" entry counts like an empty list. Of three zones with no entry, an
            // empty list and one station, two are open.
            for (const json& zone : zones) open += zone.value("tables", json::array()).empty() ? 1 : 0;
        }
    }
    return open;
}

// The result points into the dump that was passed in, so the dump must outlive it. It is null when
// no object has exactly this path.
const json* FindObject(const json& dump, const std::string& path) {
    for (const json& object : dump.at("objects")) {
        if (object.at("path") == path) return &object;
    }
    return nullptr;
}

TEST_F(LevelStartRunTest, AFreshStartReportsTheFirstRunProgress) {
    const json report = Report("--reset --seconds 5 --input " + Script("0.5 click StartButton\n"));
    EXPECT_EQ(report.at("money"), 70);
    EXPECT_EQ(report.at("level"), 0);
    int total = 0;
    // The expected numbers are counted from the level file itself, so adding or removing a zone
    // needs no change here.
    const int open = ZonesWithoutStations(&total);
    EXPECT_EQ(report.at("zonesOpen"), open);
    EXPECT_EQ(report.at("zonesTotal"), total);
    EXPECT_EQ(report.at("stationsBought"), 0);

    // The first rows of the shipped upgrade tables (resources/Data/Database.json).
    const json& upgrades = report.at("upgrades");
    const std::pair<const char*, int> kinds[] = {{"player", 3}, {"worker", 1}, {"seller", 1}};
    for (const auto& [kind, hold] : kinds) {
        SCOPED_TRACE(kind);
        const json& record = upgrades.at(kind);
        // The worker and the seller share their starting speed and prices; only the player's
        // differ. The held count is listed for each kind above.
        const bool player = std::string(kind) == "player";
        EXPECT_EQ(record.at("levelSpeed"), 0);
        EXPECT_EQ(record.at("levelCount"), 0);
        EXPECT_EQ(record.at("holdCount"), hold);
        EXPECT_DOUBLE_EQ(record.at("speed").get<double>(), player ? 7.0 : 3.0);
        EXPECT_EQ(record.at("speedPrice"), player ? 25 : 60);
        EXPECT_EQ(record.at("holdCountPrice"), player ? 25 : 60);
    }
}

TEST_F(LevelStartRunTest, TheDumpShowsThePlayerAtItsStartAndBothScreensAfterTheStart) {
    const fs::path dumpFile = dir.Path() / "dump.json";
    // Pressed by hand: the built-in player would walk off to mine.
    Report("--reset --seconds 5 --input " + Script("0.5 click StartButton\n") + " --dump " + Quoted(dumpFile));
    const json dump = json::parse(ReadFile(dumpFile));

    const json* player = FindObject(dump, "Player");
    ASSERT_NE(player, nullptr);
    // Only x and z are compared, the position on the ground; the height is left open.
    EXPECT_NEAR(player->at("position")[0].get<double>(), -3.0, 1e-3);
    EXPECT_NEAR(player->at("position")[2].get<double>(), -6.0, 1e-3);
    for (const char* screen : {"HUD/MainScreen", "HUD/ProgressScreen"}) {
        const json* object = FindObject(dump, screen);
        ASSERT_NE(object, nullptr) << screen;
        EXPECT_TRUE(object->at("activeInHierarchy").get<bool>()) << screen;
    }
}

TEST_F(LevelStartRunTest, TheDeveloperKeyAddsMoneyOnlyWithDevAndTheMoneyIsKept) {
    // The key is released between the two key-downs, which makes them separate presses.
    const std::string pressTwice = Script("1.0 key-down A\n1.1 key-up A\n2.0 key-down A\n2.1 key-up A\n");
    // A fresh save holds 70, and two presses bring 500 each: 70 + 2 x 500 = 1070.
    EXPECT_EQ(Report("--reset --seconds 3 --dev --input " + pressTwice).at("money"), 1070);
    // Without --reset this run opens the save of the previous one. Had the key worked here as
    // well, the money would be 2070.
    EXPECT_EQ(Report("--seconds 3 --input " + pressTwice).at("money"), 1070)
        << "the next run starts with the saved money, and A without --dev does nothing";
    EXPECT_EQ(Report("--reset --seconds 1").at("money"), 70) << "--reset deletes the saved progress";
}

TEST_F(LevelStartRunTest, TheMarketingHandIsThereOnlyWithItsFlag) {
    const fs::path dumpFile = dir.Path() / "dump.json";
    Report("--reset --seconds 1 --dump " + Quoted(dumpFile));
    // The parsed dump is a temporary that dies with this statement, so the pointer may only be
    // compared with null. The later check keeps its dump in a variable because it reads through
    // the pointer.
    EXPECT_EQ(FindObject(json::parse(ReadFile(dumpFile)), "MarketingHand/Hand"), nullptr);

    // The pointer is never lifted, so the finger is still down when the run ends and the dump
    // should show the hand at 100, 200.
    const std::string touch = Script("0.5 pointer-down 100 200\n");
    Report("--reset --seconds 3 --marketing-hand --input " + touch + " --dump " + Quoted(dumpFile));
    const json dump = json::parse(ReadFile(dumpFile));
    const json* hand = FindObject(dump, "MarketingHand/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->at("activeInHierarchy").get<bool>());
    EXPECT_NEAR(hand->at("position")[0].get<double>(), 100.0, 1.0) << "on the finger";
    EXPECT_NEAR(hand->at("position")[1].get<double>(), 200.0, 1.0);
}

TEST_F(LevelStartRunTest, AMalformedInputScriptStopsTheRunWithItsLine) {
    // Calls RunGame directly, because Report expects exit status 0 and a parsable report. The bad
    // command is on the script's second line, hence the "input.txt:2:" in the error text.
    const RunResult run = RunGame("--headless --seconds 1 --save " + Quoted(dir.Path() / "s.db") + " --input " +
                                  Script("0.5 click StartButton\n1.0 press A\n"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("input.txt:2:"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(LevelStartRunTest, WithoutTheSharedStateTheLevelDoesNotStart) {
    // A copy of the game's data in which "Data/Database" is missing, malformed, or has no
    // player template.
    const fs::path game = dir.Path() / "game";
    // The parent folder must exist first, since copying creates the target folder but not the
    // folders above it.
    fs::create_directories(game);
    fs::copy("levels", game / "levels", fs::copy_options::recursive);
    fs::copy("resources", game / "resources", fs::copy_options::recursive);
    const fs::path database = game / "resources" / "Data" / "Database.json";
    for (const char* content : {"", R"({"type": "Data", "_player": 12})", R"({"type": "Data"} trailing)",
                                R"({"type": "Data"})", R"({"type": "Data", "_player": null})"}) {
        // Content without characters stands for the missing file: the file is deleted rather than
        // written empty.
        if (*content == '\0') {
            fs::remove(database);
        } else {
            // The stream is a temporary, so the file is flushed and closed before the game starts.
            // Opening it also creates the file again after the removal and drops the previous
            // content.
            std::ofstream(database) << content;
        }
        // Running inside the copy makes the game read the altered database and leaves the real
        // resources alone.
        const RunResult run = RunGame("--headless --seconds 1 --report - --save " + Quoted(dir.Path() / "s.db"), game);
        EXPECT_EQ(run.status, 3) << content << ": " << run.err;
        // Exactly one line of error output is allowed, and it must name the asset that could not
        // be used.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find("Data/Database"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << "nothing ran: " << run.out;
    }
}

}  // namespace
}  // namespace SandforgeTest
