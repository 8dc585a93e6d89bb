#pragma once
// Copies the arrow templates under a container of its own: the first arrow a factory makes
// creates the container (which survives scene changes), every later one joins it.
/// Templates are loaded through the world's resources, cached by path.

#include <string_view>

#include "Platform/Core/Ref.h"
#include "Sandforge/BorderArrows/IBorderArrowFactory.h"

namespace Platform {
class GameObject;
class Transform;
class World;
}  // namespace Platform

namespace Sandforge {

class BorderArrowFactory final : public IBorderArrowFactory {
public:
    static constexpr std::string_view BorderArrowPath = "BorderArrow";
    static constexpr std::string_view ArrowsContainerPath = "ArrowsContainer";
    static constexpr std::string_view BorderTutorArrowPath = "BorderTutorArrow";

    explicit BorderArrowFactory(Platform::World& world) : world_(world) {}

    BorderArrow* CreateArrow() override;
    BorderArrow* CreateTutorArrow();

    /// A copy of the template at `path` under `parent`; null when it cannot be loaded.
    Platform::GameObject* Instantiate(std::string_view path, Platform::Transform* parent);
    /// A copy of the template at `path` at the scene root.
    Platform::GameObject* Instantiate(std::string_view path);

private:
    BorderArrow* Create(std::string_view path);

    Platform::World& world_;
    Platform::Ref<Platform::Transform> parent_;
};

}  // namespace Sandforge
