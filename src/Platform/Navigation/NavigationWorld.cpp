#include "Platform/Navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <glm/geometric.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavMeshSurface.h"

namespace Platform {
namespace {

// The grid's origin, far enough out that every playable place has positive tile coordinates;
// Detour finds tiles by where they lie, so the origin only needs to be a line of the grid.
constexpr float kGridOrigin = -1000.0f * NavigationWorld::kTileWidth;
constexpr int kNodePoolSize = 2048;
// DetourCrowd sizes its neighbour grid cells (3 x this) and its own re-placement reach (2 x
// this) from the largest agent radius it is given: 1.5 m cells, so that a neighbour query (1.4
// to 2 m around an agent) reads few cells beyond its reach.
constexpr float kCrowdGridRadius = 0.5f;
constexpr int kInitialCrowdCapacity = 64;
constexpr float kPlacementHalfHeight = 4.0f;

// Within this beyond its stopping distance an agent has arrived: braking and the crowd's own
// slowdown near the goal approach that point only gradually.
constexpr float kArrivalTolerance = 0.05f;
// An arrived agent pushed this much beyond its stopping distance walks back. Kept below the 0.1
// the game allows when it asks whether a carrier has arrived, so none is left standing short.
constexpr float kResumeSlack = 0.08f;
// Below this speed an agent keeps its facing (no spinning on the spot while it settles).
constexpr float kTurnMinSpeed = 0.1f;
// Added to the crowd's own neighbour reach, height overlap and touching distance when the rest
// looks for what is near a standing agent, so that rounding never hides one the crowd finds.
constexpr float kRestMargin = 0.01f;

// Velocity sampling: 5 directions x 2 rings, not refined (11 samples, the Recast demo's "low"
// quality), against neighbours and walls within 4 radii (2 m for a standard agent). With 200
// agents walking a 40 x 40 m site this costs under a third of the highest quality (7 x 3, 3
// refinements, 12 radii) and brings nearly as many agents to their places in the same time:
// each frame samples afresh, and the collision pass keeps bodies apart either way.
constexpr unsigned char kAvoidanceDivs = 5;
constexpr unsigned char kAvoidanceRings = 2;
constexpr unsigned char kAvoidanceDepth = 1;
constexpr float kCollisionRangeRadii = 4.0f;
// Within this many radii of its path's end an agent steers straight in without velocity
// sampling: the sampling keeps a body a radius away from every wall, and the mesh already
// keeps it that far, so places beside a station or at the edge would stay out of reach.
constexpr float kFinalApproachRadii = 2.0f;
constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr float kPathOptimisationRadii = 30.0f;

// Avoidance priority bands (0-24, 25-49, 50-74, 75-99): the less important an agent, the
// more it weighs a coming collision and its sidestep, so the more it gives way.
// (DetourCrowd's separation steering is left off: near a destination it outweighs the slow
// final approach and holds agents short of their places when others stand close by.)
constexpr int kPriorityBands = 4;
constexpr float kBandWeightToi[kPriorityBands] = {1.0f, 2.0f, 2.5f, 3.5f};
constexpr float kBandWeightSide[kPriorityBands] = {0.25f, 0.5f, 0.75f, 1.0f};

int BandOf(int priority) { return std::clamp(priority, 0, 99) * kPriorityBands / 100; }

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

// Keys of what a tile is baked from: the bits of every number that goes into it, mixed.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t Hash(std::uint64_t key, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Mix(key ^ bits);
}

std::uint64_t KeyOf(const NavMeshFootprint& footprint) {
    std::uint64_t key = Mix(static_cast<std::uint64_t>(footprint.count));
    for (int i = 0; i < footprint.count; ++i) {
        key = Hash(Hash(key, footprint.points[static_cast<std::size_t>(i)].x),
                   footprint.points[static_cast<std::size_t>(i)].z);
    }
    return Hash(Hash(key, footprint.bottom), footprint.top);
}

std::uint64_t GroundKey(const std::array<glm::vec3, 4>& corners, const NavMeshBakeSettings& settings) {
    std::uint64_t key = 0;
    for (const glm::vec3& corner : corners) key = Hash(Hash(Hash(key, corner.x), corner.y), corner.z);
    for (const float value :
         {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight, settings.agentMaxClimb}) {
        key = Hash(key, value);
    }
    return key;
}

/// The tile column (or row) that holds `coordinate`.
int TileOf(float coordinate) {
    return static_cast<int>(std::floor((coordinate - kGridOrigin) / NavigationWorld::kTileWidth));
}

float TileStart(int tile) { return kGridOrigin + static_cast<float>(tile) * NavigationWorld::kTileWidth; }

/// The surface point nearest to `point` within the placement reach. Most points lie on the
/// surface already (a walker's own place), so a narrow box around the point is searched first:
/// a polygon found there no further than the box's half width is the one the whole reach finds
/// too, since any polygon as near reaches into the narrow box and is visited in the same order.
bool Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 point, dtPolyRef* ref,
          glm::vec3* onMesh) {
    constexpr float kNarrow = 0.25f;
    const float narrow[3] = {kNarrow, kPlacementHalfHeight, kNarrow};
    *ref = 0;
    query.findNearestPoly(&point.x, narrow, &filter, ref, &onMesh->x);
    if (*ref != 0 && glm::distance(point, *onMesh) < kNarrow * 0.9f) return true;
    const float reach[3] = {NavigationWorld::kPlacementReach, kPlacementHalfHeight, NavigationWorld::kPlacementReach};
    *ref = 0;
    query.findNearestPoly(&point.x, reach, &filter, ref, &onMesh->x);
    return *ref != 0;
}

}  // namespace

