#pragma once
// Folder BorderArrows: screen-edge arrows that point at places in the level, their
// container and the factory that copies their templates. Uses only Platform.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterBorderArrowsTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
