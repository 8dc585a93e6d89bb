#pragma once
// Folder UI, the top game layer: the HUD screens. May use every folder below it.
// Registers the screens, the progress screen's helpers and the settings and pause panels
// (after RegisterCoreUITypes).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterUITypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
