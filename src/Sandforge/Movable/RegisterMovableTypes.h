#pragma once
// Folder Movable: moving the player and the carriers. May use everything below it (up to
// Tasks; today Core/PlayerInput and Core/NotifyController). Registers the movement components.

namespace Sandforge {

void RegisterMovableTypes();

}  // namespace Sandforge
