// The settings panel's switches outlive the run: the sound is turned off through the gear
// in one run, and the next start on the same save reports it off (and applies it).

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

using nlohmann::json;

json Report(const RunResult& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    json report;
    EXPECT_NO_THROW(report = json::parse(run.out)) << run.out;
    return report;
}

TEST(SettingsRunTest, TheSoundSwitchTurnedOffStaysOffAtTheNextStart) {
    const TempDir dir;
    const std::string save = Quoted(dir.Path() / "save.db");
    const json first = Report(RunGame("--headless --reset --seconds 4 --report - --save " + save +
                                      " --input scenarios/settings_sound_off.txt"));
    EXPECT_EQ(first.at("settings").at("sound"), false);

    const json second = Report(RunGame("--headless --seconds 1 --report - --save " + save));
    EXPECT_EQ(second.at("settings").at("sound"), false);
    EXPECT_EQ(second.at("settings").at("music"), true);
    EXPECT_EQ(second.at("settings").at("vibration"), true);
    // Off means unheard, not uncounted: the title screen's music still starts.
    EXPECT_EQ(second.at("sounds").at("music"), 1);

    const json fresh = Report(RunGame("--headless --reset --seconds 1 --report - --save " + save));
    EXPECT_EQ(fresh.at("settings").at("sound"), true) << "--reset wipes the switches with the rest";
}

}  // namespace
}  // namespace SandforgeTest
