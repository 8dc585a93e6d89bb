// Items changing hands and the task dispatcher. handOverNs: one item from a carrier's
// stack onto a station and back, with the flights and settling routines it starts, per
// item. dispatchUs: one watcher request served with 100 stations and 100 carriers
// registered, the match last in both lists (the walk the dispatcher cannot cut short);
// dispatchScaling: the same with 1,000 of each, over the 100 case.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/TaskManager.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/RegisterGameTypes.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/Tasks/FollowTask.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kBaseCount = 100;

/// A computer-driven carrier that only takes its tasks.
class BenchCarrier final : public Sandforge::Deliver {
public:
    void Swap() override {}
    void StatWorking() override { OnWay = true; }
};

/// The game's types and the bench's carrier, registered once and sealed.
const Platform::TypeRegistry& BenchTypes() {
    static const Platform::TypeRegistry types = [] {
        Platform::TypeRegistry registry;
        Platform::RegisterPlatformTypes(registry);
        Sandforge::RegisterGameTypes(registry);
        registry.RegisterComponent<BenchCarrier, Sandforge::Deliver>("BenchCarrier");
        registry.Seal();
        return registry;
    }();
    return types;
}

/// A station with a vertical pile, written as the level files write it.
json StationObject(const std::string& name, float x, const char* action, const char* product, int max) {
    return {{"name", name},
            {"position", {x, 0, 0}},
            {"components", json::array({{{"type", "SwapTable"},
                                         {"_actionForAI", action},
                                         {"_typeSwappingProduct", product},
                                         {"_maxCount", max},
                                         {"_stackPlace", name + "/Pile#VerticalStackPlace"}}})},
            {"children", json::array({{{"name", "Pile"},
                                       {"components", json::array({{{"type", "VerticalStackPlace"},
                                                                    {"_stackPoint", name + "/Pile"}}})}}})}};
}

/// A ring item with the point where the next item rests on it.
json RingObject(const std::string& name) {
    return {{"name", name},
            {"components", json::array({{{"type", "StackObject"}, {"upPoint", name + "/Up"}},
                                        {{"type", "GlassProduct"}, {"_productType", "Ring"}, {"price", 15}}})},
            {"children", json::array({{{"name", "Up"}, {"position", {0, 0.08, 0}}}})}};
}

/// The shared Data without a player template: the stations and the dispatcher need no more.
std::filesystem::path MinimalResources() {
    std::filesystem::path root = std::filesystem::temp_directory_path() / "sandforge-stack-bench";
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "Database.json") << R"({"type": "Data"})";
    return root;
}

/// An engine running `objects` as its level.
void StartLevel(Platform::Engine& engine, const json& objects) {
    engine.GetResources().SetRoot(MinimalResources());
    std::string error;
    auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), json{{"objects", objects}}.dump(), "bench",
                                                 &error);
    if (!scene) throw std::runtime_error(error);
    engine.ReplaceActiveScene(std::move(scene));
    engine.Step(kFrame);
}

void HandOver(benchmark::State& state) {
    constexpr int kItems = 32;
    constexpr int kSettleFrames = 8;  // flight and settling at the default 0.05 s each
    Platform::Engine engine{BenchTypes()};
    json objects = json::array({StationObject("Sell", 3.0f, "put", "Ring", kItems)});
    objects.push_back(
        {{"name", "Hands"}, {"components", json::array({{{"type", "VerticalStackPlace"}, {"_stackPoint", "Hands"}}})}});
    for (int i = 0; i < kItems; ++i) objects.push_back(RingObject("Ring" + std::to_string(i)));
    StartLevel(engine, objects);
    auto& table = *engine.ActiveScene().Find("Sell")->GetComponent<Sandforge::SwapTable>();
    auto& hands = *engine.ActiveScene().Find("Hands")->GetComponent<Sandforge::VerticalStackPlace>();
    hands.MaxCountStack = kItems;
    for (int i = 0; i < kItems; ++i) {
        hands.PutObject(engine.ActiveScene().Find("Ring" + std::to_string(i))->GetComponent<Sandforge::StackObject>());
    }
    for (int f = 0; f < kSettleFrames; ++f) engine.Step(kFrame);

    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        for (int i = 0; i < kItems; ++i) table.PutToStack(Sandforge::ProductType::Ring, &hands);
        for (int f = 0; f < kSettleFrames; ++f) engine.Step(kFrame);
        for (int i = 0; i < kItems; ++i) table.GetFromStack(Sandforge::ProductType::Ring, &hands, false);
        for (int f = 0; f < kSettleFrames; ++f) engine.Step(kFrame);
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      (static_cast<double>(state.iterations()) * kItems);
    if (hands.GetCount() != kItems || table.Count() != 0) state.SkipWithError("items were lost on the way");
    state.counters["itemNs"] = ns;
    Bench::KeepLowest("handOverNs", ns);
}

