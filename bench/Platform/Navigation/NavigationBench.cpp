// Navigation: a crowd of carriers walking a site from place to place, timed next to a bare
// DetourCrowd walking the same places with the same agents and settings in the same run,
// and the bake of the site's surface.
//
// The crowd's site is 40 x 40 m of ground with the footprints a full level has: stations, sell
// tables and quarry rocks, some turned. The bake and the rebuild are the shipped site's own.
//
// crowdUpdateUs: one NavigationWorld::Update with 200 agents walking (steering, braking,
//   turning, writing back to the transforms, handing out path requests).
// crowdRatio: that update over dtCrowd::update of an identical crowd on the same mesh.
// crowdUpdateAllocations: heap allocations in the steady updates (must be 0).
// navBakeMs: the bake of the shipped site's whole surface (every tile, Recast voxels to Detour).
// navRebuildMs: the rebuild one rock running empty causes on the shipped site: only the tiles
//   its chunks reach are baked again. The slowest of the site's rocks.
// Each time is the best of its repetitions (noise only adds time); the allocation figure is
// the worst.

#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "AllocationCounter.h"
#include "Figures.h"
#include "FramePhaseBench.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavMeshBuilder.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Sandforge/Stack/Stations/SandTable.h"
#include "SiteGame.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kAgents = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSiteHalf = 20.0f;
constexpr int kWarmUpFrames = 300;  // the crowd spreads out and every agent has a path
constexpr int kPlaces = 4096;
// As the game asks whether a carrier has arrived: within its stopping distance (0) + 0.1.
constexpr float kArrived = 0.1f;

struct Footprint {
    glm::vec3 center;
    glm::vec3 size;
    float yawDegrees;
};

// Two rows of stations with their sell tables, and the quarry's rocks in one corner.
const Footprint kSite[] = {
    {{-12, 1, -10}, {4, 2, 3}, 0},
    {{-4, 1, -10}, {4, 2, 3}, 0},
    {{4, 1, -10}, {4, 2, 3}, 0},
    {{12, 1, -10}, {4, 2, 3}, 0},
    {{-12, 1, 4}, {4, 2, 3}, 90},
    {{-4, 1, 4}, {4, 2, 3}, 90},
    {{4, 1, 4}, {4, 2, 3}, 30},
    {{12, 1, 4}, {4, 2, 3}, -30},
    {{-8, 0.5f, -3}, {2, 1, 1}, 0},
    {{0, 0.5f, -3}, {2, 1, 1}, 0},
    {{8, 0.5f, -3}, {2, 1, 1}, 0},
    {{0, 0.5f, 12}, {6, 1, 1.5f}, 0},
    {{-14, 0.6f, 13}, {1.2f, 1.2f, 1.2f}, 20},
    {{-11, 0.6f, 15}, {1.2f, 1.2f, 1.2f}, 45},
    {{-15, 0.6f, 16}, {1.2f, 1.2f, 1.2f}, 10},
    {{-12, 0.6f, 11}, {1.2f, 1.2f, 1.2f}, 70},
};

Platform::NavMeshSurface& BuildSite(Platform::Engine& engine) {
    Platform::Scene& scene = engine.ActiveScene();
    auto* surface = scene.CreateObject("Navigation").AddComponent<Platform::NavMeshSurface>();
    surface->SetSize({2 * kSiteHalf, 2 * kSiteHalf});
    for (const Footprint& f : kSite) {
        Platform::GameObject& station = scene.CreateObject("Station");
        station.GetTransform().SetPosition(f.center);
        station.GetTransform().SetRotation(glm::angleAxis(glm::radians(f.yawDegrees), glm::vec3(0, 1, 0)));
        station.AddComponent<Platform::NavMeshObstacle>()->SetSize(f.size);
    }
    engine.Step(kFrame);  // the surface bakes as it starts
    return *surface;
}

/// Random points that lie on the mesh (none inside an obstacle's footprint), the same every run.
std::vector<glm::vec3> Places(dtNavMesh& mesh) {
    dtNavMeshQuery query;
    query.init(&mesh, 256);
    const dtQueryFilter filter;
    const float reach[3] = {0.05f, 1.0f, 0.05f};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-kSiteHalf, kSiteHalf);
    std::vector<glm::vec3> places;
    while (static_cast<int>(places.size()) < kPlaces) {
        const glm::vec3 p(coordinate(random), 0.0f, coordinate(random));
        dtPolyRef ref = 0;
        glm::vec3 onMesh;
        query.findNearestPoly(&p.x, reach, &filter, &ref, &onMesh.x);
        if (ref != 0 && glm::distance(glm::vec2(p.x, p.z), glm::vec2(onMesh.x, onMesh.z)) < 1e-3f) {
            places.push_back(onMesh);
        }
    }
    return places;
}

