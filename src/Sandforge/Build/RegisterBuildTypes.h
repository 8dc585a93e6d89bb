#pragma once
// Folder Build: the shop, purchase spots and upgrade spots. May use every folder below
// it, Core/Data, Factories and Craft included. Registers the purchase and upgrade spots.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterBuildTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