std::map<int, double>& BestDispatchUs() {
    static std::map<int, double> best;
    return best;
}

void Dispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Platform::Engine engine{BenchTypes()};
    // Every station but the last trades another product; the last one partners the request.
    json objects = json::array();
    for (int i = 0; i < count - 1; ++i) {
        objects.push_back(StationObject("Depot" + std::to_string(i), static_cast<float>(i), "put", "Ruby", 10));
    }
    objects.push_back(StationObject("Sell", -5.0f, "put", "Ring", 10));
    json exit = StationObject("Exit", -10.0f, "get", "Ring", 10);
    exit["components"].push_back({{"type", "FollowTask"},
                                  {"_condition", "Both"},
                                  {"_deliveryType", "Worker"},
                                  {"_table", "Exit#SwapTable"},
                                  {"_delay", 1000.0}});
    objects.push_back(exit);
    // Every carrier but the last is of another kind.
    for (int i = 0; i < count; ++i) {
        objects.push_back({{"name", "Carrier" + std::to_string(i)},
                           {"components", json::array({{{"type", "BenchCarrier"},
                                                        {"_deliverType", i + 1 < count ? "Buyer" : "Worker"}}})}});
    }
    StartLevel(engine, objects);

    Sandforge::Data& data = *Sandforge::DataController(engine).GetData();
    Platform::Scene& scene = engine.ActiveScene();
    for (int i = 0; i < count; ++i) {
        data.Task().AddDeliver(scene.Find("Carrier" + std::to_string(i))->GetComponent<BenchCarrier>());
    }
    auto& worker = *scene.Find("Carrier" + std::to_string(count - 1))->GetComponent<BenchCarrier>();
    auto& sell = *scene.Find("Sell")->GetComponent<Sandforge::SwapTable>();
    auto& exitTable = *scene.Find("Exit")->GetComponent<Sandforge::SwapTable>();
    auto& watcher = *scene.Find("Exit")->GetComponent<Sandforge::FollowTask>();
    const auto request = Sandforge::MessageTask::Create(&watcher, Sandforge::TableAction::get);
    Platform::MessageBus& bus = engine.Bus();

    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        bus.Publish(request);
        // Back to idle for the next request; cheap next to the walk.
        worker.OnWay = false;
        worker.Tasks.clear();
        sell.isDeliverOnWay = false;
        exitTable.isDeliverOnWay = false;
    }
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    bus.Publish(request);
    if (worker.Tasks.size() != 2 || worker.Tasks[1].table.Get() != &sell) state.SkipWithError("request not served");

    double& best = BestDispatchUs()[count];
    if (best == 0.0 || us < best) best = us;
    const auto& all = BestDispatchUs();
    const auto base = all.find(kBaseCount);
    if (base == all.end()) return;
    Bench::ReportFigure("dispatchUs", base->second);
    const auto large = all.find(10 * kBaseCount);
    if (large != all.end()) Bench::ReportFigure("dispatchScaling", large->second / base->second);
}

}  // namespace

BENCHMARK(HandOver)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(Dispatch)
    ->Arg(kBaseCount)
    ->Arg(10 * kBaseCount)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
