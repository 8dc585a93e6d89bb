/*
 * Turns one tile of flat ground into Detour tile data. BuildTile rasterises the ground rectangle
 * into voxels, or copies the voxels kept from an earlier bake, then carves obstacles, erodes by
 * the agent radius, and goes through regions, contours and polygons to the final byte block. Each
 * step reads what the one before it wrote, so their order is fixed. Cell size and border come from
 * CellsPerTile and BorderCells, which BorderWidth shares, so a caller choosing obstacles by that
 * width sees the same reach as the bake. Recast objects are held in owning pointers, so an early
 * return frees them.
 */
#include "Platform/Navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "Platform/Core/Log.h"

namespace Platform {
namespace {

// Recast's recommended values for ground-level meshes.
constexpr float kMaxEdgeLength = 12.0f;  // metres; longer contour edges are split
// Measured in cells, not metres: with 0.2 m cells a simplified contour may stray 0.26 m from the
// raw outline.
constexpr float kMaxSimplificationError = 1.3f;
// With 0.2 m cells, 64 cells are 2.56 square metres.
constexpr int kMinRegionCells = 8 * 8;  // smaller islands are dropped (unless cut by the tile's edge)
// Cells beyond the erosion radius that a tile's bake also reads, as Recast advises, so that
// regions and contours come out the same on both sides of a tile edge.
constexpr int kExtraBorderCells = 3;
// Poly flag every walkable polygon carries; Detour's default query filter accepts it.
constexpr unsigned short kWalkableFlag = 1;

// Recast allocates these objects through its own allocator, so each type must go back through its
// matching free function and never through delete.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// The empty result is the same one a tile without walkable ground gives; only the warning tells
// the two apart.
NavMeshTileData Fail(const std::string& step) {
    Log::Warning("Navigation bake failed: " + step);
    return {};
}

/// A copy of `field` in memory of Recast's own, as rcFreeCompactHeightfield frees it.
rcCompactHeightfield* Copy(const rcCompactHeightfield& field) {
    // The distance array is not copied: the source is a field fresh from
    // rcBuildCompactHeightfield, which has none yet, and the region step used here does not need
    // one.
    rcCompactHeightfield* copy = rcAllocCompactHeightfield();
    if (copy == nullptr) return nullptr;
    const auto duplicate = [](const auto* from, std::size_t count) {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(from)>>;
        // At least one element is allocated even for a count of 0, so a null result means that
        // memory ran out and not that the array was empty. A tile the ground misses has no spans
        // and still copies successfully.
        auto* to = static_cast<T*>(rcAlloc(sizeof(T) * std::max<std::size_t>(count, 1), RC_ALLOC_PERM));
        if (to != nullptr && from != nullptr) std::memcpy(to, from, sizeof(T) * count);
        return to;
    };
    copy->width = field.width;
    copy->height = field.height;
    copy->spanCount = field.spanCount;
    copy->walkableHeight = field.walkableHeight;
    copy->walkableClimb = field.walkableClimb;
    copy->borderSize = field.borderSize;
    copy->maxDistance = field.maxDistance;
    copy->maxRegions = field.maxRegions;
    std::copy(field.bmin, field.bmin + 3, copy->bmin);
    std::copy(field.bmax, field.bmax + 3, copy->bmax);
    copy->cs = field.cs;
    copy->ch = field.ch;
    const auto spans = static_cast<std::size_t>(field.spanCount);
    copy->cells = duplicate(field.cells,
                            static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height));
    copy->spans = duplicate(field.spans, spans);
    copy->areas = duplicate(field.areas, spans);
    if (copy->cells == nullptr || copy->spans == nullptr || copy->areas == nullptr) {
        // Frees whichever arrays did get allocated along with the field itself, so a partial copy
        // never reaches the caller.
        rcFreeCompactHeightfield(copy);
        return nullptr;
    }
    return copy;
}

// The radius is rounded up to whole cells: 0.5 m at 0.2 m cells is 2.5, so 3, and the 3 extra
// cells make 6.
int BorderCells(const NavMeshBakeSettings& settings, float cellSize) {
    return static_cast<int>(std::ceil(settings.agentRadius / cellSize)) + kExtraBorderCells;
}

}  // namespace

