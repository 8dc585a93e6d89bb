// Loading the default level against its limit, nlohmann::json parsing the same files:
// sceneLoadMs reads levels/site.json and every template and data asset it and its waking
// objects load, creates and wires its objects and makes the scene live, in a fresh engine
// (so nothing is cached); jsonParseMs reads and parses those same files and nothing else. Each
// figure is the best of its iterations (noise only adds time). Run from the project folder.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr const char* kLevel = "levels/site.json";

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Loads the level into `engine` and makes it live; false with the reason in *error.
bool LoadLevel(Platform::Engine& engine, std::string* error) {
    std::unique_ptr<Platform::Scene> scene = Platform::SceneLoader::LoadFile(engine.GetResources(), kLevel, error);
    if (scene == nullptr) return false;
    engine.ReplaceActiveScene(std::move(scene));
    return true;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void SceneLoad(benchmark::State& state) {
    double best = 1e300;
    for (auto _ : state) {
        Platform::Engine engine{Sandforge::GameTypes()};
        std::string error;
        const Clock::time_point start = Clock::now();
        if (!LoadLevel(engine, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double ms = Milliseconds(Clock::now() - start);
        state.SetIterationTime(ms / 1e3);
        best = std::min(best, ms);
    }
    Bench::KeepLowest("sceneLoadMs", best);
    Bench::ReportRatio("sceneLoadRatio", "sceneLoadMs", "jsonParseMs");
}

void JsonParse(benchmark::State& state) {
    // The files are the ones a load reads: the level and what its objects load on waking.
    std::vector<std::string> files{kLevel};
    {
        Platform::Engine engine{Sandforge::GameTypes()};
        std::string error;
        if (!LoadLevel(engine, &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (const auto& file : engine.GetResources().Files()) files.push_back(file.string());
    }
    double best = 1e300;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const std::string& file : files) {
            json document = json::parse(ReadText(file));
            benchmark::DoNotOptimize(document);
        }
        const double ms = Milliseconds(Clock::now() - start);
        state.SetIterationTime(ms / 1e3);
        best = std::min(best, ms);
    }
    state.counters["files"] = static_cast<double>(files.size());
    Bench::KeepLowest("jsonParseMs", best);
    Bench::ReportRatio("sceneLoadRatio", "sceneLoadMs", "jsonParseMs");
}

}  // namespace

BENCHMARK(SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(JsonParse)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
