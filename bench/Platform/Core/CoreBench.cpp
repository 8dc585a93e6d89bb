// The engine core's per-frame paths, each timed next to the bare C++ that bounds it in the
// same run: the component update loop against plain virtual calls, the routine runner
// against bare coroutine resumes, polled watches against integer compares, and the heap
// allocations of a steady frame that has all of them.
//
// Baselines are kept honest: the raw objects are heap-allocated one by one, as components
// are, and called through a contiguous array of base pointers; the bare coroutines have
// frames from the global heap; every raw loop ends in a memory clobber so that its work is
// redone each pass. Each time figure is the best of its repetitions (noise only adds time);
// the allocation figure is the worst.

#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Figures.h"
#include "FramePhaseBench.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Core/Routine.h"
#include "Platform/Engine/Engine.h"
#include "RawObject.h"

namespace {

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

/// Runs `pass` (one frame's worth of work over kCount items) as the benchmark loop and keeps
/// the time per item as `figure`.
template <class Pass>
void TimePerItem(benchmark::State& state, const std::string& figure, Pass&& pass) {
    const Clock::time_point start = Clock::now();
    for (auto _ : state) pass();
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    state.SetItemsProcessed(state.iterations() * kCount);
    Bench::KeepLowest(figure, ns / (static_cast<double>(state.iterations()) * kCount));
    Bench::ReportRatio("componentUpdateRatio", "componentUpdateNs", "rawVirtualCallNs");
    Bench::ReportRatio("routineStepRatio", "routineStepNs", "rawResumeNs");
    Bench::ReportRatio("observablePollRatio", "observablePollNs", "rawCompareNs");
}

// --- Per-frame updates -------------------------------------------------------------------

class Spinner final : public Platform::Component {
public:
    void Update() override { ++turns_; }

private:
    int turns_ = 0;
};

void ComponentUpdate(benchmark::State& state) {
    Platform::Engine engine;
    for (int i = 0; i < kCount; ++i) engine.ActiveScene().CreateObject("Spinner").AddComponent<Spinner>();
    engine.Step(kFrame);  // runs the starts, which put the components on the update list
    Platform::ComponentSystem& components = engine.Components();
    TimePerItem(state, "componentUpdateNs", [&] {
        Platform::FramePhaseBench::RunUpdates(components);
        benchmark::ClobberMemory();
    });
}

void RawVirtualCall(benchmark::State& state) {
    std::vector<std::unique_ptr<Bench::RawObject>> owned;
    std::vector<Bench::RawObject*> objects;
    for (int i = 0; i < kCount; ++i) {
        owned.push_back(Bench::RawObject::MakeCounter());
        objects.push_back(owned.back().get());
    }
    TimePerItem(state, "rawVirtualCallNs", [&] {
        for (Bench::RawObject* object : objects) object->Update();
        benchmark::ClobberMemory();
    });
}

// --- Routines ----------------------------------------------------------------------------

Platform::Routine Spin(int* turns) {
    for (;;) {
        ++*turns;
        co_await Platform::NextFrame{};
    }
}

/// The least a resumable coroutine can be: no runner, no handle bookkeeping.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

BareCoroutine BareSpin(int* turns) {
    for (;;) {
        ++*turns;
        co_await std::suspend_always{};
    }
}

void RoutineStep(benchmark::State& state) {
    Platform::Engine engine;
    std::vector<int> turns(kCount, 0);
    for (int i = 0; i < kCount; ++i) engine.Ticker().StartRoutine(Spin(&turns[static_cast<std::size_t>(i)]), nullptr);
    Platform::FrameTicker& ticker = engine.Ticker();
    TimePerItem(state, "routineStepNs", [&] {
        Platform::FramePhaseBench::RunRoutines(ticker);
        benchmark::ClobberMemory();
    });
}

void RawResume(benchmark::State& state) {
    std::vector<int> turns(kCount, 0);
    std::vector<std::coroutine_handle<>> handles;
    handles.reserve(kCount);
    for (int i = 0; i < kCount; ++i) handles.push_back(BareSpin(&turns[static_cast<std::size_t>(i)]).handle);
    TimePerItem(state, "rawResumeNs", [&] {
        for (std::coroutine_handle<> handle : handles) handle.resume();
        benchmark::ClobberMemory();
    });
    for (std::coroutine_handle<> handle : handles) handle.destroy();
}

// --- Polled watches ----------------------------------------------------------------------

void ObservablePoll(benchmark::State& state) {
    Platform::Engine engine;
    const auto values = std::make_unique<Platform::ObservableInt[]>(kCount);
    long delivered = 0;
    Platform::FrameTicker& ticker = engine.Ticker();
    for (int i = 0; i < kCount; ++i) ticker.Observe(values[i], [&delivered](int v) { delivered += v; });
    Platform::FramePhaseBench::RunObservations(ticker);  // the first readings deliver; from here on only changes do
    TimePerItem(state, "observablePollNs", [&] {
        Platform::FramePhaseBench::RunObservations(ticker);
        benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(delivered);
}

void RawCompare(benchmark::State& state) {
    std::vector<int> values(kCount, 0);
    std::vector<int> last(kCount, 0);
    long delivered = 0;
    TimePerItem(state, "rawCompareNs", [&] {
        const int* const value = values.data();
        int* const seen = last.data();
        long sum = 0;
        for (int i = 0; i < kCount; ++i) {
            if (value[i] == seen[i]) continue;
            seen[i] = value[i];
            sum += value[i];
        }
        delivered += sum;
        benchmark::ClobberMemory();
    });
    benchmark::DoNotOptimize(delivered);
}

// --- A steady frame ----------------------------------------------------------------------

struct Pulse {
    int value;
};

/// A component that changes a watched value every frame and publishes on a repeat timer,
/// so that the steady frame delivers watches, fires timers and carries messages.
class Pulser final : public Platform::Component {
public:
    void Start() override {
        Lifetime().Add(GetWorld().Ticker().Repeat(0.5, *this, [this] { GetWorld().Bus().Publish(Pulse{count_}); }));
    }
    void Update() override { count_ = count_.Value() + 1; }
    const Platform::ObservableInt& Count() const { return count_; }

private:
    Platform::ObservableInt count_;
};

void SteadyFrame(benchmark::State& state) {
    Platform::Engine engine;
    Platform::FrameTicker& ticker = engine.Ticker();
    std::vector<int> turns(kCount, 0);
    const auto values = std::make_unique<Platform::ObservableInt[]>(kCount);
    long delivered = 0;
    for (int i = 0; i < kCount; ++i) {
        Platform::GameObject& object = engine.ActiveScene().CreateObject("Spinner");
        object.AddComponent<Spinner>();
        ticker.StartRoutine(Spin(&turns[static_cast<std::size_t>(i)]), &object);
        ticker.Observe(values[i], [&delivered](int v) { delivered += v; });
    }
    for (int i = 0; i < 100; ++i) {
        const auto* pulser = engine.ActiveScene().CreateObject("Pulser").AddComponent<Pulser>();
        ticker.Observe(pulser->Count(), [&delivered](int v) { delivered += v; });
    }
    engine.Bus().Subscribe<Pulse>([&delivered](const Pulse& pulse) { delivered += pulse.value; });
    ticker.EveryFrame([&delivered] { ++delivered; });
    ticker.AfterFrame([&delivered] { --delivered; });
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);  // starts, first readings, first firings

    std::uint64_t allocations = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const std::uint64_t before = Bench::AllocationCount();
        engine.Step(kFrame);
        allocations += Bench::AllocationCount() - before;
    }
    const double frames = static_cast<double>(state.iterations());
    Bench::KeepLowest("steadyFrameUs",
                      std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames);
    Bench::KeepHighest("allocationsPerFrame", static_cast<double>(allocations) / frames);
    state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / frames;
    benchmark::DoNotOptimize(delivered);
}

}  // namespace

BENCHMARK(ComponentUpdate)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawVirtualCall)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RoutineStep)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawResume)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ObservablePoll)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(RawCompare)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(SteadyFrame)->Repetitions(3)->ReportAggregatesOnly(true);
