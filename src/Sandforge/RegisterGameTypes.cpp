/*
 * Builds the one registry that holds both the engine's and the game's types. GameTypes creates it
 * on first call, fills it with the platform's types, then has RegisterGameTypes run each folder's
 * list, and seals the result. Later calls return the same object, read-only.
 */
#include "Sandforge/RegisterGameTypes.h"

#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Scene/TypeRegistry.h"

#include "Sandforge/Analitics/RegisterAnaliticsTypes.h"
#include "Sandforge/BorderArrows/RegisterBorderArrowsTypes.h"
#include "Sandforge/Build/RegisterBuildTypes.h"
#include "Sandforge/Consumables/RegisterConsumablesTypes.h"
#include "Sandforge/Core/Data/RegisterDataTypes.h"
#include "Sandforge/Craft/RegisterCraftTypes.h"
#include "Sandforge/Delivers/RegisterDeliversTypes.h"
#include "Sandforge/Enviroment/RegisterEnviromentTypes.h"
#include "Sandforge/Factories/RegisterFactoriesTypes.h"
#include "Sandforge/Movable/RegisterMovableTypes.h"
#include "Sandforge/Pool/RegisterPoolTypes.h"
#include "Sandforge/Presentation/RegisterPresentationTypes.h"
#include "Sandforge/Products/RegisterProductTypes.h"
#include "Sandforge/Sound/RegisterSoundTypes.h"
#include "Sandforge/Stack/Piles/RegisterPilesTypes.h"
#include "Sandforge/Stack/Stations/RegisterStationsTypes.h"
#include "Sandforge/Stack/Views/RegisterViewsTypes.h"
#include "Sandforge/Tasks/RegisterTasksTypes.h"
#include "Sandforge/Tutor/RegisterTutorTypes.h"
#include "Sandforge/UI/RegisterUITypes.h"
#include "Sandforge/Zones/RegisterZonesTypes.h"

namespace Sandforge {

void RegisterGameTypes(Platform::TypeRegistry& registry) {
    // Each folder registers its own types, in layer order (README, Layout): a folder's
    // bases and records are registered before the folders above use them.
    RegisterSoundTypes(registry);
    RegisterPresentationTypes(registry);
    RegisterBorderArrowsTypes(registry);
    RegisterPoolTypes(registry);
    RegisterConsumablesTypes(registry);
    // Must stay after RegisterPoolTypes, because GlassProduct is registered with PoolObjectBase as
    // its base.
    RegisterProductTypes(registry);
    RegisterPilesTypes(registry);
    RegisterStationsTypes(registry);
    RegisterViewsTypes(registry);
    RegisterTasksTypes(registry);
    RegisterMovableTypes(registry);
    RegisterDeliversTypes(registry);
    RegisterEnviromentTypes(registry);
    RegisterZonesTypes(registry);
    RegisterDataTypes(registry);
    RegisterFactoriesTypes(registry);
    RegisterCraftTypes(registry);
    RegisterBuildTypes(registry);
    RegisterUITypes(registry);
    RegisterTutorTypes(registry);
    RegisterAnaliticsTypes(registry);
}

const Platform::TypeRegistry& GameTypes() {
    // A function-local static is initialised once, even if several threads arrive together. If the
    // lambda throws, the static stays uninitialised and the next call runs the whole registration
    // again, which is why a mistake in the lists shows up on every call.
    static const Platform::TypeRegistry types = [] {
        Platform::TypeRegistry registry;
        Platform::RegisterPlatformTypes(registry);
        RegisterGameTypes(registry);
        // Sealing follows both lists, so new registrations belong above this line; callers only
        // get a const reference afterwards.
        registry.Seal();
        return registry;
    }();
    return types;
}

}  // namespace Sandforge
