#pragma once
// Folder Craft: crafting inputs and machines. May use every folder below it, Core/Data and
// Factories included. Registers the crafting inputs and the crafting machine.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterCraftTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
