#pragma once
// Bakes one square tile of a navigation surface with Recast: the part of a flat walkable
// rectangle that lies on the tile, minus the footprints of the obstacles standing there, shrunk
// by the agent radius along every edge and wall. The bake looks a border beyond the tile, so
// neighbouring tiles meet edge to edge and Detour links them.
/// A plain function object: no state between bakes. The tile data belongs to the caller until
/// a dtNavMesh takes it over (release the pointer once addTile succeeded).

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include <glm/vec3.hpp>

struct rcCompactHeightfield;

namespace Platform {

/// Voxel and agent sizes of one bake, in metres.
struct NavMeshBakeSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
};

/// The ground an obstacle blocks: a convex outline on the xz plane (its y ignored) and the
/// height range it occupies.
struct NavMeshFootprint {
    static constexpr int kMaxPoints = 8;
    std::array<glm::vec3, kMaxPoints> points{};
    int count = 0;
    float bottom = 0.0f;
    float top = 0.0f;
};

/// Where a tile lies: its place in the mesh's grid, the surface's layer, and the square
/// [minX, minX + width] x [minZ, minZ + width] it covers.
struct NavMeshTilePlace {
    int x = 0;
    int y = 0;
    int layer = 0;
    float minX = 0.0f;
    float minZ = 0.0f;
    float width = 0.0f;
};

struct NavMeshTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
    int polygons = 0;
};

/// The bare ground of one tile as the bake reads it before obstacles are carved out, kept by a
/// tile between bakes, so that its rebuilds start from it rather than rasterising the ground
/// anew. Empty until a bake fills it.
class NavMeshTileGround {
public:
    NavMeshTileGround();
    NavMeshTileGround(NavMeshTileGround&&) noexcept;
    NavMeshTileGround& operator=(NavMeshTileGround&&) noexcept;
    ~NavMeshTileGround();
    bool IsEmpty() const { return field_ == nullptr; }
    /// The memory it holds.
    std::size_t Bytes() const;

private:
    friend class NavMeshBuilder;
    struct Free {
        void operator()(rcCompactHeightfield* field) const;
    };
    std::unique_ptr<rcCompactHeightfield, Free> field_;
};

class NavMeshBuilder {
public:
    /// Polygons one tile may hold (the Detour polygon reference has room for this many).
    static constexpr int kMaxPolygons = 1 << 10;
    /// The most cells along either side of a surface's ground (a scaled surface may ask for
    /// more): beyond it the bake is refused, as it would take seconds and gigabytes.
    static constexpr int kMaxCellsAcross = 2048;

    /// Cells along a tile's side: the tile's width over the cell size, rounded, at least 1.
    /// The bake's cells are the tile's width over this, so whole cells fill every tile.
    static int CellsPerTile(float tileWidth, float cellSize);
    /// How far beyond its tile a tile's bake reaches: an obstacle within this of the tile
    /// changes it.
    static float BorderWidth(const NavMeshBakeSettings& settings, float tileWidth);

    /// `ground` holds the rectangle's four world corners in order around it. Returns empty data
    /// when nothing on the tile is walkable (silently) or Recast refuses the input (with a
    /// warning in the log). With `kept` the bake starts from the ground it holds, or fills it
    /// when it is empty; it must have been filled from the same ground, settings and tile.
    static NavMeshTileData BuildTile(const std::array<glm::vec3, 4>& ground,
                                     std::span<const NavMeshFootprint> obstacles, const NavMeshBakeSettings& settings,
                                     const NavMeshTilePlace& tile, NavMeshTileGround* kept = nullptr);
};

}  // namespace Platform