struct NavigationWorld::PathPolygons {
    static constexpr int kCapacity = 256;
    std::array<dtPolyRef, kCapacity> refs{};
    // The end last asked for and where it snapped to, while no tile has changed since: the
    // built-in player asks for the same end frame after frame as it walks.
    bool endKnown = false;
    glm::vec3 end{0.0f};
    std::uint32_t endTileChanges = 0;
    dtPolyRef endRef = 0;
    glm::vec3 endOnMesh{0.0f};
};

void NavigationWorld::DetourFree::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavigationWorld::DetourFree::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
void NavigationWorld::DetourFree::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

NavigationWorld::NavigationWorld()
    : mesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()), pathPolygons_(std::make_unique<PathPolygons>()) {
    dtNavMeshParams params{};
    params.orig[0] = kGridOrigin;
    params.orig[2] = kGridOrigin;
    params.tileWidth = kTileWidth;
    params.tileHeight = kTileWidth;
    params.maxTiles = kMaxTiles;
    params.maxPolys = NavMeshBuilder::kMaxPolygons;
    if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_.get(), kNodePoolSize))) {
        Log::Error("Navigation: Detour could not be initialised");
    }
    CreateCrowd(kInitialCrowdCapacity);
}

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_) agent->world_ = nullptr;
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->world_ = nullptr;
    for (SurfaceTiles& slot : slots_) {
        if (slot.surface != nullptr) slot.surface->world_ = nullptr;
    }
}

bool NavigationWorld::InitCrowd(dtCrowd& crowd, int capacity, dtNavMesh& mesh) {
    if (!crowd.init(capacity, kCrowdGridRadius, &mesh)) return false;
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = kAvoidanceDivs;
    avoidance.adaptiveRings = kAvoidanceRings;
    avoidance.adaptiveDepth = kAvoidanceDepth;
    for (int band = 0; band < kPriorityBands; ++band) {
        avoidance.weightToi = kBandWeightToi[band];
        avoidance.weightSide = kBandWeightSide[band];
        crowd.setObstacleAvoidanceParams(band, &avoidance);
    }
    return true;
}

dtCrowdAgentParams NavigationWorld::CrowdParameters(const NavMeshAgent& agent) {
    const int band = BandOf(agent.AvoidancePriority());
    dtCrowdAgentParams p{};
    p.radius = agent.Radius();
    p.height = agent.Height();
    p.maxAcceleration = agent.Acceleration();
    p.maxSpeed = agent.Speed();
    p.collisionQueryRange = agent.Radius() * kCollisionRangeRadii;
    p.pathOptimizationRange = agent.Radius() * kPathOptimisationRadii;
    p.separationWeight = 0.0f;
    p.updateFlags = kSteering | DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = static_cast<unsigned char>(band);
    p.queryFilterType = 0;
    p.userData = nullptr;
    return p;
}

void NavigationWorld::CreateCrowd(int capacity) {
    crowd_.reset(dtAllocCrowd());
    if (!InitCrowd(*crowd_, capacity, *mesh_)) Log::Error("Navigation: the crowd could not be initialised");
    crowdCapacity_ = capacity;
    filter_ = crowd_->getFilter(0);
    for (NavMeshAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        PlaceAgent(*agent, agent->transform().Position());
    }
}

// --- surfaces and obstacles ---------------------------------------------------------------

