#pragma once
// Marks its object as something agents walk around: a box (center and size in the object's own
// space, so the transform's position, rotation and scale apply) carved out of every surface
// at the next bake. Only active, enabled obstacles block; deactivating one (an exhausted rock,
// a station not yet bought) opens the ground again at the next NavMeshSurface::Rebuild.
/// Registers with the Engine's NavigationWorld while enabled.

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Navigation/NavMeshBuilder.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

class NavigationWorld;

class NavMeshObstacle final : public Component {
public:
    ~NavMeshObstacle() override;

    glm::vec3 Center() const { return center_; }
    glm::vec3 Size() const { return size_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    void SetSize(glm::vec3 size) { size_ = size; }

    /// The ground the box covers now: the outline of its eight corners seen from above.
    NavMeshFootprint Footprint() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshObstacle>& b);

private:
    friend class NavigationWorld;

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    NavigationWorld* world_ = nullptr;
    int worldIndex_ = -1;
};

}  // namespace Platform
