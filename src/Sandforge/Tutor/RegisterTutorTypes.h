#pragma once
// Registers the Tutor folder's types with the scene loader.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterTutorTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