void NavigationWorld::BakeSurface(NavMeshSurface& surface) {
    if (surface.layer_ < 0) {
        const auto free = std::find_if(slots_.begin(), slots_.end(),
                                       [](const SurfaceTiles& s) { return s.surface == nullptr; });
        if (free == slots_.end()) {
            Log::Warning("Navigation: more than " + std::to_string(kMaxSurfaces) + " surfaces; " +
                         surface.gameObject().Path() + " is not baked");
            return;
        }
        free->surface = &surface;
        surface.layer_ = static_cast<int>(free - slots_.begin());
        surface.world_ = this;
    }
    const int layer = surface.layer_;
    SurfaceTiles& slot = slots_[static_cast<std::size_t>(layer)];
    surface.rebuiltTiles_ = 0;

    // The block of tiles under the ground; a changed ground or setting bakes every tile anew.
    const std::array<glm::vec3, 4> ground = surface.GroundCorners();
    const NavMeshBakeSettings settings = surface.Settings();
    float lo[2] = {ground[0].x, ground[0].z};
    float hi[2] = {ground[0].x, ground[0].z};
    for (const glm::vec3& corner : ground) {
        lo[0] = std::min(lo[0], corner.x);
        lo[1] = std::min(lo[1], corner.z);
        hi[0] = std::max(hi[0], corner.x);
        hi[1] = std::max(hi[1], corner.z);
    }
    const double cellsAcross = std::max(static_cast<double>(hi[0]) - lo[0], static_cast<double>(hi[1]) - lo[1]) /
                               (static_cast<double>(kTileWidth) /
                                NavMeshBuilder::CellsPerTile(kTileWidth, settings.cellSize));
    const std::uint64_t groundKey = GroundKey(ground, settings);
    if (groundKey != slot.groundKey || slot.tiles.empty()) {
        ClearTiles(slot, layer);
        if (!(cellsAcross <= NavMeshBuilder::kMaxCellsAcross)) {
            Log::Warning("Navigation bake failed: the ground of " + surface.gameObject().Path() + " is more than " +
                         std::to_string(NavMeshBuilder::kMaxCellsAcross) + " cells across");
            surface.polygonCount_ = 0;
            RefreshAgents();
            return;
        }
        const int minX = TileOf(lo[0]);
        const int minY = TileOf(lo[1]);
        // A ground that ends on a grid line does not reach into the tile beyond it.
        const int columns = std::max(1, static_cast<int>(std::ceil((hi[0] - kGridOrigin) / kTileWidth)) - minX);
        const int rows = std::max(1, static_cast<int>(std::ceil((hi[1] - kGridOrigin) / kTileWidth)) - minY);
        int held = 0;
        for (const SurfaceTiles& other : slots_) held += static_cast<int>(other.tiles.size());
        if (static_cast<long long>(columns) * rows > kMaxTiles - held) {
            Log::Warning("Navigation bake failed: " + surface.gameObject().Path() + " needs more than the " +
                         std::to_string(kMaxTiles) + " tiles the navigation holds");
            surface.polygonCount_ = 0;
            RefreshAgents();
            return;
        }
        slot.groundKey = groundKey;
        slot.minX = minX;
        slot.minY = minY;
        slot.columns = columns;
        slot.rows = rows;
        slot.tiles.clear();
        slot.tiles.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    }

    // Each tile's key sums the keys of the footprints that reach into its bake.
    GatherFootprints();
    const float border = NavMeshBuilder::BorderWidth(settings, kTileWidth);
    tileKeys_.assign(slot.tiles.size(), 0);
    const auto clampColumn = [&](int x) { return std::clamp(x - slot.minX, 0, slot.columns - 1); };
    const auto clampRow = [&](int y) { return std::clamp(y - slot.minY, 0, slot.rows - 1); };
    const auto reachesSlot = [&](const std::array<float, 4>& b) {
        return b[2] + border >= TileStart(slot.minX) && b[0] - border <= TileStart(slot.minX + slot.columns) &&
               b[3] + border >= TileStart(slot.minY) && b[1] - border <= TileStart(slot.minY + slot.rows);
    };
    for (std::size_t f = 0; f < footprints_.size(); ++f) {
        const std::array<float, 4>& b = footprintBounds_[f];
        if (!reachesSlot(b)) continue;
        for (int y = clampRow(TileOf(b[1] - border)); y <= clampRow(TileOf(b[3] + border)); ++y) {
            for (int x = clampColumn(TileOf(b[0] - border)); x <= clampColumn(TileOf(b[2] + border)); ++x) {
                tileKeys_[static_cast<std::size_t>(y * slot.columns + x)] += Mix(footprintKeys_[f]);
            }
        }
    }

    int polygons = 0;
    for (int y = 0; y < slot.rows; ++y) {
        for (int x = 0; x < slot.columns; ++x) {
            const auto index = static_cast<std::size_t>(y * slot.columns + x);
            SurfaceTiles::Tile& tile = slot.tiles[index];
            if (tile.baked && tile.obstacles == tileKeys_[index]) {
                polygons += tile.polygons;
                continue;
            }
            NavMeshTilePlace place;
            place.x = slot.minX + x;
            place.y = slot.minY + y;
            place.layer = layer;
            place.minX = TileStart(place.x);
            place.minZ = TileStart(place.y);
            place.width = kTileWidth;
            tileFootprints_.clear();
            for (std::size_t f = 0; f < footprints_.size(); ++f) {
                const std::array<float, 4>& b = footprintBounds_[f];
                if (b[2] + border >= place.minX && b[0] - border <= place.minX + kTileWidth &&
                    b[3] + border >= place.minZ && b[1] - border <= place.minZ + kTileWidth) {
                    tileFootprints_.push_back(footprints_[f]);
                }
            }
            const bool keep = !tile.ground.IsEmpty() || keptGroundBytes_ < kKeptGroundBytes;
            const bool filling = tile.ground.IsEmpty();
            NavMeshTileData data = NavMeshBuilder::BuildTile(ground, tileFootprints_, settings, place,
                                                             keep ? &tile.ground : nullptr);
            if (keep && filling) keptGroundBytes_ += tile.ground.Bytes();
            RemoveTile(place.x, place.y, layer);
            tile.baked = true;
            tile.obstacles = tileKeys_[index];
            tile.polygons = 0;
            ++surface.rebuiltTiles_;
            if (data.data &&
                dtStatusSucceed(mesh_->addTile(data.data.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                static_cast<void>(data.data.release());  // the mesh frees it with the tile
                tile.polygons = data.polygons;
                ++tileCount_;
                ++tileChanges_;
            }
            polygons += tile.polygons;
        }
    }
    surface.polygonCount_ = polygons;
    if (polygons == 0)
        Log::Warning("Navigation bake failed: nothing walkable is left on " + surface.gameObject().Path());
    if (surface.rebuiltTiles_ > 0) RefreshAgents();
}

void NavigationWorld::GatherFootprints() {
    footprints_.clear();
    footprintKeys_.clear();
    footprintBounds_.clear();
    for (const NavMeshObstacle* obstacle : obstacles_) {
        const NavMeshFootprint footprint = obstacle->Footprint();
        if (footprint.count < 3) continue;
        std::array<float, 4> bounds = {footprint.points[0].x, footprint.points[0].z, footprint.points[0].x,
                                       footprint.points[0].z};
        for (int i = 1; i < footprint.count; ++i) {
            const glm::vec3& p = footprint.points[static_cast<std::size_t>(i)];
            bounds = {std::min(bounds[0], p.x), std::min(bounds[1], p.z), std::max(bounds[2], p.x),
                      std::max(bounds[3], p.z)};
        }
        footprints_.push_back(footprint);
        footprintKeys_.push_back(KeyOf(footprint));
        footprintBounds_.push_back(bounds);
    }
}

void NavigationWorld::RemoveSurface(NavMeshSurface& surface) {
    if (surface.layer_ < 0) return;
    ForgetSurface(surface);
    RefreshAgents();
}

void NavigationWorld::ForgetSurface(NavMeshSurface& surface) {
    if (surface.layer_ < 0) return;
    SurfaceTiles& slot = slots_[static_cast<std::size_t>(surface.layer_)];
    ClearTiles(slot, surface.layer_);
    slot.surface = nullptr;
    surface.layer_ = -1;
    surface.world_ = nullptr;
    surface.polygonCount_ = 0;
}

void NavigationWorld::ClearTiles(SurfaceTiles& slot, int layer) {
    for (int y = 0; y < slot.rows; ++y) {
        for (int x = 0; x < slot.columns; ++x) RemoveTile(slot.minX + x, slot.minY + y, layer);
    }
    for (const SurfaceTiles::Tile& tile : slot.tiles) keptGroundBytes_ -= tile.ground.Bytes();
    slot.tiles.clear();
    slot.columns = 0;
    slot.rows = 0;
    slot.groundKey = 0;
}

void NavigationWorld::RemoveTile(int x, int y, int layer) {
    const dtTileRef ref = mesh_->getTileRefAt(x, y, layer);
    if (ref == 0) return;
    mesh_->removeTile(ref, nullptr, nullptr);
    --tileCount_;
    ++tileChanges_;
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
    if (obstacle.world_ != nullptr) return;
    obstacle.world_ = this;
    obstacle.worldIndex_ = static_cast<int>(obstacles_.size());
    obstacles_.push_back(&obstacle);
}

template <class T>
void NavigationWorld::Unlist(std::vector<T*>& list, T& member) {
    const auto index = static_cast<std::size_t>(member.worldIndex_);
    list[index] = list.back();
    list[index]->worldIndex_ = member.worldIndex_;
    list.pop_back();
    member.world_ = nullptr;
    member.worldIndex_ = -1;
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    if (obstacle.world_ != this) return;
    Unlist(obstacles_, obstacle);
}

// --- agents -----------------------------------------------------------------------------

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    if (agent.world_ != nullptr) return;
    agent.world_ = this;
    agent.worldIndex_ = static_cast<int>(agents_.size());
    agent.state_ = NavMeshAgent::PathState::None;
    agents_.push_back(&agent);
    sweep_.push_back(Sweep{&agent});
    unsteady_.reserve(sweep_.size());
    if (static_cast<int>(agents_.size()) > crowdCapacity_) {
        CreateCrowd(crowdCapacity_ * 2);  // places every agent again, this one included
    } else {
        PlaceAgent(agent, agent.transform().Position());
    }
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    if (agent.world_ != this) return;
    if (agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    Unlist(agents_, agent);
    sweep_.erase(std::find_if(sweep_.begin(), sweep_.end(), [&](const Sweep& s) { return s.agent == &agent; }));
    agent.crowdIndex_ = -1;
    agent.state_ = NavMeshAgent::PathState::None;
    agent.remaining_ = 0.0f;
    agent.remainingIsLowerBound_ = false;
    agent.velocity_ = glm::vec3(0.0f);
}

void NavigationWorld::ApplyParameters(const NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0) return;
    const dtCrowdAgentParams params = CrowdParameters(agent);
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

bool NavigationWorld::AcceptsDestination(glm::vec3 target) const { return !HasMesh() || IsNearSurface(target); }

bool NavigationWorld::IsNearSurface(glm::vec3 point) const {
    dtPolyRef ref = 0;
    glm::vec3 onMesh;
    return Snap(*query_, *filter_, point, &ref, &onMesh);
}

bool NavigationWorld::PlaceAgent(NavMeshAgent& agent, glm::vec3 position) {
    if (agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.settled_ = false;
    agent.velocity_ = glm::vec3(0.0f);
    Transform& transform = agent.transform();
    dtPolyRef ref = 0;
    glm::vec3 onMesh;
    if (!Snap(*query_, *filter_, position, &ref, &onMesh)) {
        agent.lastPosition_ = transform.Position();
        return false;
    }
    const dtCrowdAgentParams params = CrowdParameters(agent);
    agent.crowdIndex_ = crowd_->addAgent(&onMesh.x, &params);
    transform.SetPosition(onMesh);
    agent.lastPosition_ = transform.Position();
    agent.placedAt_ = onMesh;
    // A destination is walked to from the new place.
    if (agent.state_ == NavMeshAgent::PathState::Walking || agent.state_ == NavMeshAgent::PathState::Arrived) {
        agent.state_ = NavMeshAgent::PathState::Waiting;
    }
    return true;
}

void NavigationWorld::MoveAgent(NavMeshAgent& agent, glm::vec3 offset) {
    if (agent.crowdIndex_ < 0) return;
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex_);
    const glm::vec3 target = ToVec(crowdAgent->npos) + offset;
    crowdAgent->corridor.movePosition(&target.x, query_.get(), filter_);
    dtVcopy(crowdAgent->npos, crowdAgent->corridor.getPos());
    Transform& transform = agent.transform();
    agent.placedAt_ = ToVec(crowdAgent->npos);
    transform.SetPosition(agent.placedAt_);
    agent.lastPosition_ = transform.Position();
}

float NavigationWorld::PathRemaining(const NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0) return agent.remaining_;
    const dtPathCorridor& corridor = crowd_->getAgent(agent.crowdIndex_)->corridor;
    int count = 0;
    query_->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                             straightPath_.data(), nullptr, nullptr, &count, kMaxStraightPath);
    if (count == 0) return agent.remaining_;
    float length = 0.0f;
    for (int i = 1; i < count; ++i) length += dtVdist(&straightPath_[(i - 1) * 3], &straightPath_[i * 3]);
    // A path with more corners than the buffer: the rest counts as a straight line.
    return length + dtVdist(&straightPath_[(count - 1) * 3], corridor.getTarget());
}

