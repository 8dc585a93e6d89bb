#pragma once
// Folder Products: the sellable item kinds. May use Platform and Pool.
// Registers the sellable item kinds (after RegisterPoolTypes, their base).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterProductTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
