// The save survives the game being killed at any moment: a game that plays and earns is
// killed with SIGKILL (or with SIGKILL right after SIGTERM, inside its quit save) at random
// moments, and each restart must exit 0 with the money, level and upgrade levels that the
// file held when the game died, never part of a save. 20 cycles here; scripts/killtest N
// runs N (SANDFORGE_KILL_CYCLES).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

const char* const kProgressKeys[] = {"Money",
                                     "Level",
                                     "PlayerLevelSpeed",
                                     "WorkerLevelSpeed",
                                     "SellerLevelSpeed",
                                     "PlayerLevelCount",
                                     "WorkerLevelCount",
                                     "SellerLevelCount"};

/// The progress keys the file holds, read as another program would after the game died.
std::map<std::string, long long> Committed(const std::filesystem::path& save) {
    std::map<std::string, long long> values;
    sqlite3* db = nullptr;
    if (sqlite3_open(save.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, ivalue FROM settings", -1, &query, nullptr) == SQLITE_OK) {
            while (sqlite3_step(query) == SQLITE_ROW) {
                values[reinterpret_cast<const char*>(sqlite3_column_text(query, 0))] = sqlite3_column_int64(query, 1);
            }
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return values;
}

int Cycles() {
    const char* text = std::getenv("SANDFORGE_KILL_CYCLES");
    const int cycles = text != nullptr ? std::atoi(text) : 0;
    return cycles > 0 ? cycles : 20;
}

TEST(KillRestartTest, EveryRestartAfterAKillHasTheLastCommittedProgress) {
    const TempDir dir;
    const auto save = dir.Path() / "save.db";
    // The developer key earns fast, and the built-in player spends it.
    std::string keys;
    for (int i = 0; i < 200; ++i)
        keys += std::to_string(i * 0.5) + " key-down A\n" + std::to_string(i * 0.5 + 0.1) + " key-up A\n";
    const std::string play = "--headless --seconds 1000000 --dev --autoplay --save " + Quoted(save) + " --input " +
                             Quoted(dir.Write("keys.txt", keys));
    std::mt19937 random(20261224u);
    const int cycles = Cycles();
    int good = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        {
            GameProcess game(play);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 400000));
            if (cycle % 2 == 1) {
                game.Signal(SIGTERM);  // dies inside its quit save, or just after it
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            }
            game.Signal(SIGKILL);
            game.Wait();
        }
        const std::map<std::string, long long> stored = Committed(save);
        int present = 0;
        for (const char* key : kProgressKeys) present += stored.count(key) != 0 ? 1 : 0;
        EXPECT_TRUE(present == 0 || present == 8) << present << " of the 8 progress keys: half a save";

        const RunResult restart = RunGame("--headless --seconds 0 --report - --save " + Quoted(save));
        EXPECT_EQ(restart.status, 0) << restart.err;
        const json report = json::parse(restart.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << restart.out << restart.err;
        const auto value = [&](const char* key, long long otherwise) {
            const auto found = stored.find(key);
            return found != stored.end() ? found->second : otherwise;
        };
        // Each site counts its own stations: the second one under its key (the game moves on
        // to it once the first is complete).
        const char* levelKey = value("Site", 0) > 0 ? "Site2#Level" : "Level";
        const bool same = report.at("money") == value("Money", 70) && report.at("level") == value(levelKey, 0) &&
                          report.at("upgrades").at("player").at("levelSpeed") == value("PlayerLevelSpeed", 0) &&
                          report.at("upgrades").at("player").at("levelCount") == value("PlayerLevelCount", 0) &&
                          report.at("upgrades").at("worker").at("levelSpeed") == value("WorkerLevelSpeed", 0) &&
                          report.at("upgrades").at("seller").at("levelCount") == value("SellerLevelCount", 0);
        EXPECT_TRUE(same) << "restart " << report.dump() << " against the file's Money " << value("Money", 70) << ", "
                          << levelKey << " " << value(levelKey, 0);
        if (restart.status == 0 && same && (present == 0 || present == 8)) ++good;
    }
    std::cout << "killtest: " << good << " of " << cycles
              << " restarts exited 0 with the progress of the last committed save" << std::endl;
}

}  // namespace
}  // namespace SandforgeTest