int NavigationWorld::FindPath(glm::vec3 start, glm::vec3 end, glm::vec3* corners, int capacity) {
    if (!HasMesh() || capacity <= 0) return 0;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 from;
    glm::vec3 to;
    if (!Snap(*query_, *filter_, start, &startRef, &from)) return 0;
    PathPolygons& path = *pathPolygons_;
    if (!path.endKnown || path.end != end || path.endTileChanges != tileChanges_) {
        Snap(*query_, *filter_, end, &path.endRef, &path.endOnMesh);
        path.endKnown = true;
        path.end = end;
        path.endTileChanges = tileChanges_;
    }
    endRef = path.endRef;
    to = path.endOnMesh;
    if (endRef == 0) return 0;
    std::array<dtPolyRef, PathPolygons::kCapacity>& refs = path.refs;
    int polygons = 0;
    query_->findPath(startRef, endRef, &from.x, &to.x, filter_, refs.data(), &polygons, PathPolygons::kCapacity);
    if (polygons == 0) return 0;
    // A path that ends short of the end polygon leads to the nearest reachable point.
    const dtPolyRef last = refs[static_cast<std::size_t>(polygons - 1)];
    if (last != endRef) query_->closestPointOnPoly(last, &to.x, &to.x, nullptr);
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, refs.data(), polygons, straightPath_.data(), nullptr, nullptr, &count,
                             std::min(capacity, kMaxStraightPath));
    for (int i = 0; i < count; ++i) corners[i] = ToVec(&straightPath_[static_cast<std::size_t>(i) * 3]);
    return count;
}

