/*
 * Runs the Recast pipeline on a single quad and packs the result as a Detour tile. The ground is
 * voxelised, obstacles are cut out, the rest is eroded, and what remains becomes regions,
 * contours, polygons and finally tile data. Each stage reads the one before it, so the order is
 * fixed, and intermediate results are freed once no later stage needs them. Any failing stage
 * returns empty data through Fail, while the smart pointers release whatever was built so far.
 */
#include "Platform/Navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

// Recast's recommended values for ground-level meshes.
constexpr float kMaxEdgeLength = 12.0f;      // metres; longer contour edges are split
// Measured in cells: about 0.26 m at the default 0.2 m cell size.
constexpr float kMaxSimplificationError = 1.3f;
// An area in cells: 64 cells are 2.56 square metres at the default cell size.
constexpr int kMinRegionCells = 8 * 8;       // smaller islands are dropped
constexpr int kMergeRegionCells = 20 * 20;   // smaller regions merge into a neighbour
// The ground is flat, so the polygon corners carry its height exactly: a sample spacing beyond
// any surface means no interior height samples. (0, which Recast documents as "none", crashes
// the packaged library.)
constexpr float kDetailSampleDistance = 1.0e4f;
// Poly flag every walkable polygon carries; Detour's default query filter accepts it.
constexpr unsigned short kWalkableFlag = 1;

// One deleter with an overload per Recast type, because each type has its own free function and
// plain delete would bypass it.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Callers recognise failure by the null data pointer.
NavMeshTileData Fail(const std::string& step) {
    Log::Warning("Navigation bake failed: " + step);
    return {};
}

}  // namespace

// Detour allocates tile data with its own allocator, so it must go back through dtFree.
void NavMeshTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

NavMeshTileData NavMeshBuilder::Build(const std::array<glm::vec3, 4>& ground,
                                      std::span<const NavMeshFootprint> obstacles, const NavMeshBakeSettings& settings,
                                      int tileLayer) {
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    // Checked first because every later step divides by these sizes.
    if (cs <= 0.0f || ch <= 0.0f) return Fail("cell size must be positive");

    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[i * 3 + 0] = ground[static_cast<std::size_t>(i)].x;
        verts[i * 3 + 1] = ground[static_cast<std::size_t>(i)].y;
        verts[i * 3 + 2] = ground[static_cast<std::size_t>(i)].z;
    }
    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts, 4, bmin, bmax);
    // Room below the floor for rounding and above it for the agent's clearance.
    bmin[1] -= ch;
    bmax[1] += settings.agentHeight + ch;
    for (const int axis : {0, 2}) {
        // At the default cell size the limit is 2048 * 0.2, about 409 m a side. The comparison is
        // negated so that a NaN size is refused too, and it runs before the grid size is converted
        // to int.
        const double cells = (static_cast<double>(bmax[axis]) - bmin[axis]) / cs;
        if (!(cells <= kMaxCellsAcross)) return Fail("the ground is more than " + std::to_string(kMaxCellsAcross) + " cells across");
    }
    int width = 0;
    int height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    if (width <= 0 || height <= 0) return Fail("the ground has no area");

    // Height and radius round up and climb rounds down, so rounding favours clearance. The
    // defaults give 20, 4 and 3 cells; the radius of 0.5 m thus erodes 0.6 m.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    // False turns off Recast's own logging and timers, so failures are reported only by Fail.
    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch)) return Fail("heightfield");
    // Two triangles sharing the diagonal from corner 0 to corner 2, which is why the corners must
    // come in order around the rectangle.
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, walkableClimb)) return Fail("rasterise");

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) {
        return Fail("compact heightfield");
    }
    // The compact form replaces the solid one, so its memory is freed before the later stages
    // allocate.
    solid.reset();

    // Obstacles are carved before erosion so that agents keep their radius from them too. A
    // floor is blocked when the obstacle reaches into the agent's height above it.
    for (const NavMeshFootprint& footprint : obstacles) {
        // Fewer than three points enclose no area, as with a box squashed to a line on the ground.
        if (footprint.count < 3) continue;
        float outline[NavMeshFootprint::kMaxPoints * 3];
        for (int i = 0; i < footprint.count; ++i) {
            const glm::vec3& p = footprint.points[static_cast<std::size_t>(i)];
            outline[i * 3 + 0] = p.x;
            outline[i * 3 + 1] = footprint.bottom;
            outline[i * 3 + 2] = p.z;
        }
        // Lowering the bottom by the agent's height does the headroom test. For a 2 m agent on a
        // floor at 0, an obstacle starting at 1.5 m marks from -0.5 m and blocks the floor; one
        // starting at 2.5 m marks from 0.5 m and leaves it walkable.
        rcMarkConvexPolyArea(&ctx, outline, footprint.count, footprint.bottom - settings.agentHeight, footprint.top,
                             RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return Fail("erode");
    if (!rcBuildDistanceField(&ctx, *chf)) return Fail("distance field");
    // Needs the distance field built just above. The border is 0 because the tile has no
    // neighbours to join.
    if (!rcBuildRegions(&ctx, *chf, 0, kMinRegionCells, kMergeRegionCells)) return Fail("regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    // The edge limit is converted to cells, 12 / 0.2 = 60 by default, and the flag applies the
    // splitting to edges along walls only.
    if (!contours || !rcBuildContours(&ctx, *chf, kMaxSimplificationError, static_cast<int>(kMaxEdgeLength / cs),
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return Fail("contours");
    }
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *mesh)) return Fail("polygon mesh");
    contours.reset();
    if (mesh->npolys == 0) return Fail("nothing walkable is left");
    if (mesh->npolys > kMaxPolygons) return Fail("too many polygons for one surface");
    // Recast leaves the flags for the caller to fill, and Detour's default filter rejects a
    // polygon whose flags are 0.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Samples heights from the compact heightfield, which therefore has to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, kDetailSampleDistance, ch, *detail)) {
        return Fail("detail mesh");
    }

    // The parameters only borrow the arrays of mesh and detail, so both must stay alive until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.tileX = 0;
    params.tileY = 0;
    // The grid position is the same for every bake, so tiles sharing one dtNavMesh need different
    // layers.
    params.tileLayer = tileLayer;
    std::copy(mesh->bmin, mesh->bmin + 3, params.bmin);
    std::copy(mesh->bmax, mesh->bmax + 3, params.bmax);
    // Detour takes these in metres, so the exact settings go in and not the rounded cell counts.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("Detour tile data");
    NavMeshTileData tile;
    // Ownership passes to the tile at once, with the deleter that matches Detour's allocation.
    tile.data.reset(data);
    tile.size = size;
    tile.polygons = mesh->npolys;
    return tile;
}

}  // namespace Platform
