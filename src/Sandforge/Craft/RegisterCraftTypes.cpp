/*
 * Registers the crafting input as a kind of Table and the crafting machine as a component directly
 * under Component.
 */
#include "Sandforge/Craft/RegisterCraftTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Craft/CraftTable.h"
#include "Sandforge/Craft/Crafter.h"

namespace Sandforge {

void RegisterCraftTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<CraftTable, Table>("CraftTable");
    registry.RegisterComponent<Crafter, Platform::Component>("Crafter");
}

}  // namespace Sandforge