// Detour allocated the block in dtCreateNavMeshData, so it has to be released with Detour's own
// free.
void NavMeshTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

NavMeshTileGround::NavMeshTileGround() = default;
NavMeshTileGround::NavMeshTileGround(NavMeshTileGround&&) noexcept = default;
NavMeshTileGround& NavMeshTileGround::operator=(NavMeshTileGround&&) noexcept = default;
NavMeshTileGround::~NavMeshTileGround() = default;
// Lives here because the header only forward-declares the Recast type.
void NavMeshTileGround::Free::operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }

std::size_t NavMeshTileGround::Bytes() const {
    if (field_ == nullptr) return 0;
    const auto cells = static_cast<std::size_t>(field_->width) * static_cast<std::size_t>(field_->height);
    const auto spans = static_cast<std::size_t>(field_->spanCount);
    // The extra 1 is the area byte each span has in its own array. The sum covers the three arrays
    // Copy allocates, so an array added there must be added here.
    return sizeof(rcCompactHeightfield) + cells * sizeof(rcCompactCell) + spans * (sizeof(rcCompactSpan) + 1);
}

int NavMeshBuilder::CellsPerTile(float tileWidth, float cellSize) {
    // A 10 m tile with 0.3 m cells gives 33.3, so 33 cells, which the bake then widens to about
    // 0.303 m. The minimum of 1 keeps callers from dividing by zero when the cell is much larger
    // than the tile.
    return std::max(1, static_cast<int>(std::lround(tileWidth / cellSize)));
}

float NavMeshBuilder::BorderWidth(const NavMeshBakeSettings& settings, float tileWidth) {
    // Uses the adjusted cell size, not the requested one, as BuildTile does. A 10 m tile with 0.2
    // m cells and a 0.5 m radius has a 6-cell border, so 1.2 m.
    const float cs = tileWidth / static_cast<float>(CellsPerTile(tileWidth, settings.cellSize));
    return static_cast<float>(BorderCells(settings, cs)) * cs;
}

