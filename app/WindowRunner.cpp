/*
 * Runs the game in a visible window. Open must succeed before Frame is called; it builds the
 * window, renderer, input, sound and haptics, and then installs the event filter. Frame drains the
 * event queue, brings the sound in line with the clock's pause state, and steps and draws unless
 * the game is closed or paused. The filter works beside this: it pauses or resumes the clock as
 * events arrive, and Frame sees the result through IsPaused.
 */
#include "WindowRunner.h"

#include "AudioOutput.h"
#include "GraphicsWindow.h"
#include "LogicTimes.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "QuitSignals.h"
#include "Render/Renderer.h"
#include "SdlHaptics.h"
#include "SdlInput.h"

namespace {

constexpr int kSamples = 4;

}  // namespace

WindowRunner::WindowRunner(Platform::Engine& engine, const CommandLine& commandLine, const AppHost& host,
                           LogicTimes& logicTimes)
    : engine_(engine),
      clock_(engine, commandLine.speed),
      commandLine_(commandLine),
      host_(host),
      logicTimes_(logicTimes) {}

WindowRunner::~WindowRunner() {
    // The filter holds a pointer to this runner, so it is removed before anything is torn down.
    if (window_ != nullptr) SDL_SetEventFilter(nullptr, nullptr);
    // Takes back the host's device; SdlHaptics unregisters itself in its own destructor.
    if (host_.haptics != nullptr && window_ != nullptr) engine_.GetHaptics().SetDevice(nullptr);
    // The sound card stops before the mixer's engine goes, the renderer before the window's context.
    audio_.reset();
    renderer_.reset();
}

bool WindowRunner::Open(std::string* error) {
    GraphicsWindow::Options options;
    options.width = commandLine_.width;
    options.height = commandLine_.height;
    options.samples = kSamples;
    // Window and renderer stay local until both are good, so a failed Open leaves window_ null and
    // the destructor has no filter or device to undo.
    auto window = GraphicsWindow::Open(options, error);
    if (!window) return false;
    if (window->IsOffscreen()) {
        *error = "no display to open the window on (use --headless, or --screenshot FILE)";
        return false;
    }
    auto renderer = std::make_unique<Render::Renderer>(window->Window());
    if (!renderer->IsReady()) {
        *error = "the renderer's shaders did not build";
        return false;
    }
    window_ = std::move(window);
    renderer_ = std::move(renderer);
    input_ = std::make_unique<SdlInput>(engine_.GetInput());
    OpenSound();
    draw_ = [this] {
        const auto start = std::chrono::steady_clock::now();
        renderer_->DrawFrame(engine_, pixels_.x, pixels_.y);
        drawTime_ = std::chrono::steady_clock::now() - start;
    };
    // Starts the clock here so that the first frame's wall time leaves out the loading above.
    last_ = std::chrono::steady_clock::now();
    SDL_SetEventFilter(&WindowRunner::FilterEvent, this);
    return true;
}

void WindowRunner::OpenSound() {
    // Created even when muted, because Frame calls SetPaused on it without a null check. A device
    // that fails to open is logged, and the game goes on without sound.
    audio_ = std::make_unique<AudioOutput>(engine_.GetAudio(), host_.audioStart);
    std::string error;
    if (!commandLine_.mute && !audio_->Open(&error)) Platform::Log::Warning("no sound: " + error);
    if (audio_->IsOpen()) {
        Platform::Log::Info("sound: " + std::to_string(audio_->SampleRate()) + " Hz, " +
                            std::to_string(audio_->Channels()) + " channels");
    }
    if (host_.haptics != nullptr) {
        engine_.GetHaptics().SetDevice(host_.haptics);
    } else {
        haptics_ = std::make_unique<SdlHaptics>(engine_.GetHaptics());
    }
}

FrameLoop::Frame WindowRunner::Frame() {
    // Read anew before the events, so pointer positions and the picture follow a resized window.
    pixels_ = window_->PixelSize();
    input_->SetWindowSize(window_->WindowSize(), pixels_);
    bool closed = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            closed = true;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F3 && event.key.repeat == 0) {
            renderer_->ToggleReadout();
        }
        if (!commandLine_.mute) audio_->StartOnGesture(event);
        input_->Handle(event);
    }
    // Acts only on a change, and before the early returns below, so the sound also stops on a
    // frame that reports Paused.
    if (clock_.IsPaused() != soundPaused_) {
        soundPaused_ = clock_.IsPaused();
        audio_->SetPaused(soundPaused_);
    }
    const auto frameStart = std::chrono::steady_clock::now();
    const double wall = std::chrono::duration<double>(frameStart - last_).count();
    // Updated even when the frame ends early: if Frame is called every 16 ms through a one-minute
    // pause, the first step after it gets about 16 ms, not a minute.
    last_ = frameStart;
    if (closed || QuitSignals::Received() != 0) return FrameLoop::Frame::Closed;
    if (clock_.IsPaused()) return FrameLoop::Frame::Paused;

    engine_.GetScreen().SetSize(pixels_.x, pixels_.y);
    clock_.Frame(wall, draw_);
    // draw_ runs inside clock_.Frame and leaves its duration in drawTime_: 9 ms in all with 6 ms
    // of drawing counts as 3 ms of logic. Present comes later and is not counted.
    const auto logic = std::chrono::steady_clock::now() - frameStart - drawTime_;
    logicTimes_.Record(logic, engine_.SceneLoads());
    renderer_->SetFrameTimes(wall * 1000.0, std::chrono::duration<double, std::milli>(logic).count());
    window_->Present();
    return FrameLoop::Frame::Drawn;
}

// SDL passes back the pointer given to SDL_SetEventFilter, which is this runner.
int WindowRunner::FilterEvent(void* self, SDL_Event* event) {
    auto& runner = *static_cast<WindowRunner*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
        case SDL_APP_TERMINATING:  // the last word before the app is gone (the browser: the page closes)
            runner.inBackground_ = true;
            runner.clock_.Pause();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            // Cleared before ResumeIfShown, which would otherwise refuse to resume.
            runner.inBackground_ = false;
            runner.ResumeIfShown();
            break;
        case SDL_WINDOWEVENT:
            switch (event->window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: runner.clock_.Pause(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: runner.ResumeIfShown(); break;
                default: break;
            }
            break;
        default: break;
    }
    return 1;  // every event still reaches the queue
}

// Several events can announce a return, and one may come while another reason to stay paused still
// holds. Focus gained while inBackground_ is set, for example, changes nothing until a foreground
// event arrives. Keyboard focus itself is not tested, so a restored window resumes without it.
void WindowRunner::ResumeIfShown() {
    const Uint32 hidden = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (inBackground_ || (window_ != nullptr && (SDL_GetWindowFlags(window_->Window()) & hidden) != 0)) return;
    clock_.Resume();
}
