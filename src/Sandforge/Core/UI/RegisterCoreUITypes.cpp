/*
 * Registers the screen base as abstract and the HUD controller as a component that can be created,
 * both directly under Component.
 */
#include "Sandforge/Core/UI/RegisterCoreUITypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/Core/UI/UIController.h"
#include "Sandforge/Core/UI/UIElementBase.h"

namespace Sandforge {

void RegisterCoreUITypes(Platform::TypeRegistry& registry) {
    registry.RegisterAbstract<UIElementBase, Platform::Component>("UIElementBase");
    registry.RegisterComponent<UIController, Platform::Component>("UIController");
}

}  // namespace Sandforge
