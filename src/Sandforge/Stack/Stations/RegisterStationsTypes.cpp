/*
 * Enters the stations in the type registry under their common base, Table, which comes first. A
 * new kind of station is added here with its own line.
 */
#include "Sandforge/Stack/Stations/RegisterStationsTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/CourierTable.h"
#include "Sandforge/Stack/Stations/GarbageTable.h"
#include "Sandforge/Stack/Stations/SandTable.h"
#include "Sandforge/Stack/Stations/SwapTable.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

void RegisterStationsTypes(Platform::TypeRegistry& registry) {
    // Registered as abstract: it serves as the base of the stations below and is not a component
    // to place by itself.
    registry.RegisterAbstract<Table, Platform::Component>("Table");
    registry.RegisterComponent<SwapTable, Table>("SwapTable");
    registry.RegisterComponent<CourierTable, Table>("CourierTable");
    registry.RegisterComponent<GarbageTable, Table>("GarbageTable");
    registry.RegisterComponent<BuyTable, Table>("BuyTable");
    registry.RegisterComponent<SandTable, Table>("SandTable");
}

}  // namespace Sandforge
