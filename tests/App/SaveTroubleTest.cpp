// The save when something goes wrong with it while the game plays: a save deleted under a
// running game holds the game's progress again after the next save point and the log says
// why; a quit whose last save cannot be written (another program holds the lock, the disk
// is full) exits with status 4 and one line.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The integer under `key` in the save, read as another program would; -1 when absent.
long long Stored(const fs::path& save, const char* key) {
    long long value = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ivalue FROM settings WHERE key = ?1", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int64(query, 0);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

/// Waits up to `seconds` for `holds` to come true.
template <class Holds>
bool WaitFor(double seconds, const Holds& holds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

/// An input script that presses the developer key (500 money a press) twice a second for
/// `seconds`: progress that a fresh save would not have, and a save that changes each time.
std::string EarningKeys(int seconds) {
    std::string keys;
    for (int i = 0; i < 2 * seconds; ++i) {
        keys += std::to_string(i * 0.5) + " key-down A\n" + std::to_string(i * 0.5 + 0.1) + " key-up A\n";
    }
    return keys;
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(SaveTroubleTest, ASaveDeletedWhileTheGameRunsHoldsItsProgressAfterTheNextSavePoint) {
    const TempDir dir;
    const fs::path save = dir.Path() / "save.db";
    GameProcess game("--headless --seconds 1000000 --dev --save " + Quoted(save) + " --report " +
                     Quoted(dir.Path() / "report.json") + " --input " + Quoted(dir.Write("keys.txt", EarningKeys(50))));
    ASSERT_TRUE(game.WaitUntilItHolds(save, 20.0));
    ASSERT_TRUE(WaitFor(20.0, [&] { return Stored(save, "Money") > 70; })) << "no progress was saved";

    fs::remove(save);  // the file alone: its log and index stay behind
    ASSERT_TRUE(WaitFor(20.0, [&] { return Stored(save, "Money") > 70; }))
        << "the next save point did not write it anew";
    EXPECT_TRUE(GameProcess::SaveIsHeld(save)) << "the new file is the running game's";

    game.Signal(SIGTERM);
    const RunResult run = game.Wait();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("warning: Settings store " + save.string() +
                           ": its file was deleted while the game ran; wrote the whole progress to it anew"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("its file was deleted", run.err.find("its file was deleted") + 1), std::string::npos)
        << "one warning: " << run.err;

    const json quit = json::parse(ReadFile(dir.Path() / "report.json"));
    const RunResult next = RunGame("--headless --seconds 0 --report - --save " + Quoted(save));
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(json::parse(next.out)["money"], quit["money"]) << "the next start has the run's progress";
    EXPECT_GT(quit["money"].get<int>(), 70);
}

TEST(SaveTroubleTest, AQuitWhoseLastSaveCannotBeWrittenExitsWithStatus4AndOneLine) {
    const TempDir dir;
    const fs::path save = dir.Path() / "save.db";
    ASSERT_EQ(RunGame("--headless --seconds 0 --save " + Quoted(save)).status, 0);

    // Another program holds the lock for longer than the quit waits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const RunResult locked = RunGame("--headless --seconds 1 --save " + Quoted(save) + " --log " +
                                     Quoted(dir.Path() / "locked.log"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(locked.status, 4);
    EXPECT_EQ(locked.err,
              "sandforge: Cannot save the progress to " + save.string() + ": another program holds its lock\n");

    // A full disk: no file may grow beyond 32 KiB (the shared index needs that much; the
    // signal that would tell is ignored, as a full disk sends none), while the money changes
    // at every save.
    const std::string game = Quoted(SANDFORGE_BINARY) + " --headless --seconds 300 --dev --save " + Quoted(save) +
                             " --log " + Quoted(dir.Path() / "full.log") + " --input " +
                             Quoted(dir.Write("keys.txt", EarningKeys(300)));
    const RunResult full = RunProgram("/bin/bash", "-c " + Quoted("trap '' XFSZ; ulimit -f 32; exec " + game));
    EXPECT_EQ(full.status, 4) << full.err;
    EXPECT_EQ(Lines(full.err), 1) << full.err;
    EXPECT_EQ(full.err.rfind("sandforge: Cannot save the progress to " + save.string() + ": ", 0), 0u) << full.err;
}

}  // namespace
}  // namespace SandforgeTest