// Agents on changed ground keep their pace and plan again at once rather than waiting their
// turn. The others walk on as they were; one whose path crosses changed ground plans anew once
// the crowd finds the change within its next few polygons.
void NavigationWorld::RefreshAgents() {
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            PlaceAgent(*agent, agent->transform().Position());
            continue;
        }
        const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent->crowdIndex_);
        if (query_->isValidPolyRef(crowdAgent->corridor.getFirstPoly(), filter_)) continue;
        const glm::vec3 velocity = ToVec(crowdAgent->vel);
        if (!PlaceAgent(*agent, ToVec(crowdAgent->npos))) continue;
        dtVcopy(crowd_->getEditableAgent(agent->crowdIndex_)->vel, &velocity.x);
        agent->velocity_ = velocity;
        if (agent->state_ == NavMeshAgent::PathState::Waiting) RequestPath(*agent);
    }
}

// --- the frame ----------------------------------------------------------------------------

void NavigationWorld::Update(float deltaTime) {
    if (deltaTime <= 0.0f || agents_.empty()) return;
    for (NavMeshAgent* agent : agents_) {
        const glm::vec3 position = agent->transform().Position();
        if (position != agent->lastPosition_) PlaceAgent(*agent, position);  // moved by game code
    }
    RequestPaths();
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        dtCrowdAgentParams& params = crowd_->getEditableAgent(agent->crowdIndex_)->params;
        params.maxSpeed = MaxSpeedNow(*agent);
        // A standing agent samples no velocities; the others steer round it. It still finds
        // its neighbours, so one that walks into it pushes it aside rather than being held
        // where standing agents crowd together (buyers waiting at their home spots).
        params.collisionQueryRange = agent->radius_ * kCollisionRangeRadii;
        params.updateFlags = Stands(*agent) || InFinalApproach(*agent) ? kSteering
                                                                       : kSteering | DT_CROWD_OBSTACLE_AVOIDANCE;
    }
    SettleStanding(deltaTime);
    crowd_->update(deltaTime, nullptr);
    AfterStep();
    for (NavMeshAgent* agent : agents_) {
        if (agent->crowdIndex_ >= 0) Follow(*agent, deltaTime);
    }
}

