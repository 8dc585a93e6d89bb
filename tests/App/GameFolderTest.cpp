// Where the game finds its levels and resources: in the current folder when they are
// there, else next to the executable, else in the folder the build was configured from,
// so the game starts from any folder. A level named with --level is read from where it is
// given, relative to the current folder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kSmallLevel = SANDFORGE_SOURCE_DIR "/scenarios/levels/market.json";

/// The zones of the level a run played: 3 on the shipped site, 1 on the small level.
int ZonesOf(const RunResult& run) {
    const json report = json::parse(run.out, nullptr, false);
    return report.is_object() && report.contains("zonesTotal") ? report["zonesTotal"].get<int>() : -1;
}

TEST(GameFolderTest, TheGameStartsFromAnyFolder) {
    const TempDir dir;
    for (const fs::path& cwd : {fs::path("/"), dir.Path()}) {
        SCOPED_TRACE(cwd.string());
        const RunResult run = RunGame("--headless --seconds 1 --report - --save " + Quoted(dir.Path() / "save.db"),
                                      cwd);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ZonesOf(run), 3) << "the shipped site";
    }
}

TEST(GameFolderTest, ALevelGivenIsReadFromWhereItIsGivenWithTheGamesResources) {
    const TempDir dir;
    fs::copy_file(kSmallLevel, dir.Path() / "mine.json");
    const RunResult run = RunGame(
        "--headless --seconds 1 --report - --level mine.json --save " + Quoted(dir.Path() / "save.db"), dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ZonesOf(run), 1);

    const RunResult missing = RunGame(
        "--headless --seconds 1 --level none.json --save " + Quoted(dir.Path() / "save.db"), "/");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("none.json: /: no such file"), std::string::npos) << missing.err;
}

TEST(GameFolderTest, TheFilesNextToTheExecutableComeBeforeTheSourceFolder) {
    // An installed game: the executable with its own levels (here the small one as the
    // site) and resources beside it.
    const TempDir dir;
    const fs::path game = dir.Path() / "game";
    fs::create_directories(game / "levels");
    fs::copy_file(SANDFORGE_BINARY, game / "sandforge");
    fs::copy(SANDFORGE_SOURCE_DIR "/resources", game / "resources", fs::copy_options::recursive);
    fs::copy_file(kSmallLevel, game / "levels" / "site.json");
    const RunResult run = RunProgram(game / "sandforge",
                                     "--headless --seconds 1 --report - --save " + Quoted(dir.Path() / "save.db"), "/");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ZonesOf(run), 1) << "the level beside the executable";
}

}  // namespace
}  // namespace SandforgeTest
