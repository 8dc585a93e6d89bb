#pragma once
// Folder Consumables: the sand item. May use Platform and Pool.
// Registers the sand item (after RegisterPoolTypes, its base).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterConsumablesTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