void NavigationWorld::SettleStanding(float deltaTime) {
    // The order along x changes little from frame to frame, so an insertion sort keeps it.
    for (Sweep& entry : sweep_) {
        const int index = entry.agent->crowdIndex_;
        entry.member = index >= 0 ? crowd_->getEditableAgent(index) : nullptr;
        entry.x = entry.member != nullptr ? entry.member->npos[0] : 0.0f;
    }
    for (std::size_t i = 1; i < sweep_.size(); ++i) {
        const Sweep entry = sweep_[i];
        std::size_t j = i;
        for (; j > 0 && sweep_[j - 1].x > entry.x; --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = entry;
    }
    // Without a target, avoidance or velocity, the crowd moves an agent only by pushing it out
    // of a neighbour it touches after the others have moved.
    float window = 0.0f;
    for (Sweep& entry : sweep_) {
        const dtCrowdAgent* member = entry.member;
        entry.still = member != nullptr && member->state == DT_CROWDAGENT_STATE_WALKING &&
                      member->targetState == DT_CROWDAGENT_TARGET_NONE &&
                      (member->params.updateFlags & (DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION)) == 0 &&
                      ToVec(member->vel) == glm::vec3(0.0f) && ToVec(member->dvel) == glm::vec3(0.0f);
        if (member != nullptr) {
            window = std::max({window, member->params.collisionQueryRange, 2.0f * member->params.radius});
        }
    }
    window += kRestMargin;
    // Those that touch another are pushed apart; every agent that may move then unsettles each
    // still one that has it within reach, and so on from those.
    unsteady_.clear();
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        if (sweep_[i].still && Touches(i, window)) sweep_[i].still = false;
        if (sweep_[i].member != nullptr && !sweep_[i].still) unsteady_.push_back(i);
    }
    while (!unsteady_.empty()) {
        const std::size_t moving = unsteady_.back();
        unsteady_.pop_back();
        const float x = sweep_[moving].x;
        for (std::size_t i = moving; i-- > 0 && x - sweep_[i].x <= window;) {
            if (sweep_[i].still && Reaches(sweep_[i], sweep_[moving])) {
                sweep_[i].still = false;
                unsteady_.push_back(i);
            }
        }
        for (std::size_t i = moving + 1; i < sweep_.size() && sweep_[i].x - x <= window; ++i) {
            if (sweep_[i].still && Reaches(sweep_[i], sweep_[moving])) {
                sweep_[i].still = false;
                unsteady_.push_back(i);
            }
        }
    }
    for (Sweep& entry : sweep_) {
        if (!entry.still) continue;
        NavMeshAgent& agent = *entry.agent;
        dtCrowdAgent& member = *entry.member;
        const std::uint64_t poly = member.corridor.getFirstPoly();
        if (agent.settled_ && ToVec(member.npos) == agent.restAt_ && poly == agent.restPoly_ &&
            agent.restTileChanges_ == tileChanges_) {
            // The crowd would count the time since its last plan, as for every member that walks.
            member.targetReplanTime += deltaTime;
            member.state = DT_CROWDAGENT_STATE_INVALID;  // the crowd's steps pass it by
            entry.asleep = true;
        } else {
            agent.restAt_ = ToVec(member.npos);
            agent.restPoly_ = poly;
            agent.restTileChanges_ = tileChanges_;
        }
    }
}

