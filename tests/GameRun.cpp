/*
 * Runs a program through the shell and hands back its exit status with what it wrote. RunGame goes
 * through RunProgram, which builds one command line from quoted paths, sends both output streams
 * to files in a temporary folder and reads them back while that folder's object is still alive.
 * LacksDrawing then sorts a finished run by its status and error text.
 */
#include "GameRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace SandforgeTest {

// Within single quotes the shell takes every character literally except the quote itself, so it's
// becomes 'it'\''s'.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
        if (c == '\'') {
            quoted += "'\\''";  // close the quotes, an escaped quote, reopen
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

RunResult RunProgram(const std::filesystem::path& program, const std::string& args, const std::filesystem::path& cwd) {
    const TempDir capture;
    const std::filesystem::path out = capture.Path() / "out";
    const std::filesystem::path err = capture.Path() / "err";
    // The default save goes to this run's own folder: tests never touch the player's save
    // and parallel runs never share one.
    const std::string command = "cd " + Quoted(cwd) + " && XDG_DATA_HOME=" + Quoted(capture.Path()) + " " +
                                Quoted(program) + " " + args + " </dev/null >" + Quoted(out) + " 2>" + Quoted(err);
    const int raw = std::system(command.c_str());
    RunResult result;
    // std::system returns a wait status, from which WEXITSTATUS unpacks the exit code.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

bool LacksDrawing(const RunResult& run) {
    if (run.status != 1) return false;
    for (const char* reason : {"cannot start SDL video", "cannot open the window", "cannot create an OpenGL ES",
                               "cannot draw offscreen", "no display"}) {
        if (run.err.find(reason) != std::string::npos) return true;
    }
    return false;
}

RunResult RunGame(const std::string& args, const std::filesystem::path& cwd) {
    return RunProgram(SANDFORGE_BINARY, args, cwd);
}

}  // namespace SandforgeTest
