// The shipped analytics journal: one JSON line per call, appended across runs, and a path
// that cannot be opened costs one warning and nothing else.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsJournal.h"
#include "Platform/Core/Log.h"
#include "TempDir.h"

namespace {

// The parse throws on a line that is not complete JSON, so a blank or half-written line fails the
// test. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsJournalTest, EachCallIsOneJsonLineAppendedToTheFile) {
    SandforgeTest::TempDir dir;
    // Only the folder of the save path is kept: "settings.db" becomes "analytics.jsonl" beside it.
    const std::string path = AnalyticsJournal::BesideSave((dir.Path() / "settings.db").string());
    EXPECT_EQ(path, (dir.Path() / "analytics.jsonl").string());
    {
        AnalyticsJournal journal(path);
        journal.Initialize();
        journal.ProgressionEvent(AnalyticsJournal::ProgressionStatus::Start, "Level1");
        // The third call so far, after initialize and progression, hence the 3 lines expected
        // while the journal is still open.
        journal.LevelStart("1", true, "", "");
        // Flushed at each call: readable before the journal closes.
        EXPECT_EQ(Lines(path).size(), 3u);
    }
    {
        // A second journal on the same path stands for the next run. It skips Initialize, so it
        // adds two lines to the three already there, 5 in all.
        AnalyticsJournal journal(path);
        journal.ProgressionEvent(AnalyticsJournal::ProgressionStatus::Complete, "Level1", 95);
        journal.LevelFinish("1", AnalyticsJournal::LevelResult::Win, "", "", "");
    }
    const std::vector<nlohmann::json> lines = Lines(path);
    ASSERT_EQ(lines.size(), 5u);
    // Whole objects are compared, so the order of keys does not matter but an extra or missing one
    // fails: a progression without a score must not write a "score" key.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"service":"analytics","event":"initialize"})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"service":"analytics","event":"progression","status":"start","name":"Level1"})"));
    EXPECT_EQ(lines[2],
              nlohmann::json::parse(
                  R"({"service":"sdk","event":"levelStart","level":"1","measureFps":true,"skin":"","gameType":""})"));
    EXPECT_EQ(lines[3],
              nlohmann::json::parse(
                  R"({"service":"analytics","event":"progression","status":"complete","name":"Level1","score":95})"));
    EXPECT_EQ(lines[4]["event"], "levelFinish");
    EXPECT_EQ(lines[4]["result"], "win");
}

TEST(AnalyticsJournalTest, AnUnopenablePathGivesOneWarningAndDropsTheCalls) {
    SandforgeTest::TempDir dir;
    // The log history outlives a single test, so it is emptied first; otherwise earlier lines
    // would add to the count below.
    Platform::Log::ClearHistory();
    AnalyticsJournal journal(dir.Path().string());  // a folder
    EXPECT_FALSE(journal.IsOpen());
    journal.Initialize();
    journal.ProgressionEvent(AnalyticsJournal::ProgressionStatus::Start, "Level1");
    const std::string& log = Platform::Log::History();
    // One newline means one log line for the failed open and the two dropped calls together.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(dir.Path().string()), std::string::npos);
}

}  // namespace
