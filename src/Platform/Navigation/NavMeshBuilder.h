#pragma once
// Bakes one Detour navigation tile with Recast: a flat walkable rectangle, minus the footprints
// of the obstacles standing on it, shrunk by the agent radius along every edge and wall.
/// A plain function object: no state between bakes. The tile data belongs to the caller until
/// a dtNavMesh takes it over (release the pointer once addTile succeeded).

#include <array>
#include <memory>
#include <span>

#include <glm/vec3.hpp>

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

struct NavMeshTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
    int polygons = 0;
};

class NavMeshBuilder {
public:
    /// Polygons one tile may hold (the Detour polygon reference has room for this many).
    static constexpr int kMaxPolygons = 1 << 14;
    /// The most cells along either side of the ground (a scaled surface may ask for more):
    /// beyond it the bake is refused, as it would take seconds and gigabytes.
    static constexpr int kMaxCellsAcross = 2048;

    /// `ground` holds the rectangle's four world corners in order around it. Returns empty data
    /// (and logs why) when nothing walkable is left or Recast refuses the input.
    static NavMeshTileData Build(const std::array<glm::vec3, 4>& ground, std::span<const NavMeshFootprint> obstacles,
                                 const NavMeshBakeSettings& settings, int tileLayer);
};

}  // namespace Platform
