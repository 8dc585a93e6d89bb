/*
 * Builds the EnumInfo for the carrier kinds from the list that declares them.
 */
#include "Sandforge/Tasks/DeliverType.h"

#include "Platform/Scene/EnumInfo.h"

namespace Sandforge {

PLATFORM_ENUM_INFO(DeliverType, SANDFORGE_DELIVER_TYPE_VALUES)

}  // namespace Sandforge
