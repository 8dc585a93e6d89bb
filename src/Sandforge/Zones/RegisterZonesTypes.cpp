/*
 * Makes the vacuum zone component known to the type registry under the name "VacuumingZone".
 */
#include "Sandforge/Zones/RegisterZonesTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Zones/VacuumingZone.h"

namespace Sandforge {

void RegisterZonesTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<VacuumingZone, Platform::Component>("VacuumingZone");
}

}  // namespace Sandforge
