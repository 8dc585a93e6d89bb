/*
 * Makes the view components known to the type registry, each under a name equal to its class name
 * and together with its base class.
 */
#include "Sandforge/Stack/Views/RegisterViewsTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Stack/Views/BackpackView.h"
#include "Sandforge/Stack/Views/CourierView.h"
#include "Sandforge/Stack/Views/CraftTableView.h"
#include "Sandforge/Stack/Views/SellTableView.h"
#include "Sandforge/Stack/Views/StackableView.h"
#include "Sandforge/Stack/Views/TableView.h"

namespace Sandforge {

void RegisterViewsTypes(Platform::TypeRegistry& registry) {
    // The second type argument must be a real base of the first: these counters, popups and
    // bubbles derive from Viewable.
    registry.RegisterComponent<StackableView, Viewable>("StackableView");
    registry.RegisterComponent<TableView, Viewable>("TableView");
    registry.RegisterComponent<SellTableView, Viewable>("SellTableView");
    registry.RegisterComponent<CraftTableView, Viewable>("CraftTableView");
    registry.RegisterComponent<CourierView, Viewable>("CourierView");
    // BackpackView derives directly from Component and has no RefreshValue, so it cannot be
    // registered as a Viewable.
    registry.RegisterComponent<BackpackView, Platform::Component>("BackpackView");
}

}  // namespace Sandforge
