/*
 * Steps the engine without drawing up to the requested game time, then draws the last step into an
 * offscreen target, reads its pixels back and writes them as a PNG. A hidden window is opened
 * first, and the renderer and target are built on it. Logic time is recorded for the drawn step as
 * well as the undrawn ones.
 */
#include "ScreenshotRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "GraphicsWindow.h"
#include "LogicTimes.h"
#include "Platform/Engine/Engine.h"
#include "Render/RenderTarget.h"
#include "Render/Renderer.h"
#include "Render/Screenshot.h"

namespace {

constexpr int kSamples = 4;

}  // namespace

ScreenshotRunner::ScreenshotRunner(Platform::Engine& engine, const CommandLine& commandLine, LogicTimes& logicTimes)
    : engine_(engine), commandLine_(commandLine), logicTimes_(logicTimes) {}

// The window is declared before the renderer and the target, so it is destroyed after them.
bool ScreenshotRunner::Run(double frameTime, std::string* error) {
    const int width = commandLine_.width;
    const int height = commandLine_.height;
    const auto window = GraphicsWindow::OpenHidden(width, height, error);
    if (!window) return false;
    Render::Renderer renderer(window->Window());
    const Render::RenderTarget target(width, height, kSamples);
    if (!renderer.IsReady() || !target.IsComplete()) {
        *error = "cannot draw offscreen: the renderer's shaders or framebuffer did not build";
        return false;
    }

    // Layout and projections during play must see the picture's size.
    engine_.GetScreen().SetSize(width, height);
    // With at = 2 and a frameTime of 1/60 this gives 120: the loop takes 119 steps and the drawn
    // one is the 120th. An at of 0 still gives one frame.
    const long frames = std::max(1L, std::lround(commandLine_.at / frameTime));
    for (long i = 1; i < frames; ++i) {
        const auto start = LogicTimes::Clock::now();
        engine_.Step(frameTime);
        logicTimes_.Record(LogicTimes::Clock::now() - start, engine_.SceneLoads());
    }
    std::vector<std::uint8_t> pixels;
    LogicTimes::Clock::duration drawTime{};
    const auto start = LogicTimes::Clock::now();
    engine_.Step(frameTime, [&] {
        const auto drawStart = LogicTimes::Clock::now();
        target.Bind();
        renderer.DrawFrame(engine_, width, height);
        target.BindForReading();
        pixels = Render::Screenshot::ReadPixels(width, height);
        drawTime = LogicTimes::Clock::now() - drawStart;
    });
    // Drawing happens inside Step, so its time is taken off the total.
    logicTimes_.Record(LogicTimes::Clock::now() - start - drawTime, engine_.SceneLoads());
    return Render::Screenshot::WritePng(commandLine_.screenshot, width, height, pixels, error);
}
