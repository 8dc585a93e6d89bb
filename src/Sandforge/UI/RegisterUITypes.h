#pragma once
// Folder UI, the top game layer: the HUD screens. May use every folder below it.
// Registers the screens and the progress screen's helpers (after RegisterCoreUITypes).

namespace Sandforge {

void RegisterUITypes();

}  // namespace Sandforge
