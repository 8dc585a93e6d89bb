#pragma once
// Running the game executable from a test, as tools do: one run with its command line,
// no standard input, its exit status and its captured output. Brings TempDir and
// ReadFile along, which such tests use for saves, reports and levels of their own.

#include <filesystem>
#include <string>

#include "TempDir.h"

namespace SandforgeTest {

struct RunResult {
    int status = -1;  // the exit status; -1 when the game did not exit normally
    std::string out;
    std::string err;
};

/// `path` in single quotes for the shell.
std::string Quoted(const std::filesystem::path& path);

/// Runs the executable `program` with `args` (already quoted for the shell) in the folder
/// `cwd`; by default the source folder, where the default level and resources are.
RunResult RunProgram(const std::filesystem::path& program, const std::string& args,
                     const std::filesystem::path& cwd = SANDFORGE_SOURCE_DIR);

/// True when a window or --screenshot run failed for want of a display or an offscreen
/// OpenGL ES context (exit status 1 with the reason), so its test must skip, saying why.
bool LacksDrawing(const RunResult& run);

/// Runs the game binary, as RunProgram does.
RunResult RunGame(const std::string& args, const std::filesystem::path& cwd = SANDFORGE_SOURCE_DIR);

}  // namespace SandforgeTest
