/*
 * Forks a shell that turns into the game, then signals it, reaps it and reads back its captured
 * output. The child's process id is the state that Signal, Wait and the destructor share: Wait
 * sets it to -1 after reaping, so a later signal or kill cannot hit a process that has since been
 * given the same id. The lock checks look at the save file alone, whichever process holds it.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace SandforgeTest {

GameProcess::GameProcess(const std::string& args) {
    // exec makes the shell replace itself with the game, so pid_ is the game's own id and signals
    // reach it directly.
    const std::string command = "cd " + Quoted(SANDFORGE_SOURCE_DIR) + " && XDG_DATA_HOME=" + Quoted(capture_.Path()) +
                                " exec " + Quoted(SANDFORGE_BINARY) + " " + args + " </dev/null >" +
                                Quoted(capture_.Path() / "out") + " 2>" + Quoted(capture_.Path() / "err");
    pid_ = fork();
    if (pid_ == 0) {
        // A test runner started in the background may ignore these; the game must see them.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and buffered output copied
        // from the test runner.
        _exit(127);
    }
}

GameProcess::~GameProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void GameProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

RunResult GameProcess::Wait() {
    RunResult result;
    int raw = 0;
    if (pid_ > 0 && waitpid(pid_, &raw, 0) == pid_) result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pid_ = -1;
    result.out = ReadFile(capture_.Path() / "out");
    result.err = ReadFile(capture_.Path() / "err");
    return result;
}

bool GameProcess::SaveIsHeld(const std::filesystem::path& save) {
    const int fd = open(save.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock is refused while another process holds an exclusive one. When it is granted,
    // closing fd gives it up again.
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
    close(fd);
    return held;
}

bool GameProcess::WaitUntilItHolds(const std::filesystem::path& save, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (SaveIsHeld(save)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace SandforgeTest
