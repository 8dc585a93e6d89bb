#pragma once
// Module Navigation. Owns navigation surfaces, obstacles and agents over Recast/Detour.
// Uses Core, Scene.
//
// The navigation of one Engine: a Detour mesh of square tiles (kTileWidth on a side) holding
// every baked NavMeshSurface, each surface in a layer of its own, the NavMeshObstacles the next
// bake carves out, and a DetourCrowd that steers every enabled NavMeshAgent. A rebuild bakes
// again only the tiles whose obstacles changed (or all of a surface that moved or changed its
// settings); agents on a rebuilt tile are placed again and plan anew, the others keep their
// paths (the crowd plans anew for one whose path runs into a rebuilt tile). Update() runs once
// per frame inside Engine::Step, after the components' updates, every-frame streams and timers
// and before the routines, so routines and LateUpdate see this frame's positions. It hands a few waiting path requests
// to the crowd, steps the crowd, and writes positions, turns, remaining distances and arrivals back to the agents.
/// Owned by the Engine; surfaces, obstacles and agents register themselves while enabled and
/// are never owned. Update calls no game code. A steady frame allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Navigation/NavMeshBuilder.h"

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;
class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Platform {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationWorld {
public:
    static constexpr int kMaxSurfaces = 32;
    /// The side of a navigation tile in metres; the grid's lines lie at whole multiples of it.
    /// A surface's cells are this over a whole number (its cell size, rounded to fit).
    static constexpr float kTileWidth = 5.0f;
    /// Tiles the mesh holds at once, over all surfaces; a surface that needs more is not baked.
    static constexpr int kMaxTiles = 1 << 12;
    /// Memory the tiles may keep their bare ground in between bakes (about 18 KB a tile at the
    /// default sizes); tiles beyond it rasterise the ground at every bake.
    static constexpr std::size_t kKeptGroundBytes = 16u << 20;
    /// Path requests handed to the crowd per frame: a wave of new destinations is spread over
    /// a few frames instead of planning every path in one. (Agents that a rebuild moved plan
    /// at once.)
    static constexpr int kPathRequestsPerFrame = 8;
    /// How far from a surface a position or destination may be and still be placed on it.
    static constexpr float kPlacementReach = 2.0f;

    NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;
    ~NavigationWorld();

    bool HasMesh() const { return tileCount_ > 0; }
    int TileCount() const { return tileCount_; }

    /// The Detour mesh of every baked surface, and the crowd set-up agents walk with: a bare
    /// DetourCrowd made with InitCrowd and CrowdParameters walks the same way (the benchmark
    /// compares against one).
    dtNavMesh& Mesh() { return *mesh_; }
    static bool InitCrowd(dtCrowd& crowd, int capacity, dtNavMesh& mesh);
    static dtCrowdAgentParams CrowdParameters(const NavMeshAgent& agent);

    /// The corners of the shortest walk over the mesh from `start` to the surface point
    /// nearest `end`, `start`'s own point first, at most `capacity` of them (a longer path
    /// is cut short). 0 when either end is off every surface. Allocates nothing.
    int FindPath(glm::vec3 start, glm::vec3 end, glm::vec3* corners, int capacity);

private:
    friend class Engine;
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;
    friend struct FramePhaseBench;  // the benchmarks time single phases

    /// One crowd step of `deltaTime` game seconds; nothing moves while the game is paused.
    void Update(float deltaTime);

    // Called by the navigation components.
    /// Bakes the surface's tiles whose ground or obstacles differ from their last bake.
    void BakeSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    /// Drops the surface's mesh without touching the agents (for a surface freed without its
    /// hooks, when the objects around it may be gone already).
    void ForgetSurface(NavMeshSurface& surface);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    /// Takes `member` out of `list` by moving the last entry into its place, and clears its
    /// link to this world.
    template <class T>
    static void Unlist(std::vector<T*>& list, T& member);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void ApplyParameters(const NavMeshAgent& agent);
    /// True when `target` is near a surface, or when nothing is baked yet (the level's first
    /// bake comes when its surfaces start; the request is resolved then).
    bool AcceptsDestination(glm::vec3 target) const;
    bool IsNearSurface(glm::vec3 point) const;
    /// Puts the agent on the surface point nearest to `position`; off every surface, it is
    /// taken off the mesh (and placed again when a bake or a move brings ground near).
    bool PlaceAgent(NavMeshAgent& agent, glm::vec3 position);
    void MoveAgent(NavMeshAgent& agent, glm::vec3 offset);
    /// The agent's distance to the end of its path, walking the whole corridor.
    float PathRemaining(const NavMeshAgent& agent);

