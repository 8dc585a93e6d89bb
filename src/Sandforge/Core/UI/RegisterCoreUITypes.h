#pragma once
// Registers the base of the HUD screens and the HUD set-up; before the screens.

namespace Sandforge {

void RegisterCoreUITypes();

}  // namespace Sandforge
