// The shipped site as it is played, and the same site ten and a hundred times as busy.
//
// siteFrameUsMean, siteFrameUsMax: 3600 s of --autoplay on the default level from a fresh save,
//   the logic of each frame after the first (as the report's logicUs counts it), best of two
//   runs (noise only adds time).
// stressFrameUs<N>: the mean logic frame of that site after its 3600 s, with carriers added by
//   the benchmark until N carry goods (workers, sellers and buyers in the site's own proportions,
//   1 : 1 : 4) and 20,000 items lying on 40 piles: the best of five 2 s windows of play after
//   5 s of settling in. N is 8 (the site as it is), 30, 100, 300 and 1,000; the five sites run
//   side by side and take their windows in turns.
// stressScaling: stressFrameUs1000 / stressFrameUs100.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Figures.h"
#include "LogicTimes.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Scene/Instantiate.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Delivers/DeliverWorkerAI.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "SiteGame.h"

namespace {

using Clock = LogicTimes::Clock;
constexpr double kFrame = 1.0 / 60.0;
constexpr long kSiteFrames = 3600 * 60;
// The busy site starts from the first site played this long: every zone is open and the staff
// hired, and the built-in player is still some minutes from its last station (about 23 minutes),
// after which the next site replaces the first and its carriers.
constexpr long kBusySiteFrames = 20 * 60 * 60;
// The busy site's frames are measured in windows of 2 s, the best window counting (noise only
// adds time, and a shared machine adds it in bursts).
constexpr int kWindows = 5;
constexpr long kWindowFrames = 2 * 60;

/// Runs `frames` frames, each timed.
void Play(Platform::Engine& engine, long frames, LogicTimes& times) {
    for (long i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        engine.Step(kFrame);
        times.Record(Clock::now() - start, engine.SceneLoads());
    }
}

void SiteFrame(benchmark::State& state) {
    for (auto _ : state) {
        Bench::SiteGame game("site", true);
        if (game.GetEngine() == nullptr) {
            state.SkipWithError("the default level did not start");
            return;
        }
        LogicTimes times;
        Play(*game.GetEngine(), kSiteFrames, times);
        state.counters["p99Us"] = times.P99Us();
        Bench::KeepLowest("siteFrameUsMean", times.MeanUs());
        Bench::KeepLowest("siteFrameUsMax", times.MaxUs());
    }
}

/// Copies of the level's own carriers, taken before they first start (so with empty hands),
/// kept under an inactive holder until they are placed.
struct Carriers {
    Platform::GameObject* worker = nullptr;
    Platform::GameObject* seller = nullptr;
    Platform::GameObject* buyer = nullptr;
};

Carriers KeepCarriers(Platform::Engine& engine) {
    Platform::Scene& scene = engine.ActiveScene();
    Platform::GameObject& holder = scene.CreateObject("BenchCarriers");
    holder.SetActive(false);
    const auto keep = [&](const char* path) -> Platform::GameObject* {
        const Platform::GameObject* original = scene.Find(path);
        return original != nullptr ? &Platform::Instantiate(*original, &holder.GetTransform()) : nullptr;
    };
    return {keep("Zone2/StaffRoom/Worker"), keep("Zone2/StaffRoom/Seller"), keep("Zone1/Buyers/Buyer1")};
}

/// A random place on the walkable ground, the same every run.
glm::vec3 WalkablePlace(Platform::Engine& engine, std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-18.0f, 18.0f);
    std::array<glm::vec3, 1> corner{};
    for (;;) {
        const glm::vec3 p(coordinate(random), 0.0f, coordinate(random));
        if (engine.Navigation().FindPath(p, p, corner.data(), 1) == 1 && glm::distance(corner[0], p) < 0.2f)
            return corner[0];
    }
}

int CountCarriers(Platform::Engine& engine) {
    int count = 0;
    engine.ActiveScene().ForEach([&](Platform::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (object.GetComponent<Sandforge::DeliverWorkerAI>() != nullptr ||
            object.GetComponent<Sandforge::BuyerAI>() != nullptr) {
            ++count;
        }
    });
    return count;
}

