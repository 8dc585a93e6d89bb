#pragma once
// Plays the game in a window: feeds SDL's input events to the engine, steps it by the
// wall clock times --speed (GameClock), draws every frame with vsync and at most 60
// frames per second where vsync does not hold (FramePacer), and stops when the window is
// closed. Minimising, losing focus or going to the background pauses the game (it
// saves, each time it is told) and its sound; coming back resumes both. It opens the
// audio device (unless --mute) and gives the engine the desktop's rumble, where there is
// one. F3 shows the frame readout.
/// Pauses are taken from SDL's event filter, as the event arrives: a phone may give no
/// more time after it. On desktops the filter runs on the main thread; on a phone it may
/// run on the system's thread.

#include <string>

#include <SDL.h>

#include "CommandLine.h"
#include "GameClock.h"

namespace Platform {
class Engine;
}  // namespace Platform

class WindowRunner {
public:
    WindowRunner(Platform::Engine& engine, const CommandLine& commandLine);

    /// Runs until the window closes; false (with *error set to one line) when no window opens.
    bool Run(std::string* error);

private:
    static int FilterEvent(void* self, SDL_Event* event);
    /// Resumes unless the app is still in the background or minimised.
    void ResumeIfShown();

    Platform::Engine& engine_;
    GameClock clock_;
    const CommandLine& commandLine_;
    SDL_Window* window_ = nullptr;
    bool inBackground_ = false;
};
