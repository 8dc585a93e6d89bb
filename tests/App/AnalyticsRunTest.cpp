// The analytics file of real runs: beside the save unless --analytics names another, one
// progression start and one completion scored with the play time per run, the SDK's level
// start and finish, lines appended across runs; the SDK's setting switches its lines off,
// and a file the game cannot open costs one warning while the run goes on.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "Platform/Storage/SqliteSettingsStore.h"

namespace SandforgeTest {
namespace {

std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

int Count(const std::vector<nlohmann::json>& lines, const std::string& event, const std::string& status = "") {
    int n = 0;
    for (const nlohmann::json& line : lines) {
        if (line.value("event", "") == event && (status.empty() || line.value("status", "") == status)) ++n;
    }
    return n;
}

/// Presses the start button at 0.5 s.
std::filesystem::path StartScript(const TempDir& dir) {
    std::filesystem::path script = dir.Path() / "start.txt";
    std::ofstream(script) << "0.5 click StartButton\n";
    return script;
}

TEST(AnalyticsRunTest, EachRunReportsOneStartAndOneCompletionBesideTheSave) {
    TempDir dir;
    const std::string args = "--headless --seconds 13 --report - --save " + Quoted(dir.Path() / "s.db") + " --input " +
                             Quoted(StartScript(dir));
    const RunResult first = RunGame(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(nlohmann::json::parse(first.out)["analyticsFile"], (dir.Path() / "analytics.jsonl").string());
    ASSERT_EQ(RunGame(args).status, 0);

    const std::vector<nlohmann::json> lines = Lines(dir.Path() / "analytics.jsonl");
    EXPECT_EQ(Count(lines, "progression", "start"), 2);
    EXPECT_EQ(Count(lines, "progression", "complete"), 2);
    EXPECT_EQ(Count(lines, "levelStart"), 2);
    EXPECT_EQ(Count(lines, "levelFinish"), 2);
    for (const nlohmann::json& line : lines) {
        // Started at 0.5 s (plus a frame), ended at 13 s: 12.48 s of play.
        if (line.value("status", "") == "complete") {
            EXPECT_EQ(line["score"], 12);
        }
        if (line.value("event", "") == "levelStart") {
            EXPECT_EQ(line["level"], "1");
        }
    }
}

TEST(AnalyticsRunTest, TheSdkSettingAndAnUnopenableFileLeaveTheRestAlone) {
    TempDir dir;
    const std::filesystem::path save = dir.Path() / "s.db";
    {
        std::string error;
        auto store = Platform::SqliteSettingsStore::Open(save.string(), &error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("PublisherSdk", 0);
    }
    const std::filesystem::path file = dir.Path() / "mine.jsonl";
    const RunResult off = RunGame("--headless --seconds 2 --save " + Quoted(save) + " --analytics " + Quoted(file) +
                                  " --input " + Quoted(StartScript(dir)));
    ASSERT_EQ(off.status, 0) << off.err;
    const std::vector<nlohmann::json> lines = Lines(file);
    EXPECT_EQ(Count(lines, "progression"), 2);
    EXPECT_EQ(Count(lines, "levelStart") + Count(lines, "levelFinish"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics.jsonl"));

    const RunResult unopenable = RunGame("--headless --seconds 2 --report - --save " + Quoted(save) + " --analytics " +
                                         Quoted(dir.Path() / "no" / "such" / "folder.jsonl"));
    ASSERT_EQ(unopenable.status, 0) << unopenable.err;
    EXPECT_EQ(nlohmann::json::parse(unopenable.out)["gameSeconds"], 2);
    std::size_t warnings = 0;
    for (std::size_t at = 0; (at = unopenable.err.find("analytics:", at)) != std::string::npos; ++at) ++warnings;
    EXPECT_EQ(warnings, 1u) << unopenable.err;
}

}  // namespace
}  // namespace SandforgeTest
