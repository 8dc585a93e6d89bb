/*
 * Enters the arrow and its container in the type registry under string names that match their
 * classes, so both can be looked up there.
 */
#include "Sandforge/BorderArrows/RegisterBorderArrowsTypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/BorderArrows/ArrowsContainer.h"
#include "Sandforge/BorderArrows/BorderArrow.h"

namespace Sandforge {

void RegisterBorderArrowsTypes(Platform::TypeRegistry& registry) {
    registry.RegisterComponent<BorderArrow, Platform::Component>("BorderArrow");
    registry.RegisterComponent<ArrowsContainer, Platform::Component>("ArrowsContainer");
}

}  // namespace Sandforge
