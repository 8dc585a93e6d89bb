#include "WindowRunner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "GraphicsWindow.h"
#include "Platform/Engine/Engine.h"
#include "Render/Renderer.h"
#include "SdlInput.h"

namespace {

constexpr int kSamples = 4;
constexpr Uint32 kIdleWaitMs = 100;  // while in the background nothing is drawn or stepped

}  // namespace

WindowRunner::WindowRunner(Platform::Engine& engine, const CommandLine& commandLine)
    : engine_(engine),
      commandLine_(commandLine),
      stepsPerFrame_(std::max(1, static_cast<int>(std::ceil(commandLine.speed - 1e-9)))) {}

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
    SdlInput input(engine_.GetInput());
    SDL_SetEventFilter(&WindowRunner::FilterEvent, this);

    glm::ivec2 pixels(0);
    // Made once: a std::function built every frame would allocate.
    const std::function<void()> draw = [&] { renderer.DrawFrame(engine_, pixels.x, pixels.y); };
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        const bool idle = inBackground_ || (SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_MINIMIZED) != 0;
        if (idle) SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
        pixels = window->PixelSize();
        input.SetWindowSize(window->WindowSize(), pixels);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
                running = false;
            }
            input.Handle(event);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double wall = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (!running || idle) continue;

        engine_.GetScreen().SetSize(pixels.x, pixels.y);
        const double step = wall * commandLine_.speed / stepsPerFrame_;
        for (int i = 1; i < stepsPerFrame_; ++i) engine_.Step(step);
        engine_.Step(step, draw);
        window->Present();
    }
    SDL_SetEventFilter(nullptr, nullptr);
    return true;
}

int WindowRunner::FilterEvent(void* self, SDL_Event* event) {
    auto& runner = *static_cast<WindowRunner*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            runner.inBackground_ = true;
            runner.SetPaused(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            runner.inBackground_ = false;
            runner.SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) runner.SetPaused(true);
            if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runner.SetPaused(false);
            break;
        default:
            break;
    }
    return 1;  // every event still reaches the queue
}

void WindowRunner::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_.Pause(paused);
}
