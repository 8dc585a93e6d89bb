#include "WindowRunner.h"

#include <chrono>
#include <functional>

#include "AudioOutput.h"
#include "FramePacer.h"
#include "GraphicsWindow.h"
#include "QuitSignals.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Render/Renderer.h"
#include "SdlHaptics.h"
#include "SdlInput.h"

namespace {

constexpr int kSamples = 4;
constexpr double kMaxFramesPerSecond = 60.0;
constexpr Uint32 kIdleWaitMs = 100;  // while paused nothing is drawn or stepped

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

WindowRunner::WindowRunner(Platform::Engine& engine, const CommandLine& commandLine)
    : engine_(engine), clock_(engine, commandLine.speed), commandLine_(commandLine) {}

bool WindowRunner::Run(std::string* error) {
    GraphicsWindow::Options options;
    options.width = commandLine_.width;
    options.height = commandLine_.height;
    options.samples = kSamples;
    const auto window = GraphicsWindow::Open(options, error);
    if (!window) return false;
    if (window->IsOffscreen()) {
        *error = "no display to open the window on (use --headless, or --screenshot FILE)";
        return false;
    }
    Render::Renderer renderer(window->Window());
    if (!renderer.IsReady()) {
        *error = "the renderer's shaders did not build";
        return false;
    }
    window_ = window->Window();
    SdlInput input(engine_.GetInput());
    AudioOutput audio(engine_.GetAudio(), AudioOutput::Start::Now);
    std::string audioError;
    if (!commandLine_.mute && !audio.Open(&audioError)) Platform::Log::Warning("no sound: " + audioError);
    if (audio.IsOpen()) {
        Platform::Log::Info("sound: " + std::to_string(audio.SampleRate()) + " Hz, " + std::to_string(audio.Channels()) +
                            " channels");
    }
    SdlHaptics haptics(engine_.GetHaptics());
    SDL_SetEventFilter(&WindowRunner::FilterEvent, this);

    glm::ivec2 pixels(0);
    double drawMs = 0.0;
    // Made once: a std::function built every frame would allocate.
    const std::function<void()> draw = [&] {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(engine_, pixels.x, pixels.y);
        drawMs = MillisecondsSince(start);
    };
    FramePacer pacer(kMaxFramesPerSecond);
    auto last = std::chrono::steady_clock::now();
    bool running = true;
    bool soundPaused = false;
    while (running) {
        if (clock_.IsPaused()) SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
        if (clock_.IsPaused() != soundPaused) {
            soundPaused = clock_.IsPaused();
            audio.SetPaused(soundPaused);
        }
        pixels = window->PixelSize();
        input.SetWindowSize(window->WindowSize(), pixels);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            }
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F3 && event.key.repeat == 0) {
                renderer.ToggleReadout();
            }
            audio.StartOnGesture(event);
            input.Handle(event);
        }
        const auto frameStart = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        if (!running || QuitSignals::Received() != 0) break;
        if (clock_.IsPaused()) {
            pacer.Restart();
            continue;
        }

        engine_.GetScreen().SetSize(pixels.x, pixels.y);
        clock_.Frame(wall, draw);
        renderer.SetFrameTimes(wall * 1000.0, MillisecondsSince(frameStart) - drawMs);
        window->Present();
        pacer.Wait();
    }
    SDL_SetEventFilter(nullptr, nullptr);
    window_ = nullptr;
    return true;
}

int WindowRunner::FilterEvent(void* self, SDL_Event* event) {
    auto& runner = *static_cast<WindowRunner*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            runner.inBackground_ = true;
            runner.clock_.Pause();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            runner.inBackground_ = false;
            runner.ResumeIfShown();
            break;
        case SDL_WINDOWEVENT:
            switch (event->window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    runner.clock_.Pause();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    runner.ResumeIfShown();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return 1;  // every event still reaches the queue
}

void WindowRunner::ResumeIfShown() {
    const Uint32 hidden = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (inBackground_ || (window_ != nullptr && (SDL_GetWindowFlags(window_) & hidden) != 0)) return;
    clock_.Resume();
}
