#pragma once
// Folder Consumables: the sand item. May use Platform, Core/Pool and Pool.
// Registers the sand item (after RegisterPoolTypes, its base).

namespace Sandforge {

void RegisterConsumablesTypes();

}  // namespace Sandforge
