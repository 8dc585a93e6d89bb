#pragma once
// Registers the analytics relay's components.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterAnaliticsTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
