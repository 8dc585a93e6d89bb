#pragma once
// Folder Core/UI: the base of the HUD screens and the HUD set-up. May use every folder
// below it, Core/Data included. Registers them, before the screens.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterCoreUITypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