/// Agent i starts at place i and walks to places i + 200, i + 400, ... in turn, in both crowds.
struct Walks {
    std::vector<glm::vec3> places;
    std::vector<int> legs = std::vector<int>(kAgents, 0);

    glm::vec3 Start(int agent) const { return places[static_cast<std::size_t>(agent)]; }
    glm::vec3 Next(int agent) {
        const int leg = ++legs[static_cast<std::size_t>(agent)];
        return places[static_cast<std::size_t>((agent + leg * kAgents) % kPlaces)];
    }
};

/// The engine's agents, sent on to their next place once they arrive.
struct EngineCrowd {
    Platform::Engine engine;
    std::vector<Platform::NavMeshAgent*> agents;
    Walks walks;

    EngineCrowd() {
        BuildSite(engine);
        walks.places = Places(engine.Navigation().Mesh());
        for (int i = 0; i < kAgents; ++i) {
            Platform::GameObject& carrier = engine.ActiveScene().CreateObject("Carrier");
            carrier.GetTransform().SetPosition(walks.Start(i));
            agents.push_back(carrier.AddComponent<Platform::NavMeshAgent>());
            agents.back()->SetDestination(walks.Next(i));
        }
    }

    void SendOn() {
        for (int i = 0; i < kAgents; ++i) {
            Platform::NavMeshAgent& agent = *agents[static_cast<std::size_t>(i)];
            if (agent.RemainingDistance() <= agent.StoppingDistance() + kArrived) agent.SetDestination(walks.Next(i));
        }
    }
};

/// The same agents, settings and places on a bare DetourCrowd over the engine's mesh.
struct BareCrowd {
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
    dtNavMeshQuery query;
    Walks walks;
    std::vector<glm::vec3> targets;

    explicit BareCrowd(EngineCrowd& twin) {
        dtNavMesh& mesh = twin.engine.Navigation().Mesh();
        Platform::NavigationWorld::InitCrowd(*crowd, kAgents, mesh);
        query.init(&mesh, 256);
        walks.places = twin.walks.places;
        for (int i = 0; i < kAgents; ++i) {
            const dtCrowdAgentParams params = Platform::NavigationWorld::CrowdParameters(
                *twin.agents[static_cast<std::size_t>(i)]);
            const glm::vec3 start = walks.Start(i);
            crowd->addAgent(&start.x, &params);
            targets.push_back(walks.Next(i));
            Request(i);
        }
    }

    void Request(int index) {
        const float reach[3] = {0.05f, 1.0f, 0.05f};
        dtPolyRef ref = 0;
        glm::vec3 onMesh;
        const glm::vec3& target = targets[static_cast<std::size_t>(index)];
        query.findNearestPoly(&target.x, reach, crowd->getFilter(0), &ref, &onMesh.x);
        crowd->requestMoveTarget(index, ref, &onMesh.x);
    }

    void SendOn() {
        for (int i = 0; i < kAgents; ++i) {
            const glm::vec3 position(crowd->getAgent(i)->npos[0], crowd->getAgent(i)->npos[1],
                                     crowd->getAgent(i)->npos[2]);
            if (glm::distance(position, targets[static_cast<std::size_t>(i)]) <= kArrived) {
                targets[static_cast<std::size_t>(i)] = walks.Next(i);
                Request(i);
            }
        }
    }
};

struct Best {
    double ours = 0.0;
    double bare = 0.0;
    double allocations = 0.0;
};

Best& CrowdBest() {
    static Best best;
    return best;
}

