// The window on the main screen under Xvfb, as a desktop player without a GPU would run
// it: frames come at most 60 times a second where vsync does not hold, and the process
// keeps within one core (CPU time per wall second). Skipped, saying why, where there is
// no xvfb-run or no window can be opened.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

constexpr int kSeconds = 5;

TEST(WindowRunTest, TheMainScreenDrawsAtMostSixtyFramesASecondOnOneCore) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run here to give a display";
    const TempDir dir;
    const auto report = dir.Path() / "report.json";
    const auto times = dir.Path() / "times.txt";
    const auto log = dir.Path() / "log.txt";
    const auto script = dir.Write("run.sh", "TIMEFORMAT='%U %S %R'\n{ time timeout -s TERM " + std::to_string(kSeconds) +
                                                " " + Quoted(SANDFORGE_BINARY) + " --reset --save " +
                                                Quoted(dir.Path() / "save.db") + " --report " + Quoted(report) +
                                                " >/dev/null 2>" + Quoted(log) + "; } 2>" + Quoted(times) + "\n");
    RunProgram("xvfb-run", "-a -s '-screen 0 720x1280x24' bash " + Quoted(script));

    const std::string reportText = ReadFile(report);
    if (reportText.empty()) GTEST_SKIP() << "the window did not run here: " << ReadFile(log);
    const nlohmann::json run = nlohmann::json::parse(reportText);
    const double frames = run.at("frames").get<double>();
    const double wall = run.at("wallSeconds").get<double>();
    ASSERT_GT(wall, kSeconds * 0.6);
    EXPECT_GT(frames, 30.0 * wall) << "the window hardly drew";
    EXPECT_LE(frames / wall, 62.0) << "frames are not capped at 60 per second";

    double user = 0.0, system = 0.0, real = 0.0;
    std::istringstream(ReadFile(times)) >> user >> system >> real;
    ASSERT_GT(real, 0.0) << ReadFile(times);
    EXPECT_LE((user + system) / real, 1.0) << "CPU seconds per wall second: user " << user << ", system " << system;
}

}  // namespace
}  // namespace SandforgeTest