NavMeshTileData NavMeshBuilder::BuildTile(const std::array<glm::vec3, 4>& ground,
                                          std::span<const NavMeshFootprint> obstacles,
                                          const NavMeshBakeSettings& settings, const NavMeshTilePlace& tile,
                                          NavMeshTileGround* kept) {
    // These values are divisors below, so zero or less is refused before any cell count is
    // computed.
    if (settings.cellSize <= 0.0f || settings.cellHeight <= 0.0f || tile.width <= 0.0f) {
        return Fail("cell size must be positive");
    }
    const int tileCells = CellsPerTile(tile.width, settings.cellSize);
    const float cs = tile.width / static_cast<float>(tileCells);
    const float ch = settings.cellHeight;
    const int border = BorderCells(settings, cs);

    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[i * 3 + 0] = ground[static_cast<std::size_t>(i)].x;
        verts[i * 3 + 1] = ground[static_cast<std::size_t>(i)].y;
        verts[i * 3 + 2] = ground[static_cast<std::size_t>(i)].z;
    }
    float groundMin[3];
    float groundMax[3];
    rcCalcBounds(verts, 4, groundMin, groundMax);
    // The tile and its border; room below the floor for rounding and above it for the agent.
    const float reach = static_cast<float>(border) * cs;
    const float bmin[3] = {tile.minX - reach, groundMin[1] - ch, tile.minZ - reach};
    const float bmax[3] = {tile.minX + tile.width + reach, groundMax[1] + settings.agentHeight + ch,
                           tile.minZ + tile.width + reach};
    // A 10 m tile starting at x = 20 with 0.2 m cells and a border of 6 covers 18.8 to 31.2, which
    // is 50 + 12 = 62 cells.
    const int size = tileCells + 2 * border;

    // Height and radius round up and climb rounds down, so rounding never lets an agent through a
    // tighter gap or up a higher step than its settings allow. The default settings give 20, 4 and
    // 3 cells.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    rcContext ctx(false);
    RecastPtr<rcCompactHeightfield> chf;
    if (kept != nullptr && !kept->IsEmpty()) {
        // Works on a copy because carving, erosion and region building all write into the field;
        // the kept ground must stay bare for the next bake.
        chf.reset(Copy(*kept->field_));
        if (!chf) return Fail("compact heightfield");
    } else {
        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, cs, ch)) return Fail("heightfield");
        // Both triangles share the diagonal from corner 0 to corner 2, so they cover the rectangle
        // only if its corners come in order around it.
        const int tris[6] = {0, 1, 2, 0, 2, 3};
        const unsigned char areas[2] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
        if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, walkableClimb)) return Fail("rasterise");
        chf.reset(rcAllocCompactHeightfield());
        if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) {
            return Fail("compact heightfield");
        }
        // Stored before any obstacle is carved. If the copy fails, the kept ground stays empty and
        // this bake carries on; the next one rasterises again.
        if (kept != nullptr) kept->field_.reset(Copy(*chf));
    }
    if (chf->spanCount == 0) return {};  // the ground does not reach this tile

    // Obstacles are carved before erosion so that agents keep their radius from them too. A
    // floor is blocked when the obstacle reaches into the agent's height above it.
    for (const NavMeshFootprint& footprint : obstacles) {
        // Fewer than three points enclose no area, as with a box flattened to a line.
        if (footprint.count < 3) continue;
        float outline[NavMeshFootprint::kMaxPoints * 3];
        for (int i = 0; i < footprint.count; ++i) {
            const glm::vec3& p = footprint.points[static_cast<std::size_t>(i)];
            outline[i * 3 + 0] = p.x;
            outline[i * 3 + 1] = footprint.bottom;
            outline[i * 3 + 2] = p.z;
        }
        // Lowering the bottom by the agent's height tests headroom: for a 2 m agent over a floor
        // at 0, an obstacle starting at 1.5 gives -0.5 and blocks, while one starting at 2.5 gives
        // 0.5 and leaves the floor open.
        rcMarkConvexPolyArea(&ctx, outline, footprint.count, footprint.bottom - settings.agentHeight, footprint.top,
                             RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return Fail("erode");
    // Marks the border cells as border regions, which the contour step skips, so the polygons end
    // at the tile's own edge although the field reaches further.
    if (!rcBuildLayerRegions(&ctx, *chf, border, kMinRegionCells)) return Fail("regions");

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, kMaxSimplificationError, static_cast<int>(kMaxEdgeLength / cs),
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return Fail("contours");
    }
    if (contours->nconts == 0) return {};  // nothing walkable is left on this tile
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *mesh)) return Fail("polygon mesh");
    contours.reset();
    if (mesh->npolys == 0) return {};
    if (mesh->npolys > kMaxPolygons) return Fail("too many polygons on one tile");
    // Recast leaves the flags at zero, and Detour's default filter rejects a polygon without
    // flags, so no path could cross the tile without this.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // The ground is flat, so the polygons carry its height exactly: Detour makes the detail
    // triangles from the polygons themselves.
    dtNavMeshCreateParams params{};
    // The parameters only borrow the mesh's arrays; the mesh has to stay alive until
    // dtCreateNavMeshData has copied them into the tile block.
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    params.tileLayer = tile.layer;
    std::copy(mesh->bmin, mesh->bmin + 3, params.bmin);
    std::copy(mesh->bmax, mesh->bmax + 3, params.bmax);
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("Detour tile data");
    NavMeshTileData result;
    result.data.reset(data);
    result.size = dataSize;
    result.polygons = mesh->npolys;
    return result;
}

}  // namespace Platform
