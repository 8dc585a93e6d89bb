#include "Sandforge/RegisterGameTypes.h"

#include "Sandforge/Consumables/RegisterConsumablesTypes.h"
#include "Sandforge/Core/Data/RegisterDataTypes.h"
#include "Sandforge/Core/UI/RegisterCoreUITypes.h"
#include "Sandforge/Delivers/RegisterDeliversTypes.h"
#include "Sandforge/Movable/RegisterMovableTypes.h"
#include "Sandforge/Pool/RegisterPoolTypes.h"
#include "Sandforge/Products/RegisterProductTypes.h"
#include "Sandforge/Stack/RegisterStackTypes.h"
#include "Sandforge/UI/RegisterUITypes.h"

namespace Sandforge {

void RegisterGameTypes() {
    // Game component types register here: records before the types whose fields hold
    // them, bases before the classes derived from them.
    RegisterPoolTypes();
    RegisterProductTypes();
    RegisterConsumablesTypes();
    RegisterDataTypes();
    RegisterStackTypes();
    RegisterMovableTypes();
    RegisterDeliversTypes();
    RegisterCoreUITypes();
    RegisterUITypes();
}

}  // namespace Sandforge
