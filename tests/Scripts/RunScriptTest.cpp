// scripts/run: the build's progress shows a line a step on stderr and the script says when
// the build is done; the game's own output keeps stdout to itself. Run here against a
// stand-in build, so the test never builds.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameRun.h"

namespace SandforgeTest {
namespace {

namespace fs = std::filesystem;

TEST(RunScriptTest, TheBuildShowsItsStepsAndSaysWhenItIsDoneBeforeTheGameStarts) {
    const TempDir dir;
    const fs::path checkout = dir.Path() / "checkout";
    fs::create_directories(checkout / "scripts");
    fs::copy_file(SANDFORGE_SOURCE_DIR "/scripts/run", checkout / "scripts" / "run");
    // The stand-in build reports two steps, as ninja does without a terminal, and leaves a
    // game that prints its arguments.
    dir.Write("checkout/scripts/build",
              "#!/usr/bin/env bash\n"
              "set -e\n"
              "cd \"$(dirname \"$0\")/..\"\n"
              "echo \"[1/2] Building CXX object main.o\"\n"
              "echo \"[2/2] Linking CXX executable sandforge\"\n"
              "mkdir -p build\n"
              "printf '#!/bin/sh\\necho \"game: $*\"\\n' > build/sandforge\n"
              "chmod +x build/sandforge\n");
    fs::permissions(checkout / "scripts" / "build", fs::perms::owner_all, fs::perm_options::add);

    // The build folder is the script's default one inside the stand-in checkout.
    const std::string script = "-u SANDFORGE_BUILD_DIR " + Quoted(checkout / "scripts" / "run");
    const RunResult run = RunProgram("/usr/bin/env", script + " --headless --seconds 1", "/");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "game: --headless --seconds 1\n") << "stdout is the game's";
    const std::size_t first = run.err.find("\n[1/2] Building CXX object main.o\n");
    const std::size_t second = run.err.find("\n[2/2] Linking CXX executable sandforge\n");
    const std::size_t done = run.err.find("build done");
    EXPECT_NE(first, std::string::npos) << run.err;
    EXPECT_NE(second, std::string::npos) << run.err;
    ASSERT_NE(done, std::string::npos) << run.err;
    EXPECT_GT(done, second) << run.err;

    // A failed build stops the script with its status, and no game starts.
    dir.Write("checkout/scripts/build", "#!/usr/bin/env bash\necho \"[1/2] FAILED: main.o\"\nexit 1\n");
    const RunResult failed = RunProgram("/usr/bin/env", script, "/");
    EXPECT_NE(failed.status, 0);
    EXPECT_NE(failed.err.find("FAILED: main.o"), std::string::npos) << failed.err;
    EXPECT_EQ(failed.out, "");
}

}  // namespace
}  // namespace SandforgeTest