bool NavigationWorld::Reaches(const Sweep& still, const Sweep& other) {
    const dtCrowdAgent& member = *still.member;
    const dtCrowdAgent& neighbour = *other.member;
    const float reach = member.params.collisionQueryRange + kRestMargin;
    const float dx = neighbour.npos[0] - member.npos[0];
    const float dz = neighbour.npos[2] - member.npos[2];
    return dx * dx + dz * dz <= reach * reach &&
           std::abs(neighbour.npos[1] - member.npos[1]) <
               (member.params.height + neighbour.params.height) / 2.0f + kRestMargin;
}

bool NavigationWorld::Touches(std::size_t index, float window) const {
    const Sweep& entry = sweep_[index];
    const dtCrowdAgent& member = *entry.member;
    const auto touching = [&](const Sweep& other) {
        if (other.member == nullptr) return false;
        const dtCrowdAgent& neighbour = *other.member;
        const float touch = member.params.radius + neighbour.params.radius + kRestMargin;
        const float dx = neighbour.npos[0] - member.npos[0];
        const float dz = neighbour.npos[2] - member.npos[2];
        return dx * dx + dz * dz <= touch * touch &&
               std::abs(neighbour.npos[1] - member.npos[1]) <
                   (member.params.height + neighbour.params.height) / 2.0f + kRestMargin;
    };
    for (std::size_t other = index; other-- > 0 && entry.x - sweep_[other].x <= window;) {
        if (touching(sweep_[other])) return true;
    }
    for (std::size_t other = index + 1; other < sweep_.size() && sweep_[other].x - entry.x <= window; ++other) {
        if (touching(sweep_[other])) return true;
    }
    return false;
}

void NavigationWorld::AfterStep() {
    for (Sweep& entry : sweep_) {
        NavMeshAgent& agent = *entry.agent;
        if (entry.asleep) {
            entry.member->state = DT_CROWDAGENT_STATE_WALKING;
            entry.asleep = false;
        } else if (entry.still) {
            // Settled when the step left it exactly where it was: the next step from there, with
            // nothing unsteady near, does the same.
            const dtCrowdAgent& member = *entry.member;
            agent.settled_ = ToVec(member.npos) == agent.restAt_ &&
                             static_cast<std::uint64_t>(member.corridor.getFirstPoly()) == agent.restPoly_ &&
                             ToVec(member.vel) == glm::vec3(0.0f);
        } else {
            agent.settled_ = false;
        }
    }
}

// Round robin from where the last frame stopped, so no agent waits behind one that keeps asking.
void NavigationWorld::RequestPaths() {
    const std::size_t count = agents_.size();
    int budget = kPathRequestsPerFrame;
    for (std::size_t n = 0; n < count && budget > 0; ++n) {
        const std::size_t i = (requestCursor_ + n) % count;
        NavMeshAgent& agent = *agents_[i];
        if (agent.state_ != NavMeshAgent::PathState::Waiting || agent.crowdIndex_ < 0) continue;
        RequestPath(agent);
        --budget;
        requestCursor_ = i + 1;
    }
}

