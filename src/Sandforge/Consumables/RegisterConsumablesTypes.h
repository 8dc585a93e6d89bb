#pragma once
// Registers the sand item (after RegisterPoolTypes, its base).

namespace Sandforge {

void RegisterConsumablesTypes();

}  // namespace Sandforge
