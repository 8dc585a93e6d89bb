/*
 * Makes the items' pile part, the display interface and the piles known to the type registry,
 * giving for each type its base and the name it is registered under. Viewable and Stackable are
 * entered as abstract.
 */
#include "Sandforge/Stack/Piles/RegisterPilesTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Stack/Piles/BuyerStackPlace.h"
#include "Sandforge/Stack/Piles/GarbagePlace.h"
#include "Sandforge/Stack/Piles/HiddenStackPlace.h"
#include "Sandforge/Stack/Piles/QuarryStackPlace.h"
#include "Sandforge/Stack/Piles/ShelfStackPlace.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Piles/VerticalCashStackPlace.h"
#include "Sandforge/Stack/Piles/VerticalStackPlace.h"
#include "Sandforge/Stack/Piles/VerticalUnsortedStackPlace.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Sandforge {

// Stackable is entered before the piles that name it as their base; keep that order when adding
// one. A new concrete pile needs its own line here with Stackable as its base.
void RegisterPilesTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<StackObject, Platform::Component>("StackObject");
    registry.RegisterAbstract<Viewable, Platform::Component>("Viewable");
    // Stackable leaves PutObject pure virtual, so it cannot be created itself; only the concrete
    // piles below can.
    registry.RegisterAbstract<Stackable, Platform::Component>("Stackable");
    registry.RegisterComponent<VerticalStackPlace, Stackable>("VerticalStackPlace");
    registry.RegisterComponent<VerticalCashStackPlace, Stackable>("VerticalCashStackPlace");
    registry.RegisterComponent<VerticalUnsortedStackPlace, Stackable>("VerticalUnsortedStackPlace");
    registry.RegisterComponent<BuyerStackPlace, Stackable>("BuyerStackPlace");
    registry.RegisterComponent<GarbagePlace, Stackable>("GarbagePlace");
    registry.RegisterComponent<QuarryStackPlace, Stackable>("QuarryStackPlace");
    registry.RegisterComponent<ShelfStackPlace, Stackable>("ShelfStackPlace");
    registry.RegisterComponent<HiddenStackPlace, Stackable>("HiddenStackPlace");
}

}  // namespace Sandforge
