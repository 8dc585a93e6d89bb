/*
 * Makes SandPool known to the type registry under the name "SandPool", with PoolObjectBase as its
 * base.
 */
#include "Sandforge/Consumables/RegisterConsumablesTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Consumables/SandPool.h"

namespace Sandforge {

void RegisterConsumablesTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<SandPool, PoolObjectBase>("SandPool");
}

}  // namespace Sandforge
