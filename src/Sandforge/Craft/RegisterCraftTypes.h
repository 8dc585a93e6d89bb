#pragma once
// Registers the crafting inputs and the crafting machine.

namespace Sandforge {

void RegisterCraftTypes();

}  // namespace Sandforge
