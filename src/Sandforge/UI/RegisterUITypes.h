#pragma once
// Folder UI: the HUD's base and controller, its screens, the progress screen's helpers and
// the settings and pause panels. May use every folder before it in the layer order.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterUITypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
