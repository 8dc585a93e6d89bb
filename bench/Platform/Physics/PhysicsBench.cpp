// The physics step: moving carriers among station trigger volumes, as a level has them but
// many more. Colliders are laid out at one density (1,000 movers and 200 triggers on 40 x
// 40 m), so ten times the colliders cover ten times the ground and a broad phase that grows
// with the number of colliders keeps the step ten times as long. Each trigger object has
// enter, stay and exit listeners, so delivery is part of the cost.
//
// physicsStepUs: one step of 1,000 movers and 200 triggers (their moving is not timed).
// physicsScaling: the step of 10,000 and 2,000 over that one.
// physicsStepAllocations: heap allocations per steady step (0: none).
// overlapFirstStepMs, overlapSecondMs: 3,500 trigger boxes of 1,000 m that all overlap and 509
//   balls moving among them (4,009 objects): the first step, and the steps of one game second.
// Each time is the best of its repetitions (noise only adds time).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "Figures.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/SphereCollider.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBaseMovers = 1000;
constexpr int kTriggersPerMover = 5;  // one trigger for five movers
constexpr float kBaseSide = 40.0f;
constexpr float kSpeed = 3.0f;  // metres per second, a running carrier

/// Movers walking straight lines that bounce off the edges of the ground.
struct Crowd {
    std::vector<Platform::Transform*> transforms;
    std::vector<glm::vec3> velocities;
    float half = 0.0f;

    void Move(float seconds) {
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            glm::vec3 position = transforms[i]->LocalPosition() + velocities[i] * seconds;
            for (const int axis : {0, 2}) {
                if (std::abs(position[axis]) > half) {
                    velocities[i][axis] = -velocities[i][axis];
                    position[axis] = std::copysign(half, position[axis]);
                }
            }
            transforms[i]->SetLocalPosition(position);
        }
    }
};

Crowd Populate(Platform::Engine& engine, int movers, long* events) {
    std::mt19937 random(11);
    Crowd crowd;
    crowd.half = 0.5f * kBaseSide * std::sqrt(static_cast<float>(movers) / kBaseMovers);
    std::uniform_real_distribution<float> place(-crowd.half, crowd.half);
    std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
    std::uniform_real_distribution<float> extent(1.5f, 3.0f);
    Platform::PhysicsWorld& physics = engine.Physics();
    Platform::Scene& scene = engine.ActiveScene();
    for (int i = 0; i < movers / kTriggersPerMover; ++i) {
        Platform::GameObject& station = scene.CreateObject("Station");
        station.GetTransform().SetPosition({place(random), 1.0f, place(random)});
        auto* volume = station.AddComponent<Platform::BoxCollider>();
        volume->SetSize({extent(random), 2.0f, extent(random)});
        volume->SetTrigger(true);
        const auto count = [events](Platform::Collider&) { ++*events; };
        physics.OnTriggerEnter(station, count);
        physics.OnTriggerStay(station, count);
        physics.OnTriggerExit(station, count);
    }
    for (int i = 0; i < movers; ++i) {
        Platform::GameObject& carrier = scene.CreateObject("Carrier");
        carrier.GetTransform().SetPosition({place(random), 0.9f, place(random)});
        if (i % 4 == 0) {
            carrier.AddComponent<Platform::SphereCollider>()->SetRadius(0.3f);  // an item in flight
        } else {
            auto* body = carrier.AddComponent<Platform::CapsuleCollider>();
            body->SetRadius(0.4f);
            body->SetHeight(1.8f);
        }
        const float angle = heading(random);
        crowd.transforms.push_back(&carrier.GetTransform());
        crowd.velocities.emplace_back(kSpeed * std::cos(angle), 0.0f, kSpeed * std::sin(angle));
    }
    return crowd;
}

std::map<int, double>& BestStepUs() {
    static std::map<int, double> best;
    return best;
}