    struct DetourFree {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
        void operator()(dtCrowd* crowd) const;
    };
    static constexpr int kMaxStraightPath = 64;

    /// One surface's tiles: the block of the grid its ground covers, and per tile what it was
    /// last baked from.
    struct SurfaceTiles {
        struct Tile {
            std::uint64_t obstacles = 0;  // a key of the footprints that reach it
            int polygons = 0;
            bool baked = false;
            NavMeshTileGround ground;  // kept while kKeptGroundBytes allows
        };
        NavMeshSurface* surface = nullptr;
        std::uint64_t groundKey = 0;  // the ground's corners and the bake settings
        int minX = 0;
        int minY = 0;
        int columns = 0;
        int rows = 0;
        std::vector<Tile> tiles;  // row by row
    };

    void CreateCrowd(int capacity);
    /// Takes every tile of the surface out of the mesh.
    void ClearTiles(SurfaceTiles& slot, int layer);
    void RemoveTile(int x, int y, int layer);
    /// Fills footprints_ and their keys and bounds from the active obstacles.
    void GatherFootprints();
    /// After the mesh changed: agents whose ground went away are placed again and plan anew.
    void RefreshAgents();
    void RequestPaths();
    void RequestPath(NavMeshAgent& agent);
    float MaxSpeedNow(const NavMeshAgent& agent) const;
    /// Stopped, arrived or without a destination. A standing agent samples no velocities (the
    /// walking ones still steer round it and keep clear of it).
    static bool Stands(const NavMeshAgent& agent);
    /// Before a crowd step: each agent that stands still, with nothing that may move within its
    /// neighbour reach and touching none, is still; one that a step from the same place,
    /// polygon and mesh left unmoved sits this step out, as the crowd would leave it where it
    /// is. The crowd still sees it as a neighbour. Every other still agent is watched through
    /// the step to see whether it stays put.
    void SettleStanding(float deltaTime);
    /// After the crowd step: the agents that sat it out are part of the crowd again, and a
    /// still agent the step left unmoved is settled.
    void AfterStep();
    /// An agent as the rest sees it in this frame's order along x.
    struct Sweep {
        NavMeshAgent* agent = nullptr;
        dtCrowdAgent* member = nullptr;  // null while it is off the mesh
        float x = 0.0f;
        bool still = false;   // stands, and nothing unsteady is within its reach
        bool asleep = false;  // sits this crowd step out
    };
    /// True when `other` is within the neighbour reach of still agent `still`.
    static bool Reaches(const Sweep& still, const Sweep& other);
    /// True when agent `sweep_[index]` touches another, looking `window` along x either side.
    bool Touches(std::size_t index, float window) const;
    static bool InFinalApproach(const NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent, float deltaTime);

    std::unique_ptr<dtNavMesh, DetourFree> mesh_;
    std::unique_ptr<dtNavMeshQuery, DetourFree> query_;
    std::unique_ptr<dtCrowd, DetourFree> crowd_;
    const dtQueryFilter* filter_ = nullptr;
    int crowdCapacity_ = 0;
    int tileCount_ = 0;
    std::uint32_t tileChanges_ = 0;  // counts every tile added to or taken off the mesh
    std::size_t keptGroundBytes_ = 0;
    std::size_t requestCursor_ = 0;
    std::array<SurfaceTiles, kMaxSurfaces> slots_{};
    std::vector<NavMeshAgent*> agents_;
    std::vector<Sweep> sweep_;           // every agent, in order along x as of the last frame
    std::vector<std::size_t> unsteady_;  // places in sweep_ whose reach is still to be followed
    std::vector<NavMeshObstacle*> obstacles_;
    // Bake scratch: the obstacles' footprints, a key of each and its bounds on the xz plane
    // (min x, min z, max x, max z), and the keys of a surface's tiles now.
    std::vector<NavMeshFootprint> footprints_;
    std::vector<std::uint64_t> footprintKeys_;
    std::vector<std::array<float, 4>> footprintBounds_;
    std::vector<std::uint64_t> tileKeys_;
    std::vector<NavMeshFootprint> tileFootprints_;
    struct PathPolygons;  // the polygon corridor of FindPath and its last end, in Detour's own types

    std::array<float, kMaxStraightPath * 3> straightPath_{};
    std::unique_ptr<PathPolygons> pathPolygons_;
};

}  // namespace Platform
