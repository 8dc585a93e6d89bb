#include "QuitSignals.h"

#include <initializer_list>

volatile std::sig_atomic_t QuitSignals::received_ = 0;

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = &QuitSignals::Handle;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller ignores stays ignored (nohup, background jobs of a script).
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        // SDL installs its own SIGINT and SIGTERM handlers only where none is set, so ours stay.
        sigaction(signal, &action, nullptr);
    }
}

void QuitSignals::Handle(int signal) { received_ = signal; }
