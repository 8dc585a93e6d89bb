#pragma once
// Plays the game in a window, one frame at a time for the platform's frame loop
// (FrameLoop): feeds SDL's input events to the engine, steps it by the wall clock times
// --speed (GameClock) and draws. Minimising, losing focus, going to the background or
// being closed by the system pauses the game (it saves, each time it is told) and its
// sound; coming back resumes both. It opens the audio device (unless --mute: at once on
// the desktop, on the first touch where the host asks) and gives the engine the host's
// haptic device, or the desktop's rumble where there is one. F3 shows the frame readout.
/// Pauses are taken from SDL's event filter, as the event arrives: a phone may give no
/// more time after it. On desktops the filter runs on the main thread; on a phone it may
/// run on the system's thread. Owns the window from Open to destruction; the filter
/// points at this runner, which therefore stays where it was made.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "AppHost.h"
#include "CommandLine.h"
#include "FrameLoop.h"
#include "GameClock.h"

namespace Platform {
class Engine;
}  // namespace Platform

namespace Render {
class Renderer;
}  // namespace Render

class AudioOutput;
class GraphicsWindow;
class SdlHaptics;
class SdlInput;

class WindowRunner {
public:
    WindowRunner(Platform::Engine& engine, const CommandLine& commandLine, const AppHost& host);
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;
    ~WindowRunner();

    /// Opens the window and its renderer; false (with *error set to one line) when none opens.
    bool Open(std::string* error);
    /// One frame after Open: the events that came since the last one, then, unless the
    /// game is paused, a step of the game and its picture. Closed once the window is closed.
    FrameLoop::Frame Frame();

private:
    static int FilterEvent(void* self, SDL_Event* event);
    /// Resumes unless the app is still in the background or minimised.
    void ResumeIfShown();
    /// The sound card (unless --mute) and the haptic device.
    void OpenSound();

    Platform::Engine& engine_;
    GameClock clock_;
    const CommandLine& commandLine_;
    const AppHost& host_;
    std::unique_ptr<GraphicsWindow> window_;
    std::unique_ptr<Render::Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<SdlHaptics> haptics_;  // the desktop's, where the host brings none
    bool soundPaused_ = false;
    // Made once in Open: a std::function built every frame would allocate.
    std::function<void()> draw_;
    glm::ivec2 pixels_{0};
    double drawMs_ = 0.0;
    std::chrono::steady_clock::time_point last_;
    bool inBackground_ = false;
};
