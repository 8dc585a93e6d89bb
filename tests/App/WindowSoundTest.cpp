// The window plays sound: on a display of the test's own, with SDL's disk audio driver
// writing what the sound card would play to a file, the game opens the device and the
// title screen's music comes out, loud enough and never past the rail; with --mute no
// device is opened at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "VirtualDisplay.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;

class WindowSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (display.Name().empty()) GTEST_SKIP() << "no Xvfb to give the game a window";
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir.Path() / "card.raw").c_str(), 1);
        // Under the sanitizers a real window's GL driver and D-Bus, unloaded before the exit,
        // leak where no suppression can name them; the game's own memory is checked by the
        // headless and screenshot runs.
        if (const char* asan = std::getenv("ASAN_OPTIONS")) {
            asanOptions_ = asan;
            setenv("ASAN_OPTIONS", (asanOptions_ + ":detect_leaks=0").c_str(), 1);
        }
    }
    void TearDown() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
        if (!asanOptions_.empty()) setenv("ASAN_OPTIONS", asanOptions_.c_str(), 1);
    }

    /// Runs the window for about two seconds of the wall clock, then quits it as Ctrl-C does.
    RunResult Play(const std::string& flags) {
        GameProcess game("--reset --width 180 --height 320 --save " + Quoted(dir.Path() / "save.db") + " --log " +
                         Quoted(dir.Path() / "game.log") + " " + flags);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        game.Signal(SIGINT);
        return game.Wait();
    }

    VirtualDisplay display;
    TempDir dir;

private:
    std::string asanOptions_;
};

TEST_F(WindowSoundTest, TheWindowOpensTheSoundCardAndPlaysTheMusic) {
    const RunResult run = Play("");
    if (LacksDrawing(run)) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ReadFile(dir.Path() / "game.log").find("sound: "), std::string::npos);
    const std::string bytes = ReadFile(dir.Path() / "card.raw");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    ASSERT_GT(samples.size(), 48000u) << "at least half a second of stereo";
    double energy = 0.0;
    float peak = 0.0f;
    for (const float x : samples) {
        energy += static_cast<double>(x) * x;
        peak = std::max(peak, std::abs(x));
    }
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.005) << "the music is heard";
    EXPECT_LT(peak, 1.0f);
}

TEST_F(WindowSoundTest, MuteOpensNoSoundCard) {
    const RunResult run = Play("--mute");
    if (LacksDrawing(run)) GTEST_SKIP() << run.err;
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "card.raw"));
    EXPECT_EQ(ReadFile(dir.Path() / "game.log").find("sound: "), std::string::npos);
}

}  // namespace
}  // namespace SandforgeTest
