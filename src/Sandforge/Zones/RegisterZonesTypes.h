#pragma once
// Folder Zones: vacuum zones. May use every folder below it (today Delivers, for the
// carriers that enter them). Registers the zone components.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterZonesTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
