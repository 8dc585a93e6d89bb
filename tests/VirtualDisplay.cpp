/*
 * Forks an Xvfb child that picks its own display and reports the number through a pipe; the
 * constructor blocks on that, and the destructor ends the child.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace SandforgeTest {

VirtualDisplay::VirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(pipeFds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, a child that exits early gives read an end of file
    // instead of a hang.
    close(pipeFds[1]);
    // The server writes its display number once it accepts clients.
    char buffer[16] = {};
    const ssize_t got = pid_ > 0 ? read(pipeFds[0], buffer, sizeof buffer - 1) : -1;
    close(pipeFds[0]);
    // Drops a trailing newline: "99\n" has got = 3, keeps 2 characters and becomes ":99".
    if (got > 0) name_ = std::string(":").append(buffer, static_cast<std::size_t>(got - (buffer[got - 1] == '\n')));
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Reaps the child so no zombie remains.
    waitpid(pid_, nullptr, 0);
}

}  // namespace SandforgeTest
