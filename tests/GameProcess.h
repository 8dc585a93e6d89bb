#pragma once
// The game executable running beside a test, for what a blocking run cannot show: a
// signal or a kill in the middle of a run, or a second game on the same save. The game
// starts with the default handling of SIGINT, SIGTERM and SIGHUP, as from a terminal.

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "GameRun.h"

namespace SandforgeTest {

class GameProcess {
public:
    /// Starts the game binary with `args` (quoted for the shell) in the source folder.
    explicit GameProcess(const std::string& args);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    /// Kills a game still running.
    ~GameProcess();

    void Signal(int signal) const;
    /// Waits for the game to end; status is -1 when a signal ended it.
    RunResult Wait();

    /// True once some process holds the save's lock, as a running game does.
    static bool SaveIsHeld(const std::filesystem::path& save);
    /// Waits up to `seconds` for the game to hold its save; false when it never did.
    bool WaitUntilItHolds(const std::filesystem::path& save, double seconds) const;

private:
    TempDir capture_;
    pid_t pid_ = -1;
};

}  // namespace SandforgeTest