void CrowdUpdate(benchmark::State& state) {
    EngineCrowd ours;
    BareCrowd bare(ours);
    Platform::NavigationWorld& world = ours.engine.Navigation();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        ours.SendOn();
        Platform::FramePhaseBench::UpdateNavigation(world, kFrame);
        bare.SendOn();
        bare.crowd->update(kFrame, nullptr);
    }

    double oursSeconds = 0.0;
    double bareSeconds = 0.0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        ours.SendOn();
        bare.SendOn();
        const std::uint64_t before = Bench::AllocationCount();
        const Clock::time_point t0 = Clock::now();
        Platform::FramePhaseBench::UpdateNavigation(world, kFrame);
        const Clock::time_point t1 = Clock::now();
        allocations += Bench::AllocationCount() - before;
        bare.crowd->update(kFrame, nullptr);
        const Clock::time_point t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double frames = static_cast<double>(state.iterations());
    const double oursUs = 1e6 * oursSeconds / frames;
    const double bareUs = 1e6 * bareSeconds / frames;
    state.counters["bareUs"] = bareUs;
    state.counters["allocations"] = static_cast<double>(allocations);

    Best& best = CrowdBest();
    if (best.ours == 0.0 || oursUs < best.ours) best.ours = oursUs;
    if (best.bare == 0.0 || bareUs < best.bare) best.bare = bareUs;
    best.allocations = std::max(best.allocations, static_cast<double>(allocations));
    Bench::ReportFigure("crowdUpdateUs", best.ours);
    Bench::ReportFigure("crowdRatio", best.ours / best.bare);
    Bench::ReportFigure("crowdUpdateAllocations", best.allocations);
}

Platform::NavMeshSurface* FindSurface(Platform::Engine& engine) {
    Platform::NavMeshSurface* surface = nullptr;
    engine.ActiveScene().ForEach([&](Platform::GameObject& object) {
        if (surface == nullptr) surface = object.GetComponent<Platform::NavMeshSurface>();
    });
    return surface;
}

/// The shipped site, past its first rebuild (1 s after the start); null when it did not start.
Platform::NavMeshSurface* StartSite(Bench::SiteGame& game, benchmark::State& state) {
    Platform::Engine* engine = game.GetEngine();
    if (engine == nullptr) {
        state.SkipWithError("the default level did not start");
        return nullptr;
    }
    for (int i = 0; i < 90; ++i) engine->Step(kFrame);
    Platform::NavMeshSurface* surface = FindSurface(*engine);
    if (surface == nullptr) state.SkipWithError("the default level has no NavMeshSurface");
    return surface;
}

double Milliseconds(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

void NavBake(benchmark::State& state) {
    Bench::SiteGame game("navbake", false);
    Platform::NavMeshSurface* surface = StartSite(game, state);
    if (surface == nullptr) return;
    double best = 1e300;
    for (auto _ : state) {
        surface->SetEnabled(false);  // drops every tile
        const Clock::time_point start = Clock::now();
        surface->SetEnabled(true);  // bakes them all
        best = std::min(best, Milliseconds(Clock::now() - start));
    }
    state.counters["tiles"] = surface->RebuiltTiles();
    state.counters["polygons"] = surface->PolygonCount();
    Bench::KeepLowest("navBakeMs", best);
}

/// The rebuild after a rock of the site runs empty: its chunks, the obstacles, are gone. Each
/// rock's best time over the repetitions; the figure is the slowest rock's.
void NavRebuild(benchmark::State& state) {
    Bench::SiteGame game("navrebuild", false);
    Platform::NavMeshSurface* surface = StartSite(game, state);
    if (surface == nullptr) return;
    std::vector<Platform::GameObject*> rocks;
    game.GetEngine()->ActiveScene().ForEach([&](Platform::GameObject& object) {
        if (object.GetComponent<Sandforge::SandTable>() != nullptr && object.ActiveInHierarchy())
            rocks.push_back(&object);
    });
    if (rocks.empty()) {
        state.SkipWithError("the default level has no rock in play");
        return;
    }
    const auto showChunks = [](Platform::GameObject& rock, bool shown) {
        for (Platform::Transform* chunk : rock.GetTransform().Children()) chunk->gameObject().SetActive(shown);
    };
    std::vector<double> best(rocks.size(), 1e300);
    int tiles = 0;
    for (auto _ : state) {
        for (std::size_t r = 0; r < rocks.size(); ++r) {
            showChunks(*rocks[r], false);
            const Clock::time_point start = Clock::now();
            surface->Rebuild();
            best[r] = std::min(best[r], Milliseconds(Clock::now() - start));
            tiles = std::max(tiles, surface->RebuiltTiles());
            showChunks(*rocks[r], true);
            surface->Rebuild();
        }
    }
    state.counters["rocks"] = static_cast<double>(rocks.size());
    state.counters["mostTiles"] = tiles;
    Bench::KeepLowest("navRebuildMs", *std::max_element(best.begin(), best.end()));
}

}  // namespace

BENCHMARK(CrowdUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NavBake)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(NavRebuild)->Unit(benchmark::kMillisecond)->Iterations(20);
