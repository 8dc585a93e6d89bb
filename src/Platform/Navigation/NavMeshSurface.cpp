/*
 * Describes a rectangle of walkable ground and decides when it is baked; the navigation world does
 * the baking. The first bake comes from Start, later ones from enabling the surface again or
 * calling Rebuild. Changing the settings does not bake by itself, so new values take effect at the
 * next Rebuild. Disabling takes the surface out of the world that holds it.
 */
#include "Platform/Navigation/NavMeshSurface.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Navigation/NavigationWorld.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& b) {
    b.Field("center", &NavMeshSurface::center_)
        .Field("size", &NavMeshSurface::size_)
        .Range(0, kMaxSize)
        .Field("cellSize", &NavMeshSurface::cellSize_)
        .Range(kMinCellSize, 10)
        .Field("cellHeight", &NavMeshSurface::cellHeight_)
        .Range(0.05, 10)
        .Field("agentRadius", &NavMeshSurface::agentRadius_)
        .Range(0, 10)
        .Field("agentHeight", &NavMeshSurface::agentHeight_)
        .Range(0.1, 10)
        .Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb_)
        .Range(0, 10);
    b.Value("PolygonCount", [](const NavMeshSurface& s) { return s.polygonCount_; });
}

NavMeshSurface::~NavMeshSurface() {
    if (world_ != nullptr) world_->ForgetSurface(*this);
}

NavMeshBakeSettings NavMeshSurface::Settings() const {
    // Filled by position, so the order here must follow the fields of NavMeshBakeSettings.
    return {cellSize_, cellHeight_, agentRadius_, agentHeight_, agentMaxClimb_};
}

void NavMeshSurface::SetSettings(const NavMeshBakeSettings& settings) {
    cellSize_ = settings.cellSize;
    cellHeight_ = settings.cellHeight;
    agentRadius_ = settings.agentRadius;
    agentHeight_ = settings.agentHeight;
    agentMaxClimb_ = settings.agentMaxClimb;
}

void NavMeshSurface::Rebuild() {
    // Does nothing on an inactive or disabled surface; enabling it after it has started bakes it
    // then.
    if (IsActiveAndEnabled()) GetWorld().Navigation().BakeSurface(*this);
}

std::array<glm::vec3, 4> NavMeshSurface::GroundCorners() const {
    const glm::mat4 toWorld = transform().LocalToWorld();
    const glm::vec2 half = size_ * 0.5f;
    // Goes around the rectangle, as BuildTile requires for its two triangles. A 10 by 4 surface
    // centred on the origin gives (-5, -2), (-5, 2), (5, 2), (5, -2) in x and z.
    const glm::vec2 signs[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::array<glm::vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // The size's y is the extent along z; the local height stays at the centre's, so the
        // ground is flat in the object's own space.
        const glm::vec3 local = center_ + glm::vec3(signs[i].x * half.x, 0.0f, signs[i].y * half.y);
        corners[static_cast<std::size_t>(i)] = glm::vec3(toWorld * glm::vec4(local, 1.0f));
    }
    return corners;
}

// The first bake waits for Start: by then every object of the scene is awake, so every obstacle
// that is active has registered.
void NavMeshSurface::OnEnable() {
    if (HasStarted()) Rebuild();
}

void NavMeshSurface::Start() { Rebuild(); }

void NavMeshSurface::OnDisable() {
    if (world_ != nullptr) world_->RemoveSurface(*this);
}

}  // namespace Platform
