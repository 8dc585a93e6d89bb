// The executable as tools use it: a headless run with its report, and the exit statuses
// of its command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, ReportsFramesGameTimeAndSeed) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const fs::path save = dir.Path() / "s.db";
    const fs::path report = dir.Path() / "report.json";
    // Runs once with the report on standard output and once into a file. Both runs use the same
    // save path, so the second one starts with the save left by the first.
    for (const std::string& target : {std::string("-"), Quoted(report)}) {
        const RunResult run = RunGame("--headless --seconds 2 --seed 9 --report " + target + " --save " + Quoted(save));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string text = target == "-" ? run.out : ReadFile(report);
        nlohmann::json json;
        ASSERT_NO_THROW(json = nlohmann::json::parse(text)) << text;  // the whole output is the one object
        ASSERT_TRUE(json.is_object());
        // Two seconds of game time at 60 frames per second, independent of how long the run really
        // took.
        EXPECT_EQ(json.at("frames").get<long>(), 120);
        EXPECT_NEAR(json.at("gameSeconds").get<double>(), 2.0, 1e-9);
        EXPECT_EQ(json.at("seed").get<long>(), 9);
        // Real time varies with the machine, so the timings are only checked for sign and for
        // their order among themselves.
        EXPECT_GE(json.at("wallSeconds").get<double>(), 0.0);
        // The first frame (with the level's start-up) apart from the other 119.
        EXPECT_GT(json.at("startUs").get<double>(), 0.0);
        const nlohmann::json& logic = json.at("logicUs");
        EXPECT_GT(logic.at("mean").get<double>(), 0.0);
        EXPECT_LE(logic.at("mean").get<double>(), logic.at("max").get<double>());
        EXPECT_LE(logic.at("p99").get<double>(), logic.at("max").get<double>());
        EXPECT_TRUE(fs::exists(save));
    }
}

TEST(HeadlessRunTest, BadArgumentsExitWithStatus2AndOneLine) {
    // Covers unknown options, missing or malformed values, stray words and numbers outside the
    // limits. 1e999 is too large for a double, while 1e300 fits in one and has to be refused by
    // the range check.
    const char* const cases[] = {"--bogus",     "--seconds",       "--seconds abc",   "--seconds -1",
                                 "--speed 0",   "--seed -3",       "--width 3",       "--headless extra",
                                 "--report ''", "--seconds 1e999", "--seconds 1e300", "--seconds 1000001",
                                 "--at 2e6",    "--speed 101",     "--width 100000",  "--height 8193"};
    for (const char* args : cases) {
        const RunResult run = RunGame(args);
        EXPECT_EQ(run.status, 2) << args;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the program's prefix.
        EXPECT_EQ(run.err.rfind("sandforge: ", 0), 0u) << args << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
        // Nothing goes to standard output on an error, so a tool reading a report there never gets
        // half of one.
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

TEST(HeadlessRunTest, HelpPrintsTheUsage) {
    const RunResult run = RunGame("--help");
    EXPECT_EQ(run.status, 0);
    // Help that was asked for is a success: it goes to standard output with status 0, unlike the
    // messages for bad arguments.
    EXPECT_EQ(run.out.rfind("usage: sandforge", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--headless"), std::string::npos);
}

TEST(HeadlessRunTest, ASaveThatCannotBeOpenedExitsWithStatus4AndOneLine) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const fs::path file = dir.Path() / "plain-file";
    std::ofstream(file) << "not a folder";
    // Two paths that cannot become a save file: one is itself a folder, the other has a plain file
    // where its folder should be.
    const fs::path unopenable[] = {dir.Path(), file / "s.db"};
    for (const fs::path& save : unopenable) {
        const RunResult run = RunGame("--headless --seconds 1 --report - --save " + Quoted(save));
        EXPECT_EQ(run.status, 4) << save;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The one line must name the path, so that the user can tell which save was refused.
        EXPECT_NE(run.err.find(save.string()), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_EQ(ReadFile(file), "not a folder");  // nothing moved aside or written over
}

TEST(HeadlessRunTest, ACorruptSaveIsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string garbage(4096, '\x5a');
    const fs::path save = dir.Write("s.db", garbage);
    const RunResult run = RunGame("--headless --seconds 1 --report - --save " + Quoted(save));
    // Unlike a save that cannot be opened, a corrupt one does not stop the run: it is reported on
    // standard error and the game goes on with status 0.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("corrupt"), std::string::npos) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out).at("money").get<int>(), 70);  // a fresh store's default
    std::vector<fs::path> aside;
    // The moved file's name has a suffix the test does not know in advance, so the folder is
    // searched by prefix.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().rfind("s.db.corrupt-", 0) == 0) aside.push_back(entry.path());
    }
    // Exactly one copy: the broken file is moved once and the fresh store is not set aside as
    // well.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside.front()), garbage);  // the broken file is kept as it was
}

}  // namespace
}  // namespace SandforgeTest
