#pragma once
// Registers the HUD screens and the progress screen's helpers (after RegisterCoreUITypes).

namespace Sandforge {

void RegisterUITypes();

}  // namespace Sandforge
