// The player's per-frame path, which must not touch the heap once steady.
// playerFrameAllocations: heap allocations per frame, the most of three steady stretches:
// walking by a held key (joystick, camera-relative steering, the agent's step), standing
// after a release (a fade-out routine started every frame), and swinging at a rock with a
// full backpack (look-ahead ray, hit routine, animator and its clip events).
// playerFrameUs: one frame of the small quarry level, the slowest stretch's mean (best run).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "Figures.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/RegisterGameTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
// Stretches of 2.5 s fit between the level's autosaves (every 10 s), which are not the player's.
constexpr int kFrames = 150;

// The player starts at (-3, y, -6) facing +z, 1.8 before the rock; walking left (A) takes it
// away along open ground.
constexpr const char* kLevel = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager", "_navMeshes": ["Navigation#NavMeshSurface"],
    "_delivers": [], "_levels": [], "_camera": "CameraRig#FollowCamera", "_timeScale": 1}]},
  {"name": "Navigation", "components": [{"type": "NavMeshSurface", "size": [60, 60]}]},
  {"name": "CameraRig", "position": [-3, 12, -15], "components": [{"type": "Camera", "isMain": true},
    {"type": "FollowCamera", "offset": [0, 12, -9]}]},
  {"name": "Pool", "components": [{"type": "PoolInScene", "_size": 10,
    "_prefabs": [{"template": "Items/Sand", "path": "#PoolObjectBase"}]}]},
  {"name": "Rock", "place": "Quarry/Rock", "position": [-3, 0, -4.2],
    "overrides": [{"component": "SandTable", "fields": {"_count": 1000}}]}
]})";

struct Stretch {
    double allocationsPerFrame;
    double frameUs;
};

Stretch Measure(Platform::Engine& engine) {
    const std::uint64_t allocations = Bench::AllocationCount();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) engine.Step(kFrame);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    return {static_cast<double>(Bench::AllocationCount() - allocations) / kFrames, us / kFrames};
}

void PlayerFrame(benchmark::State& state) {
    for (auto _ : state) {
        Platform::Engine engine{Sandforge::GameTypes()};
        engine.GetResources().SetRoot("resources");
        std::string error;
        auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), kLevel, "quarry", &error);
        if (scene == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine.ReplaceActiveScene(std::move(scene));
        engine.Bus().Publish(Sandforge::MessageService(nullptr, Sandforge::StateGame::START_GAME));
        // Mining until the backpack is full, then swinging on, past the first autosave.
        for (int i = 0; i < 630; ++i) engine.Step(kFrame);
        const Stretch swinging = Measure(engine);
        engine.GetInput().KeyDown(Platform::Key::A);
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
        const Stretch walking = Measure(engine);
        engine.GetInput().KeyUp(Platform::Key::A);
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
        const Stretch standing = Measure(engine);
        Bench::KeepHighest(
            "playerFrameAllocations",
            std::max({swinging.allocationsPerFrame, walking.allocationsPerFrame, standing.allocationsPerFrame}));
        Bench::KeepLowest("playerFrameUs", std::max({swinging.frameUs, walking.frameUs, standing.frameUs}));
    }
}
BENCHMARK(PlayerFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
