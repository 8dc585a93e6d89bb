// Drawing the default level as a player sees it. drawCallsPerFrame: the draw calls of one
// frame (the scene and the HUD) after 60 s of autoplay; drawCallsPerFrame1000: the same
// frame with 1,000 more items lying on the tables; renderFrameMs: one frame of the first
// case drawn offscreen at 540 x 960 and finished (glFinish), best of the runs. Here the
// driver is Mesa's llvmpipe, a software rasteriser, as under Xvfb. renderAllocations: heap
// allocations of our code in one such frame once warmed up (the driver's own do not count:
// operator new sees only C++ allocations). levelStepAllocations: heap allocations of the
// next second of play (60 steps of the game, the HUD and the built-in player, no drawing).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "AllocationCounter.h"
#include "Figures.h"
#include "GraphicsWindow.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Instantiate.h"
#include "Render/RenderTarget.h"
#include "Render/Renderer.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "SiteGame.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kExtraItems = 1000;
constexpr int kCountedSteps = 60;

/// 1,000 more items laid out in rows on the level's tables: copies of the items already
/// in play (so they add instances of meshes the frame draws anyway), or of sand.
void LayItemsOnTables(Platform::Engine& engine) {
    std::vector<const Platform::GameObject*> tables;
    std::vector<const Platform::GameObject*> items;
    engine.ActiveScene().ForEach([&](Platform::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (object.GetComponent<Sandforge::Table>() != nullptr) tables.push_back(&object);
        if (object.GetComponent<Sandforge::StackObject>() != nullptr) items.push_back(&object);
    });
    if (items.empty()) {
        if (const Platform::GameObject* sand = engine.GetResources().LoadTemplate("Items/Sand")) items.push_back(sand);
    }
    if (tables.empty() || items.empty()) return;
    for (int i = 0; i < kExtraItems; ++i) {
        const Platform::GameObject* item = items[static_cast<std::size_t>(i) % items.size()];
        const glm::vec3 top = tables[static_cast<std::size_t>(i) % tables.size()]->GetTransform().Position();
        const int slot = i / static_cast<int>(tables.size());
        const int column = slot % 5;
        const int row = (slot / 5) % 5;
        const int layer = slot / 25;
        const glm::vec3 at = top + glm::vec3(-0.6f + 0.3f * static_cast<float>(column),
                                             1.0f + 0.3f * static_cast<float>(layer),
                                             -0.6f + 0.3f * static_cast<float>(row));
        Platform::Instantiate(*item, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void RenderFrame(benchmark::State& state) {
    Bench::SiteGame game("render", true);
    if (game.GetEngine() == nullptr) {
        state.SkipWithError("the default level did not start");
        return;
    }
    Platform::Engine& engine = *game.GetEngine();
    engine.GetScreen().SetSize(kWidth, kHeight);
    for (int i = 0; i < 60 * 60; ++i) engine.Step(kFrame);
    const std::uint64_t stepBefore = Bench::AllocationCount();
    for (int i = 0; i < kCountedSteps; ++i) engine.Step(kFrame);
    const std::uint64_t stepAllocations = Bench::AllocationCount() - stepBefore;

    std::string error;
    const auto window = GraphicsWindow::OpenHidden(kWidth, kHeight, &error);
    if (!window) {
        state.SkipWithError(("no offscreen context: " + error).c_str());
        return;
    }
    Render::Renderer renderer(window->Window());
    const Render::RenderTarget target(kWidth, kHeight, 0);
    if (!renderer.IsReady() || !target.IsComplete()) {
        state.SkipWithError("the renderer did not build");
        return;
    }
    const auto frame = [&] {
        target.Bind();
        renderer.DrawFrame(engine, kWidth, kHeight);
        glFinish();
    };
    frame();
    const int drawCalls = renderer.Stats().drawCalls;
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    frame();
    const std::uint64_t allocations = Bench::AllocationCount() - allocationsBefore;
    double best = 1e300;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.SetIterationTime(ms / 1e3);
        best = std::min(best, ms);
    }
    LayItemsOnTables(engine);
    engine.Step(kFrame);
    frame();
    state.counters["items"] = renderer.Stats().itemsDrawn;
    Bench::ReportFigure("drawCallsPerFrame", drawCalls);
    Bench::ReportFigure("drawCallsPerFrame1000", renderer.Stats().drawCalls);
    Bench::KeepLowest("renderFrameMs", best);
    Bench::KeepHighest("renderAllocations", static_cast<double>(allocations));
    Bench::KeepHighest("levelStepAllocations", static_cast<double>(stepAllocations));
}

}  // namespace

BENCHMARK(RenderFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
