#pragma once
// Plays the game in a window: feeds SDL's input events to the engine, steps it by the
// wall clock times --speed (the engine clamps each step), draws every frame with vsync,
// and stops when the window is closed. Going to the background or losing focus pauses
// the game (Engine::Pause(true): it saves), coming back resumes it.
/// The pause is sent from SDL's event filter, as the event arrives: a phone may give no
/// more time after it. On desktops the filter runs on the main thread; on a phone it may
/// run on the system's thread.

#include <string>

#include <SDL.h>

#include "CommandLine.h"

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
    void SetPaused(bool paused);

    Platform::Engine& engine_;
    const CommandLine& commandLine_;
    /// Game frames per drawn frame: a higher --speed means more frames rather than longer
    /// ones, so each stays within the engine's clamp and plays like a normal frame.
    int stepsPerFrame_;
    bool paused_ = false;
    bool inBackground_ = false;
};
