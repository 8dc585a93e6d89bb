#pragma once
// Folder Build: the shop, purchase spots and upgrade spots. May use every folder below
// it, Core/Data, Factories and Craft included. Registers the purchase and upgrade spots.

namespace Sandforge {

void RegisterBuildTypes();

}  // namespace Sandforge
