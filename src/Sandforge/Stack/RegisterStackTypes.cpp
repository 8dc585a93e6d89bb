/*
 * Enters the stack folder's component types in the type registry, in three groups: items and
 * views, piles, then stations. Within each group the shared base is registered ahead of the types
 * that name it as their base. A new pile, view or station needs its own line here, under the base
 * it derives from.
 */
#include "Sandforge/Stack/RegisterStackTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Stack/BackpackView.h"
#include "Sandforge/Stack/BuyTable.h"
#include "Sandforge/Stack/BuyerStackPlace.h"
#include "Sandforge/Stack/CourierTable.h"
#include "Sandforge/Stack/CourierView.h"
#include "Sandforge/Stack/CraftTableView.h"
#include "Sandforge/Stack/GarbagePlace.h"
#include "Sandforge/Stack/GarbageTable.h"
#include "Sandforge/Stack/HiddenStackPlace.h"
#include "Sandforge/Stack/QuarryStackPlace.h"
#include "Sandforge/Stack/SandTable.h"
#include "Sandforge/Stack/SellTableView.h"
#include "Sandforge/Stack/ShelfStackPlace.h"
#include "Sandforge/Stack/StackObject.h"
#include "Sandforge/Stack/StackableView.h"
#include "Sandforge/Stack/SwapTable.h"
#include "Sandforge/Stack/TableView.h"
#include "Sandforge/Stack/VerticalCashStackPlace.h"
#include "Sandforge/Stack/VerticalStackPlace.h"
#include "Sandforge/Stack/VerticalUnsortedStackPlace.h"

namespace Sandforge {

void RegisterStackTypes(Platform::TypeRegistry& registry) {
    // The template arguments are the type and its base; the string is the name it is registered
    // under. That name is a plain literal, so renaming a class leaves it as it was.
    registry.RegisterComponent<StackObject, Platform::Component>("StackObject");
    // Registered as abstract because RefreshValue is pure virtual: no plain Viewable can be
    // created, just the views derived from it.
    registry.RegisterAbstract<Viewable, Platform::Component>("Viewable");
    registry.RegisterComponent<StackableView, Viewable>("StackableView");
    registry.RegisterComponent<TableView, Viewable>("TableView");
    registry.RegisterComponent<SellTableView, Viewable>("SellTableView");
    registry.RegisterComponent<CraftTableView, Viewable>("CraftTableView");
    registry.RegisterComponent<CourierView, Viewable>("CourierView");
    // Its base here is Component, not Viewable, so it stands apart from the views above although
    // its name resembles theirs.
    registry.RegisterComponent<BackpackView, Platform::Component>("BackpackView");

    // The piles below all name Stackable as their base, which lets a station work with its pile
    // without knowing which kind it has.
    registry.RegisterAbstract<Stackable, Platform::Component>("Stackable");
    registry.RegisterComponent<VerticalStackPlace, Stackable>("VerticalStackPlace");
    registry.RegisterComponent<VerticalCashStackPlace, Stackable>("VerticalCashStackPlace");
    registry.RegisterComponent<VerticalUnsortedStackPlace, Stackable>("VerticalUnsortedStackPlace");
    registry.RegisterComponent<BuyerStackPlace, Stackable>("BuyerStackPlace");
    registry.RegisterComponent<GarbagePlace, Stackable>("GarbagePlace");
    registry.RegisterComponent<QuarryStackPlace, Stackable>("QuarryStackPlace");
    registry.RegisterComponent<ShelfStackPlace, Stackable>("ShelfStackPlace");
    registry.RegisterComponent<HiddenStackPlace, Stackable>("HiddenStackPlace");

    registry.RegisterAbstract<Table, Platform::Component>("Table");
    registry.RegisterComponent<SwapTable, Table>("SwapTable");
    registry.RegisterComponent<CourierTable, Table>("CourierTable");
    registry.RegisterComponent<GarbageTable, Table>("GarbageTable");
    registry.RegisterComponent<BuyTable, Table>("BuyTable");
    registry.RegisterComponent<SandTable, Table>("SandTable");
}

}  // namespace Sandforge
