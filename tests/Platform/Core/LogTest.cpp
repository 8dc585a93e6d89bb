// The console log and the colour tags of the game's messages: a terminal shows them as
// colours, a log file and a pipe get the text without them, and text that only looks
// like a tag is written as it is.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "Platform/Core/Log.h"
#include "TempDir.h"

namespace {

using Platform::Log;

/// What the lines logged by `write` look like on stderr when stderr is `target`.
template <class Write>
void WithStderr(int target, const Write& write) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    dup2(target, STDERR_FILENO);
    write();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
}

std::string ReadAvailable(int fd) {
    std::string text;
    char buffer[4096];
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, 200) > 0) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

struct TagCase {
    const char* logged;
    const char* plain;     // in a file or a pipe
    const char* coloured;  // on a terminal
};

const TagCase kCases[] = {
    {"<color=#95F23C>Factory starting to work</color>", "Factory starting to work",
     "\x1b[38;2;149;242;60mFactory starting to work\x1b[39m"},
    {"<color=#FF9700>DELETED</color>", "DELETED", "\x1b[38;2;255;151;0mDELETED\x1b[39m"},
    {"a <color=#ff000080>red <color=#0000FF>blue</color> red</color> line", "a red blue red line",
     "a \x1b[38;2;255;0;0mred \x1b[38;2;0;0;255mblue\x1b[38;2;255;0;0m red\x1b[39m line"},
    {"<color=#00FF00>left open", "left open", "\x1b[38;2;0;255;0mleft open\x1b[39m"},
    {"not tags: <color=red> <color=#12345> </color> 3 < 4 <", "not tags: <color=red> <color=#12345> </color> 3 < 4 <",
     "not tags: <color=red> <color=#12345> </color> 3 < 4 <"},
};

TEST(LogTest, ALogFileAndAPipeGetTheMessagesWithoutTheirColourTags) {
    const SandforgeTest::TempDir dir;
    const auto file = dir.Path() / "game.log";
    ASSERT_TRUE(Log::OpenFile(file.string()));
    for (const TagCase& c : kCases) Log::Info(c.logged);
    Log::Close();
    std::string expected;
    for (const TagCase& c : kCases) expected += std::string(c.plain) + "\n";
    EXPECT_EQ(SandforgeTest::ReadFile(file), expected);

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    WithStderr(pipeEnds[1], [] { Log::Warning(kCases[0].logged); });
    close(pipeEnds[1]);
    EXPECT_EQ(ReadAvailable(pipeEnds[0]), std::string("warning: ") + kCases[0].plain + "\n");
    close(pipeEnds[0]);
}

TEST(LogTest, ATerminalShowsTheColourTagsAsColours) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    for (const TagCase& c : kCases) {
        SCOPED_TRACE(c.logged);
        WithStderr(terminal, [&] { Log::Info(c.logged); });
        // The terminal turns each newline into a carriage return and a newline.
        EXPECT_EQ(ReadAvailable(master), std::string(c.coloured) + "\r\n");
    }
    close(terminal);
    close(master);
}

TEST(LogTest, TheHistoryKeepsTheLinesAsTheGameWroteThem) {
    const SandforgeTest::TempDir dir;
    ASSERT_TRUE(Log::OpenFile((dir.Path() / "game.log").string()));
    Log::ClearHistory();
    Log::Info(kCases[0].logged);
    Log::Close();
    EXPECT_EQ(Log::History(), std::string(kCases[0].logged) + "\n");
}

}  // namespace