void PhysicsStep(benchmark::State& state) {
    const int movers = static_cast<int>(state.range(0));
    Platform::Engine engine;
    long events = 0;
    Crowd crowd = Populate(engine, movers, &events);
    engine.Step(0.0);  // the colliders start, and so take part in the steps
    Platform::PhysicsWorld& physics = engine.Physics();
    const auto step = static_cast<float>(Platform::PhysicsWorld::kStepSeconds);
    // Warm up: the step's buffers reach their working size.
    for (int i = 0; i < 200; ++i) {
        crowd.Move(step);
        physics.Step();
    }

    std::uint64_t allocations = 0;
    Clock::duration stepping{};
    for (auto _ : state) {
        crowd.Move(step);
        const std::uint64_t before = Bench::AllocationCount();
        const Clock::time_point start = Clock::now();
        physics.Step();
        stepping += Clock::now() - start;
        allocations += Bench::AllocationCount() - before;
    }
    const auto steps = static_cast<double>(state.iterations());
    const double us = std::chrono::duration<double, std::micro>(stepping).count() / steps;
    const double allocationsPerStep = static_cast<double>(allocations) / steps;
    state.counters["overlaps"] = physics.OverlapCount();
    state.counters["allocationsPerStep"] = allocationsPerStep;
    benchmark::DoNotOptimize(events);

    double& best = BestStepUs()[movers];
    if (best == 0.0 || us < best) best = us;
    Bench::KeepHighest("physicsStepAllocations", allocationsPerStep);
    const auto& all = BestStepUs();
    const auto base = all.find(kBaseMovers);
    if (base == all.end()) return;
    Bench::ReportFigure("physicsStepUs", base->second);
    const auto large = all.find(10 * kBaseMovers);
    if (large != all.end()) Bench::ReportFigure("physicsScaling", large->second / base->second);
}

/// 3,500 trigger boxes 1,000 m across, all overlapping one another, and 509 balls walking among
/// them: 4,009 objects, each within the bounds a level file may give. Every pair of boxes
/// overlaps, so more pairs overlap than the physics keeps.
void OverlappingTriggers(benchmark::State& state) {
    constexpr int kBoxes = 3500;
    constexpr int kBalls = 509;
    Platform::Engine engine;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-20.0f, 20.0f);
    Platform::Scene& scene = engine.ActiveScene();
    long events = 0;
    for (int i = 0; i < kBoxes; ++i) {
        Platform::GameObject& zone = scene.CreateObject("Zone");
        zone.GetTransform().SetPosition({place(random), 0.0f, place(random)});
        auto* box = zone.AddComponent<Platform::BoxCollider>();
        box->SetSize(glm::vec3(1000.0f));
        box->SetTrigger(true);
        engine.Physics().OnTriggerStay(zone, [&events](Platform::Collider&) { ++events; });
    }
    Crowd balls;
    balls.half = 20.0f;
    std::uniform_real_distribution<float> heading(0.0f, 6.2831853f);
    for (int i = 0; i < kBalls; ++i) {
        Platform::GameObject& ball = scene.CreateObject("Ball");
        ball.GetTransform().SetPosition({place(random), 0.5f, place(random)});
        ball.AddComponent<Platform::SphereCollider>()->SetRadius(0.4f);
        const float angle = heading(random);
        balls.transforms.push_back(&ball.GetTransform());
        balls.velocities.emplace_back(kSpeed * std::cos(angle), 0.0f, kSpeed * std::sin(angle));
    }
    engine.Step(0.0);
    Platform::PhysicsWorld& physics = engine.Physics();
    const auto step = static_cast<float>(Platform::PhysicsWorld::kStepSeconds);
    const Clock::time_point first = Clock::now();
    physics.Step();
    const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    double bestSecondMs = 1e300;
    for (auto _ : state) {
        // One game second: 50 steps.
        Clock::duration stepping{};
        for (int i = 0; i < 50; ++i) {
            balls.Move(step);
            const Clock::time_point start = Clock::now();
            physics.Step();
            stepping += Clock::now() - start;
        }
        bestSecondMs = std::min(bestSecondMs, std::chrono::duration<double, std::milli>(stepping).count());
    }
    state.counters["overlaps"] = physics.OverlapCount();
    benchmark::DoNotOptimize(events);
    Bench::KeepLowest("overlapFirstStepMs", firstMs);
    Bench::KeepLowest("overlapSecondMs", bestSecondMs);
}

}  // namespace

BENCHMARK(OverlappingTriggers)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PhysicsStep)
    ->Arg(kBaseMovers)
    ->Arg(10 * kBaseMovers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
