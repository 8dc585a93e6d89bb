#pragma once
// Folder Movable: moving the player and the carriers. May use everything below it (up to
// Tasks; today Core/PlayerInput and Core/NotifyController). Registers the movement components.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterMovableTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