void NavigationWorld::RequestPath(NavMeshAgent& agent) {
    dtPolyRef ref = 0;
    glm::vec3 end;
    if (!Snap(*query_, *filter_, agent.destination_, &ref, &end)) {
        agent.state_ = NavMeshAgent::PathState::None;
        agent.remaining_ = 0.0f;
        agent.remainingIsLowerBound_ = false;
        return;
    }
    crowd_->requestMoveTarget(agent.crowdIndex_, ref, &end.x);
    agent.pathEnd_ = end;
    agent.state_ = NavMeshAgent::PathState::Walking;
}

// Brakes so that the agent comes to rest at its stopping distance rather than sliding past it.
float NavigationWorld::MaxSpeedNow(const NavMeshAgent& agent) const {
    if (agent.stopped_) return 0.0f;
    if (agent.state_ != NavMeshAgent::PathState::Walking || agent.remainingIsLowerBound_) return agent.speed_;
    const float gap = std::max(agent.remaining_ - agent.stoppingDistance_, 0.0f);
    return std::min(agent.speed_, std::sqrt(2.0f * agent.acceleration_ * gap));
}

bool NavigationWorld::Stands(const NavMeshAgent& agent) {
    return agent.stopped_ || agent.state_ == NavMeshAgent::PathState::None ||
           agent.state_ == NavMeshAgent::PathState::Arrived;
}

bool NavigationWorld::InFinalApproach(const NavMeshAgent& agent) {
    return agent.state_ == NavMeshAgent::PathState::Walking && !agent.remainingIsLowerBound_ &&
           agent.remaining_ < agent.radius_ * kFinalApproachRadii;
}

void NavigationWorld::Follow(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent& crowdAgent = *crowd_->getAgent(agent.crowdIndex_);
    const glm::vec3 position = ToVec(crowdAgent.npos);
    Transform& transform = agent.transform();
    // An agent that stands keeps its transform untouched, so what watches its pose (its
    // collider, a label it carries) sees it stand.
    if (position != agent.placedAt_) {
        transform.SetPosition(position);
        agent.lastPosition_ = transform.Position();
        agent.placedAt_ = position;
    }
    agent.velocity_ = ToVec(crowdAgent.vel);

    const glm::vec3 heading(agent.velocity_.x, 0.0f, agent.velocity_.z);
    if (glm::dot(heading, heading) > kTurnMinSpeed * kTurnMinSpeed) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(heading), agent.angularSpeed_ * deltaTime));
    }

    const float arrival = agent.stoppingDistance_ + kArrivalTolerance;
    switch (agent.state_) {
        case NavMeshAgent::PathState::Walking:
            if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID) {
                // The crowd's corners are the path's next few turns; when they include its end
                // the sum is the exact remaining distance.
                float along = 0.0f;
                glm::vec3 from = position;
                for (int i = 0; i < crowdAgent.ncorners; ++i) {
                    const glm::vec3 corner = ToVec(&crowdAgent.cornerVerts[i * 3]);
                    along += glm::distance(from, corner);
                    from = corner;
                }
                const bool reachesEnd = crowdAgent.ncorners == 0 ||
                                        (crowdAgent.cornerFlags[crowdAgent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
                agent.remaining_ = along;
                agent.remainingIsLowerBound_ = !reachesEnd;
                if (reachesEnd && along <= arrival) {
                    crowd_->resetMoveTarget(agent.crowdIndex_);
                    agent.state_ = NavMeshAgent::PathState::Arrived;
                    agent.pathEnd_ = from;
                }
            } else if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_NONE) {
                agent.state_ = NavMeshAgent::PathState::Waiting;  // the crowd lost the target's ground
            } else if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
                agent.state_ = NavMeshAgent::PathState::None;
                agent.remaining_ = 0.0f;
            } else {
                agent.remaining_ = glm::distance(position, agent.pathEnd_);  // still planning
                agent.remainingIsLowerBound_ = false;
            }
            break;
        case NavMeshAgent::PathState::Arrived:
            agent.remaining_ = glm::distance(position, agent.pathEnd_);
            if (agent.remaining_ > agent.stoppingDistance_ + kResumeSlack) {
                agent.state_ = NavMeshAgent::PathState::Waiting;
            }
            break;
        case NavMeshAgent::PathState::Waiting:
            agent.remaining_ = glm::distance(position, agent.destination_);
            agent.remainingIsLowerBound_ = false;
            break;
        case NavMeshAgent::PathState::None: break;
    }
}

}  // namespace Platform
