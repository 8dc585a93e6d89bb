/*
 * Enters the two reporting components in the type registry, each under a string name that matches
 * its class name.
 */
#include "Sandforge/Analitics/RegisterAnaliticsTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Analitics/EventsVorn.h"
#include "Sandforge/Analitics/GA.h"

namespace Sandforge {

void RegisterAnaliticsTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<GA, Platform::Component>("GA");
    registry.RegisterComponent<EventsVorn, Platform::Component>("EventsVorn");
}

}  // namespace Sandforge
