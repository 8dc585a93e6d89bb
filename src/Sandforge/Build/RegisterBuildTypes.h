#pragma once
// Registers the purchase spots and the upgrade spots.

namespace Sandforge {

void RegisterBuildTypes();

}  // namespace Sandforge
