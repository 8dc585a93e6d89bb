#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to quit the normal way (progress saved, the
// report written), as closing the window does. The handler only sets a flag; the main
// loops read it between frames and end there.
/// Install once, before the loop starts; the flag is never reset.

#include <csignal>

class QuitSignals {
public:
    static void Install();
    /// The signal that asked to quit, or 0.
    static int Received() { return received_; }

private:
    static void Handle(int signal);

    static volatile std::sig_atomic_t received_;
};