/// 20,000 items, copies of the site's products, handed to 40 piles along the site's edges.
void LayItemsOnPiles(Platform::Engine& engine) {
    std::vector<const Platform::GameObject*> kinds;
    for (const char* path : {"Items/Emerald", "Items/Ring", "Items/Tiara", "Items/Ruby", "Items/Sand"}) {
        if (const Platform::GameObject* item = engine.GetResources().LoadTemplate(path)) kinds.push_back(item);
    }
    if (kinds.empty()) return;
    constexpr int kPiles = 40;
    constexpr int kPerPile = 500;
    for (int p = 0; p < kPiles; ++p) {
        const float along = -19.0f + 38.0f * static_cast<float>(p % 10) / 9.0f;
        const std::array<glm::vec3, 4> sides = {glm::vec3(along, 0, -19.5f), glm::vec3(along, 0, 19.5f),
                                                glm::vec3(-19.5f, 0, along), glm::vec3(19.5f, 0, along)};
        Platform::GameObject& pileObject = engine.ActiveScene().CreateObject("BenchPile" + std::to_string(p));
        pileObject.GetTransform().SetPosition(sides[static_cast<std::size_t>(p / 10)]);
        auto* pile = pileObject.AddComponent<Sandforge::VerticalStackPlace>();
        pile->MaxCountStack = kPerPile;
        for (int i = 0; i < kPerPile; ++i) {
            const Platform::GameObject& kind = *kinds[static_cast<std::size_t>(i) % kinds.size()];
            Platform::GameObject& item = Platform::Instantiate(kind, pileObject.GetTransform().Position(),
                                                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            pile->PutObject(item.GetComponent<Sandforge::StackObject>());
        }
    }
}

/// The late site with `carriers` carriers and the items on piles, settled in.
struct BusySite {
    explicit BusySite(int carriers) : game("stress" + std::to_string(carriers), true) {
        Platform::Engine* engine = game.GetEngine();
        if (engine == nullptr) return;
        const Carriers kept = KeepCarriers(*engine);
        if (kept.worker == nullptr || kept.seller == nullptr || kept.buyer == nullptr) return;
        LogicTimes unused;
        Play(*engine, kBusySiteFrames, unused);
        LayItemsOnPiles(*engine);
        // Workers, sellers and buyers as the site has them: one worker and one seller to four
        // buyers.
        std::mt19937 random(5);
        for (int have = CountCarriers(*engine), turn = 0; have < carriers; ++have, ++turn) {
            const Platform::GameObject& original = turn % 6 == 0   ? *kept.worker
                                                   : turn % 6 == 1 ? *kept.seller
                                                                   : *kept.buyer;
            Platform::Instantiate(original, WalkablePlace(*engine, random), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        Play(*engine, 5 * 60, unused);
        ready = true;
    }

    Bench::SiteGame game;
    bool ready = false;
};

void StressFrame(benchmark::State& state) {
    for (auto _ : state) {
        // All sites stand side by side and take their windows in turns, so that a busy spell
        // of the machine falls on all of them alike.
        std::vector<std::unique_ptr<BusySite>> sites;
        const std::array<int, 5> counts = {8, 30, 100, 300, 1000};
        for (const int carriers : counts) {
            sites.push_back(std::make_unique<BusySite>(carriers));
            if (!sites.back()->ready) {
                state.SkipWithError("the default level did not start, or has no carriers to copy");
                return;
            }
        }
        for (int window = 0; window < kWindows; ++window) {
            for (std::size_t i = 0; i < counts.size(); ++i) {
                LogicTimes times;
                Play(*sites[i]->game.GetEngine(), kWindowFrames, times);
                Bench::KeepLowest("stressFrameUs" + std::to_string(counts[i]), times.MeanUs());
            }
        }
        for (std::size_t i = 0; i < counts.size(); ++i) {
            state.counters["carriers" + std::to_string(counts[i])] = CountCarriers(*sites[i]->game.GetEngine());
        }
    }
    Bench::ReportRatio("stressScaling", "stressFrameUs1000", "stressFrameUs100");
}

}  // namespace

BENCHMARK(SiteFrame)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(StressFrame)->Unit(benchmark::kSecond)->Iterations(1);
