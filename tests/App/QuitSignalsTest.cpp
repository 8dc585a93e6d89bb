// Signals and a second game: SIGINT, SIGTERM and SIGHUP end a headless run the normal way
// (report written, progress saved, the level's completion reported), and a second game on
// a held save exits with status 4 without touching the first one's progress.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

class QuitSignalsTest : public ::testing::Test {
protected:
    /// A headless run far longer than any test, whose developer key adds 500 money at once.
    std::string LongRun() const {
        return "--headless --seconds 1000000 --dev --save " + Quoted(save) + " --input " +
               Quoted(dir.Write("keys.txt", "0 key-down A\n0.1 key-up A\n")) + " --report " + Quoted(report);
    }
    /// Waits until the running game's autosave has stored the key's money, so that the game is well under way.
    bool WaitUntilSaved(int money) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            sqlite3* db = nullptr;
            int stored = -1;
            if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_stmt* query = nullptr;
                if (sqlite3_prepare_v2(db, "SELECT ivalue FROM settings WHERE key = 'Money'", -1, &query, nullptr) ==
                        SQLITE_OK &&
                    sqlite3_step(query) == SQLITE_ROW) {
                    stored = sqlite3_column_int(query, 0);
                }
                sqlite3_finalize(query);
            }
            sqlite3_close(db);
            if (stored == money) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    /// The money the save holds, as the next game reads it.
    int SavedMoney() const {
        const RunResult run = RunGame("--headless --seconds 0 --report - --save " + Quoted(save));
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? json::parse(run.out).at("money").get<int>() : -1;
    }

    TempDir dir;
    std::filesystem::path save = dir.Path() / "save.db";
    std::filesystem::path report = dir.Path() / "report.json";
};

TEST_F(QuitSignalsTest, EachQuitSignalEndsAHeadlessRunTheNormalWay) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        save = dir.Path() / ("save-" + std::to_string(signal) + ".db");  // fresh: no money from the last one
        std::filesystem::remove(report);
        const std::filesystem::path analytics = dir.Path() / ("analytics-" + std::to_string(signal) + ".jsonl");
        GameProcess game("--reset " + LongRun() + " --analytics " + Quoted(analytics));
        ASSERT_TRUE(game.WaitUntilItHolds(save, 10.0));
        ASSERT_TRUE(WaitUntilSaved(570));
        game.Signal(signal);
        const RunResult run = game.Wait();
        EXPECT_EQ(run.status, 0) << run.err;
        const json written = json::parse(ReadFile(report), nullptr, false);
        ASSERT_TRUE(written.is_object()) << "no report";
        EXPECT_LT(written.at("gameSeconds").get<double>(), 1000000.0);
        EXPECT_EQ(written.at("money"), 570);
        EXPECT_EQ(SavedMoney(), 570);
        // The level closes as at any quit: the analytics completion and the SDK's finish go out.
        const std::string lines = ReadFile(analytics);
        EXPECT_NE(lines.find(R"("status":"complete")"), std::string::npos) << lines;
        EXPECT_NE(lines.find(R"("event":"levelFinish")"), std::string::npos) << lines;
    }
}

TEST_F(QuitSignalsTest, ASecondGameOnAHeldSaveExitsWith4AndLeavesTheFirstOnesProgress) {
    GameProcess first("--reset " + LongRun());
    ASSERT_TRUE(first.WaitUntilItHolds(save, 10.0));
    ASSERT_TRUE(WaitUntilSaved(570));
    const RunResult second = RunGame("--headless --seconds 1 --reset --save " + Quoted(save));
    EXPECT_EQ(second.status, 4);
    EXPECT_EQ(second.err, "sandforge: Cannot open the settings store " + save.string() +
                              ": the save is in use by another running game\n");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().status, 0);
    EXPECT_EQ(SavedMoney(), 570) << "the second game's --reset must not reach the save";
}

}  // namespace
}  // namespace SandforgeTest
