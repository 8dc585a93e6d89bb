/*
 * Enters this folder's components in the type registry, each under a text name and with its direct
 * base class.
 */
#include "Sandforge/Presentation/RegisterPresentationTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Presentation/Anchor.h"
#include "Sandforge/Presentation/CourierIconMove.h"
#include "Sandforge/Presentation/DisableMe.h"
#include "Sandforge/Presentation/FloatAbove.h"
#include "Sandforge/Presentation/IdleMotion.h"
#include "Sandforge/Presentation/MarketingHand.h"
#include "Sandforge/Presentation/ToCameraRotator.h"

namespace Sandforge {

// The names are plain strings, separate from the class names, so renaming a class does not rename
// its entry, and scene files refer to the entry. No type here is the base of another, so these
// lines do not depend on each other's order.
void RegisterPresentationTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<Anchor, Platform::Component>("Anchor");
    registry.RegisterComponent<ToCameraRotator, Platform::Component>("ToCameraRotator");
    registry.RegisterComponent<MarketingHand, Platform::Component>("MarketingHand");
    registry.RegisterComponent<DisableMe, Platform::Component>("DisableMe");
    registry.RegisterComponent<CourierIconMove, Platform::Component>("CourierIconMove");
    registry.RegisterComponent<IdleMotion, Platform::Component>("IdleMotion");
    registry.RegisterComponent<FloatAbove, Platform::Component>("FloatAbove");
}

}  // namespace Sandforge
