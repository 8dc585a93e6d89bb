#pragma once
// A walkable area for NavMeshAgents: a flat rectangle of `size` (x and z extent) around
// `center`, in the object's space, baked into navigation tiles with the active NavMeshObstacles
// carved out of it. It bakes when it first starts and again on Rebuild() (the level rebuilds
// every surface after a purchase or when a rock runs empty), which bakes anew only the tiles
// whose obstacles changed. Agents keep walking across a rebuild.
/// Agents do not cross from one surface to another where they only touch; cover connected
/// ground with one surface (surfaces that overlap at one height join where they overlap). At
/// most NavigationWorld::kMaxSurfaces are baked at once.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

#include "Platform/Core/Component.h"
#include "Platform/Navigation/NavMeshBuilder.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class NavigationWorld;

class NavMeshSurface final : public Component {
public:
    /// The largest extent a file may give, in metres, and the finest cells: at most
    /// NavMeshBuilder::kMaxCellsAcross cells along a side.
    static constexpr double kMaxSize = 200.0;
    static constexpr double kMinCellSize = 0.1;

    ~NavMeshSurface() override;

    glm::vec3 Center() const { return center_; }
    glm::vec2 Size() const { return size_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    void SetSize(glm::vec2 size) { size_ = size; }
    NavMeshBakeSettings Settings() const;
    void SetSettings(const NavMeshBakeSettings& settings);

    /// Bakes again from the current obstacles. Does nothing while the surface is not active and
    /// enabled; it bakes when it becomes so.
    void Rebuild();

    /// The rectangle's world corners, in order around it.
    std::array<glm::vec3, 4> GroundCorners() const;
    /// Polygons of the last bake, over all its tiles (0 before the first bake or when nothing
    /// was walkable).
    int PolygonCount() const { return polygonCount_; }
    /// Tiles the last bake or rebuild made anew: 0 when nothing under the surface changed.
    int RebuiltTiles() const { return rebuiltTiles_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshSurface>& b);

private:
    friend class NavigationWorld;

    glm::vec3 center_{0.0f};
    glm::vec2 size_{10.0f, 10.0f};
    float cellSize_ = NavMeshBakeSettings{}.cellSize;
    float cellHeight_ = NavMeshBakeSettings{}.cellHeight;
    float agentRadius_ = NavMeshBakeSettings{}.agentRadius;
    float agentHeight_ = NavMeshBakeSettings{}.agentHeight;
    float agentMaxClimb_ = NavMeshBakeSettings{}.agentMaxClimb;
    NavigationWorld* world_ = nullptr;
    int layer_ = -1;  // the tile slot of this surface's mesh in the world, -1 while not baked
    int polygonCount_ = 0;
    int rebuiltTiles_ = 0;
};

}  // namespace Platform
