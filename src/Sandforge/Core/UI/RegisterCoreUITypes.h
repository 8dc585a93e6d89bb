#pragma once
// Folder Core/UI: the base of the HUD screens and the HUD set-up. May use every folder
// below it, Core/Data included. Registers them, before the screens.

namespace Sandforge {

void RegisterCoreUITypes();

}  // namespace Sandforge
