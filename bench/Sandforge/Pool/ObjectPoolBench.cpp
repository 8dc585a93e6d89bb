// The object pool at size. poolGetNs100 and poolGetNs20000: one copy taken from the pool
// and given back (switched off), in a pool of 100 or 20,000 copies of which all but one
// are in use, so that a pool that searched for a free copy would walk them all.
// poolGetRatio: the 20,000 case over the 100 case.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Figures.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Sandforge/Pool/ObjectPool.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/RegisterGameTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

void PoolGet(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Platform::Engine engine{Sandforge::GameTypes()};
    Platform::GameObject& original = engine.ActiveScene().CreateObject("Item");
    original.AddComponent<Sandforge::PoolObjectBase>();
    original.SetActive(false);
    Sandforge::ObjectPool<Sandforge::PoolObjectBase> pool(*original.GetComponent<Sandforge::PoolObjectBase>(), size);
    for (int i = 1; i < size; ++i) pool.Get();

    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        Sandforge::PoolObjectBase& item = pool.Get();
        item.SetActive(false);
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    if (pool.pooledObjects.size() != static_cast<std::size_t>(size)) state.SkipWithError("the pool grew");
    state.counters["getNs"] = ns;
    Bench::KeepLowest("poolGetNs" + std::to_string(size), ns);
    Bench::ReportRatio("poolGetRatio", "poolGetNs20000", "poolGetNs100");
}

}  // namespace

BENCHMARK(PoolGet)->Arg(100)->Arg(20000)->Unit(benchmark::kNanosecond)->Repetitions(3)->ReportAggregatesOnly(true);
