/*
 * Enters the pickaxe and the component that handles its landing swing in the type registry, both
 * standing directly on Component.
 */
#include "Sandforge/Enviroment/RegisterEnviromentTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Enviroment/Pickaxe.h"
#include "Sandforge/Enviroment/PickaxeHit.h"

namespace Sandforge {

void RegisterEnviromentTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<Pickaxe, Platform::Component>("Pickaxe");
    registry.RegisterComponent<PickaxeHit, Platform::Component>("PickaxeHit");
}

}  // namespace Sandforge
