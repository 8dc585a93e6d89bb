// Input scripts: the documented format, refusals that name the line, and events fed once
// game time has reached them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "InputScript.h"
#include "Platform/Engine/Engine.h"
#include "TempDir.h"

namespace {

// Parses from memory under a made-up file name, which the error messages then begin with.
std::optional<InputScript> Parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    return InputScript::Parse(in, "script.txt", error);
}

TEST(InputScriptTest, ReadsEveryEventKindWithCommentsAndBlankLines) {
    std::string error;
    // The text mixes whole-line and trailing comments, a blank line, uneven spacing, both cases of
    // a key name, and times and positions with and without decimals.
    const auto script = Parse(
        "# a comment line\n"
        "0.5  click         StartButton      # a button, by its object's name\n"
        "\n"
        "1.0  key-down      A\n"
        "1.1  key-up        a\n"
        "2.0  pointer-down  270 700\n"
        "2.5  pointer-move  270.5 500\n"
        "4    pointer-up\n",
        &error);
    ASSERT_TRUE(script) << error;
    using Kind = InputScript::Kind;
    const auto& events = script->Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, Kind::Click);
    // An exact match, so neither the padding nor the trailing comment may end up in the button's
    // name.
    EXPECT_EQ(events[0].button, "StartButton");
    EXPECT_DOUBLE_EQ(events[0].time, 0.5);
    EXPECT_EQ(events[1].kind, Kind::KeyDown);
    EXPECT_EQ(events[2].kind, Kind::KeyUp);
    // Written as a lower-case "a" in the script: key names are read regardless of case here.
    EXPECT_EQ(events[2].key, Platform::Key::A);
    EXPECT_EQ(events[3].kind, Kind::PointerDown);
    EXPECT_EQ(events[3].position, glm::vec2(270.0f, 700.0f));
    EXPECT_EQ(events[4].position, glm::vec2(270.5f, 500.0f));
    EXPECT_EQ(events[5].kind, Kind::PointerUp);
    EXPECT_DOUBLE_EQ(events[5].time, 4.0);
}

TEST(InputScriptTest, AMalformedLineIsRefusedWithItsNumber) {
    // Each line is paired with a piece of the message it must cause. Some are well-formed numbers
    // refused for their value: -1 as a time, and 1e300 as a coordinate, which is beyond the limit
    // of 1000000.
    const std::pair<const char*, const char*> cases[] = {
        {"soon click StartButton", "time"},
        {"-1 click StartButton", "time"},
        {"1.0", "event"},
        {"1.0 tap StartButton", "unknown event"},
        {"1.0 click", "button"},
        {"1.0 click A B", "button"},
        {"1.0 key-down", "key"},
        {"1.0 key-down Shift", "unknown key"},
        {"1.0 pointer-down 10", "x and y"},
        {"1.0 pointer-move 10 high", "numbers"},
        {"1.0 pointer-up 10 20", "no arguments"},
        {"1.0 pointer-down 1e300 5", "within 1000000"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(Parse("# header\n0.1 click StartButton\n" + std::string(line) + "\n", &error));
        EXPECT_EQ(error.rfind("script.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(InputScriptTest, OnlyARegularFileOfBoundedSizeIsRead) {
    const SandforgeTest::TempDir dir;
    const auto fifo = dir.Path() / "fifo";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // loader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto big = dir.Path() / "big.txt";
    dir.Write("big.txt", "0.5 click StartButton\n");
    // Grows the file to one byte over the limit. Its first line is a valid event, so the expected
    // refusal is about size.
    std::filesystem::resize_file(big, InputScript::kMaxBytes + 1);
    const std::pair<std::string, const char*> cases[] = {
        {dir.Path().string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {fifo.string(), "is not a regular file"},
        {big.string(), "is larger than 64 MiB"},
        {(dir.Path() / "none.txt").string(), "cannot read input script"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(InputScript::Load(path, &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // The message must also name the path, so the user can tell which file was refused.
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    std::string error;
    const auto script = InputScript::Load(dir.Write("ok.txt", "0.5 click StartButton\n1 pointer-up\n").string(),
                                          &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Events().size(), 2u);
}

TEST(InputScriptTest, EventsAreFedOnceTheirTimeHasComeInTimeOrder) {
    std::string error;
    // The latest event is written first on purpose: "Early" must still be clicked before "Late",
    // so playing goes by time and not by line order.
    auto script = Parse("1.0 click Late\n0.25 key-down A\n0.25 click Early\n", &error);
    ASSERT_TRUE(script) << error;
    Platform::Engine engine;
    auto playing = script->Play(engine);

    std::vector<std::string> clicked;
    int keyFrames = 0;
    // 70 frames of 1/60 s make about 1.17 s, enough to pass the last event at 1.0 s.
    for (int frame = 0; frame < 70; ++frame) {
        engine.Step(1.0 / 60.0);
        for (const std::string& name : engine.GetInput().ClickedButtons()) clicked.push_back(name);
        // The script never releases the key, so it stays down to the end. Only the frame in which
        // it goes down may count, which is why keyFrames must end at 1.
        if (engine.GetInput().KeyWentDown(Platform::Key::A)) {
            ++keyFrames;
            EXPECT_GT(engine.GetTime().TimeSinceStart(), 0.25);
        }
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"Early", "Late"}));
    EXPECT_EQ(keyFrames, 1);
    playing.Dispose();
}

// Time zero is already reached before the first step, so the click must show in that very frame
// and not one later.
TEST(InputScriptTest, EventsAtTimeZeroReachTheFirstFrame) {
    std::string error;
    auto script = Parse("0 click StartButton\n", &error);
    ASSERT_TRUE(script) << error;
    Platform::Engine engine;
    auto playing = script->Play(engine);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine.GetInput().ClickedButtons(), std::vector<std::string>{"StartButton"});
    playing.Dispose();
}

}  // namespace
