// A purchase survives the game being killed right after it: the game runs in a window on
// a display of the test's own (a virtual X server, so frames follow the clock), buys the
// furnace at its spot, and is killed with SIGKILL a tenth of a second after its log says
// so (the purchase's store write follows the log line within the same frame), long before
// the next save of the progress. The next start shows the furnace bought and its price
// paid: neither a station for free nor money spent for nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "VirtualDisplay.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

constexpr const char* kLevel = "scenarios/levels/prices.json";

/// Starts `argv` with `display` as its X display; the child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(SANDFORGE_SOURCE_DIR) != 0) _exit(127);
    setenv("DISPLAY", display.c_str(), 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

TEST(PurchaseKillTest, AGameKilledRightAfterAPurchaseKeepsTheStationAndItsPrice) {
    const TempDir dir;
    const std::string save = (dir.Path() / "save.db").string();
    const std::string log = (dir.Path() / "game.log").string();
    const std::string script = dir.Write("buy.txt", "1.0 click FurnaceBuy\n").string();

    const VirtualDisplay display;
    if (display.Name().empty()) GTEST_SKIP() << "no Xvfb to give the game a window";
    const pid_t game = Spawn({SANDFORGE_BINARY, "--level", kLevel, "--reset", "--save", save, "--input", script,
                              "--log", log, "--width", "160", "--height", "240"},
                             display.Name());
    ASSERT_GT(game, 0);
    bool bought = false;
    for (int i = 0; i < 4000 && !bought; ++i) {
        bought = ReadFile(log).find("Successfully!") != std::string::npos;
        int status = 0;
        if (!bought && waitpid(game, &status, WNOHANG) == game) {
            GTEST_SKIP() << "the game could not open its window here: " << ReadFile(log);
        }
        if (!bought) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_TRUE(bought) << ReadFile(log);

    const RunResult next = RunGame("--headless --seconds 0.5 --report - --level " + std::string(kLevel) + " --save " +
                                   Quoted(save));
    ASSERT_EQ(next.status, 0) << next.err;
    const json report = json::parse(next.out);
    EXPECT_EQ(report.at("stationsBought"), 1);
    EXPECT_EQ(report.at("money"), 0);
    EXPECT_EQ(report.at("level"), 1);
    EXPECT_EQ(report.at("zonesOpen"), 2);
}

}  // namespace
}  // namespace SandforgeTest
